#pragma once
// The picture cache. A name like "Map/Forest" is <assets root>/Map/Forest.svg (or .png). SVGs are
// rasterised at the pixel size they are drawn at, rounded up to a bucket so that small changes of
// size reuse a texture, and kept in a bounded cache. A name with no file is drawn as a tinted
// placeholder with the name on it, and listed as missing.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/lru_cache.h"
#include "engine/math.h"
#include "engine/sdl_ptr.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace eng {

class Text;

class Pictures {
public:
    // Without a renderer only natural sizes work (headless runs).
    Pictures(SDL_Renderer* renderer, Text& text, bool smoothScaling);
    Pictures(const Pictures&) = delete;
    Pictures& operator=(const Pictures&) = delete;

    // VORLINS_ASSETS_DIR from the environment, else the one built in.
    static std::filesystem::path DefaultRoot();
    void SetRoot(std::filesystem::path root);
    const std::filesystem::path& root() const { return root_; }

    // The picture's own size in pixels (a placeholder is 100 x 100).
    Vec2 NaturalSize(const std::string& name);
    // A texture to draw the picture at about w x h pixels; nullptr without a renderer. When it
    // will be copied at exactly that size (`exact`), the software renderer gets one of that many
    // whole pixels, scaled once from the raster as its copy would scale it, so that every copy of
    // a picture at a steady size is a plain one.
    SDL_Texture* Get(const std::string& name, float w, float h, bool exact = false);
    // Whether the picture, drawn at about w x h, is one colour all over and copied on the processor:
    // then the part of it on the screen, copied at its own size, shows what the whole would.
    bool PlainOnProcessor(const std::string& name, float w, float h);
    // SVGs are rasterised at this share of the size they are drawn at (0.25 to 1; 1 is sharp,
    // less is cheaper and softer). Textures made before a change are dropped.
    void SetSharpness(float share);
    float sharpness() const { return sharpness_; }

    // Names asked for that have no file, sorted.
    std::vector<std::string> Missing() const;
    // Drops the textures of every picture not in `used`, and of the others every size but the
    // latest that was not drawn since the last call; returns how many textures went.
    size_t ReleaseUnused(const std::unordered_set<std::string_view>& used);
    bool IsCached(const std::string& name) const;
    // Whether Get(name, w, h) would find its texture without rasterising.
    bool IsCachedAt(const std::string& name, float w, float h);
    size_t cachedCount() const { return textures_.size(); }
    // Pixels held by the cached textures.
    size_t cachedPixels() const { return textures_.cost() + scaled_.cost(); }
    // Textures dropped so far: a texture handed out before may be gone once this has grown.
    uint64_t drops() const { return textures_.drops() + scaled_.drops(); }
    // SVG rasterisations so far (the benchmarks watch that a steady frame makes none).
    uint64_t rasterisations() const { return rasterisations_; }

private:
    enum class Kind { Missing, Svg, Png };
    struct Source {
        Kind kind = Kind::Missing;
        std::filesystem::path file;
        std::string svg;  // the file's text, kept for rasterising at new sizes
        Vec2 natural{100, 100};
        // Whether it is one colour all over (a dimming veil); unknown until it is drawn big.
        std::optional<bool> plain;
    };
    struct Cached {
        TexturePtr texture;
        std::string name;
        SurfacePtr raster;  // software renderer: a view of the texture's pixels, to scale whole sizes from
    };
    Source& Resolve(const std::string& name);
    int Bucket(const Source& src, float w, float h) const;
    std::string Key(const std::string& name, const Source& src, float w, float h) const;
    Cached* Raster(const std::string& name, float w, float h);
    Cached* Plain(const std::string& name, Source& src, int bucket);
    SDL_Texture* RasterTexture(SDL_Surface& surface);
    SDL_Texture* Scaled(const std::string& key, Cached& raster, int w, int h);
    Cached* Store(LruCache<Cached>& cache, const std::string& key, const std::string& name, SurfacePtr surface);
    SurfacePtr Placeholder(const std::string& name);

    SDL_Renderer* renderer_;
    Text& text_;
    bool smooth_;
    bool software_ = false;  // the renderer copies on the processor: steady copies are scaled once
    float sharpness_ = 1;
    std::filesystem::path root_;
    std::unordered_map<std::string, Source> sources_;
    std::set<std::string> missing_;
    LruCache<Cached> textures_;
    LruCache<Cached> scaled_;  // software renderer: rasters scaled to the whole sizes they are drawn at
    uint64_t rasterisations_ = 0;
};

}  // namespace eng
