#pragma once
// Text through SDL2_ttf with DejaVu Sans (it covers Latin and Cyrillic; SDL2_ttf has no font
// fallback). Measuring needs no renderer, so layout works headless too. Drawn texts are cached as
// white textures per (text, pixel size, bold, wrap width, alignment) and tinted when drawn, so a
// colour fade never renders a text again.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/lru_cache.h"
#include "engine/math.h"
#include "engine/sdl_ptr.h"
#include "engine/ui.h"

struct SDL_Renderer;
typedef struct _TTF_Font TTF_Font;

namespace eng {

// Lines of a text broken at a width, with their pixel widths.
struct TextLayout {
    std::vector<std::string> lines;
    std::vector<int> widths;
    int width = 0, height = 0, lineSkip = 0;
};

// The pixel font size and wrap width a label is drawn and measured at, before its own scale.
struct LabelPixels {
    int fontPx = 1;
    int wrapPx = 0;  // 0: no wrapping
};
LabelPixels LabelPixelsOf(const Label& label, float canvasScale);

class Text {
public:
    // Loads the fonts; a missing font file is a StartupError naming it.
    explicit Text(SDL_Renderer* renderer);
    ~Text();
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;

    static const char* RegularFontPath();
    static const char* BoldFontPath();

    // Word-wrapped at wrapPx (0: only at line breaks); words wider than a line break anywhere.
    TextLayout Layout(const std::string& text, int px, bool bold, int wrapPx);
    Vec2 Measure(const std::string& text, int px, bool bold, int wrapPx);

    // A white surface of the text, lines aligned within it; nullptr for an empty text.
    SurfacePtr RenderSurface(const std::string& text, int px, bool bold, int wrapPx, TextAlign align,
                             Color color = Color::White());

    struct Drawn {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
    };
    // The cached white texture; empty without a renderer or for an empty text.
    Drawn Texture(const std::string& text, int px, bool bold, int wrapPx, TextAlign align);

    void ClearCache();
    // Drops the textures of texts not drawn since the last call; returns how many went.
    size_t ReleaseUndrawn() {
        return textures_.EndRound([](const std::string&, const Cached&, bool drawn) { return drawn; });
    }
    uint64_t hits() const { return hits_; }
    uint64_t misses() const { return misses_; }
    size_t cachedCount() const { return textures_.size(); }
    // Pixels held by the cached textures.
    size_t cachedPixels() const { return textures_.cost(); }
    // Textures dropped so far: a texture handed out before may be gone once this has grown.
    uint64_t drops() const { return textures_.drops(); }

private:
    struct FontEntry;
    TTF_Font* Font(int px, bool bold);

    struct Cached {
        TexturePtr texture;
        int w = 0, h = 0;
    };
    SDL_Renderer* renderer_;
    const std::vector<char>* regular_;
    const std::vector<char>* bold_;
    LruCache<std::unique_ptr<FontEntry>> fonts_;
    LruCache<Cached> textures_;
    std::string key_;  // the key being looked up, kept for its buffer
    uint64_t hits_ = 0, misses_ = 0;
};

}  // namespace eng
