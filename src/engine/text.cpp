/*
 * Turns strings into line layouts, surfaces and cached textures. Layout breaks the text into lines
 * using a font from Font, and both measuring and rendering go through it, so a measured size
 * agrees with what is drawn. Texture looks a text up by a key of its drawing parameters and
 * renders only on a miss. Fonts and textures sit in two bounded caches, so the pointers taken from
 * them are for immediate use rather than for keeping.
 */
#include "engine/text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/font_files.h"
#include "engine/graphics.h"

namespace eng {
namespace {

// Serves as both limits of the font cache, since each font is inserted at a cost of 1.
constexpr size_t kMaxFonts = 24;
constexpr size_t kMaxTexts = 1024;
constexpr size_t kMaxTextPixels = 16u << 20;  // 64 MB of RGBA

// Font files are read once per process: every engine a test starts would read them again.
const std::vector<char>& FontFile(const char* path) {
    // Map nodes never move, so the references returned stay valid as further files are added; Text
    // keeps pointers to them.
    static std::map<std::string, std::vector<char>> files;
    auto it = files.find(path);
    if (it != files.end()) return it->second;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw StartupError(std::string("font could not be read: ") + path + " (sudo apt-get install fonts-dejavu-core)");
    std::vector<char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return files.emplace(path, std::move(data)).first->second;
}

int Width(TTF_Font* font, const std::string& s) {
    if (s.empty()) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Byte length of the first `chars` UTF-8 characters of s.
size_t Utf8Bytes(const std::string& s, int chars) {
    // Each round steps over a lead byte and then its continuation bytes (10xxxxxx), so a cut never
    // splits a character. For the bytes D0 B4 61 and one character the result is 2.
    size_t i = 0;
    while (i < s.size() && chars > 0) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
        --chars;
    }
    return i;
}

// Written into a kept buffer: a steady frame looks up every label's texture without allocating.
void AppendNumber(std::string& out, int v) {
    // The longest 32-bit value, -2147483648, takes 11 characters, so the conversion cannot run out
    // of room.
    char digits[16];
    auto [end, err] = std::to_chars(digits, digits + sizeof digits, v);
    (void)err;
    out.append(digits, end);
}

void CacheKey(std::string& key, const std::string& text, int px, bool bold, int wrapPx, TextAlign align) {
    // The letters keep neighbouring numbers apart: "Hi" at 24 px, bold, unwrapped, with alignment
    // value 1 ends in 24b0a1 after the separator. Anything else that changes the rendered pixels
    // must be added here, or texts would share a wrong texture.
    key.assign(text);
    key += '\x1f';
    AppendNumber(key, px);
    key += bold ? 'b' : 'r';
    AppendNumber(key, wrapPx);
    key += 'a';
    AppendNumber(key, static_cast<int>(align));
}

}  // namespace

struct Text::FontEntry {
    TTF_Font* font = nullptr;
    ~FontEntry() {
        if (font) TTF_CloseFont(font);
    }
};

// Scales canvas units to whole pixels: a font size of 18 at scale 1.5 gives 27. A wrapping label
// without a positive wrapWidth takes its RectTransform's width; if that is not positive either,
// wrapPx stays 0 and the text is not wrapped.
LabelPixels LabelPixelsOf(const Label& label, float canvasScale) {
    LabelPixels p;
    p.fontPx = std::max(1, static_cast<int>(std::lround(label.fontSize() * canvasScale)));
    if (label.wrap()) {
        float units = label.wrapWidth;
        if (units <= 0 && label.gameObject())
            if (auto* rt = label.gameObject()->GetComponent<RectTransform>()) units = rt->size.x;
        if (units > 0) p.wrapPx = std::max(1, static_cast<int>(std::lround(units * canvasScale)));
    }
    return p;
}

// Measures at the scaled pixel size, so lines break as they do on screen, then divides back to
// canvas units: 60 px at scale 2 gives 30.
float Label::PreferredHeight() const {
    if (text().empty() || !Engine::HasCurrent()) return 0;
    float f = 1;
    if (gameObject())
        if (Canvas* c = CanvasOf(*gameObject())) f = c->ScaleFactor();
    // The height is divided by this factor, so zero must not get through.
    if (f <= 0) f = 1;
    LabelPixels p = LabelPixelsOf(*this, f);
    return Engine::Current().graphics().text().Measure(text(), p.fontPx, bold(), p.wrapPx).y / f;
}

const char* Text::RegularFontPath() { return GameFonts().regular.c_str(); }
const char* Text::BoldFontPath() { return GameFonts().bold.c_str(); }

Text::Text(SDL_Renderer* renderer)
    : renderer_(renderer),
      regular_(&FontFile(RegularFontPath())),
      bold_(&FontFile(BoldFontPath())),
      fonts_(kMaxFonts, kMaxFonts),
      textures_(kMaxTexts, kMaxTextPixels) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0)
        throw StartupError(std::string("SDL_ttf could not start: ") + TTF_GetError() +
                           " (sudo apt-get install libsdl2-ttf-2.0-0)");
    // Open one font now, so a broken font file stops the start rather than the first label.
    Font(24, false);
    Font(24, true);
}

// Textures must be destroyed while their renderer still exists, so this object has to go before
// the renderer does.
Text::~Text() {
    textures_.Clear();
    fonts_.Clear();
}

// The cache owns the font and may close it when a later call inserts another size, so callers
// fetch it afresh for each operation.
TTF_Font* Text::Font(int px, bool bold) {
    px = std::clamp(px, 1, 512);
    std::string key = std::to_string(px) + (bold ? "b" : "r");
    if (auto* f = fonts_.Find(key)) return (*f)->font;
    const std::vector<char>& data = bold ? *bold_ : *regular_;
    auto entry = std::make_unique<FontEntry>();
    // SDL reads this memory in place, so the file data must outlive the font; the process-wide map
    // in FontFile ensures that. The argument 1 hands the stream to SDL_ttf to close.
    entry->font = TTF_OpenFontRW(SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())), 1, px);
    if (!entry->font)
        throw StartupError(std::string("font could not be opened: ") + (bold ? BoldFontPath() : RegularFontPath()) +
                           " (" + TTF_GetError() + "; sudo apt-get install fonts-dejavu-core)");
    TTF_Font* font = entry->font;
    fonts_.Insert(key, std::move(entry), 1);
    return font;
}

TextLayout Text::Layout(const std::string& text, int px, bool bold, int wrapPx) {
    TextLayout out;
    if (text.empty()) return out;
    TTF_Font* font = Font(px, bold);
    out.lineSkip = TTF_FontLineSkip(font);
    auto push = [&](std::string line) {
        out.widths.push_back(Width(font, line));
        out.lines.push_back(std::move(line));
    };
    size_t start = 0;
    // Using <= lets a trailing line break produce a final empty line: "a" followed by a break
    // gives two lines.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string para = text.substr(start, end - start);
        start = end + 1;
        // Paragraphs that fit are kept untouched, spaces included; blank ones also pass here and
        // keep their row.
        if (wrapPx <= 0 || Width(font, para) <= wrapPx) {
            push(std::move(para));
            continue;
        }
        std::string line;
        size_t pos = 0;
        // Greedy filling: words join the line while the result still fits, otherwise the line is
        // pushed and the word starts the next one.
        while (pos <= para.size()) {
            size_t sp = para.find(' ', pos);
            if (sp == std::string::npos) sp = para.size();
            std::string word = para.substr(pos, sp - pos);
            pos = sp + 1;
            std::string candidate = line.empty() ? word : line + " " + word;
            if (Width(font, candidate) <= wrapPx) {
                line = std::move(candidate);
                continue;
            }
            if (!line.empty()) push(std::move(line));
            // A moved-from string has unspecified contents, so it is emptied explicitly.
            line.clear();
            // A word wider than the line breaks wherever it must.
            while (Width(font, word) > wrapPx) {
                int extent = 0, count = 0;
                TTF_MeasureUTF8(font, word.c_str(), wrapPx, &extent, &count);
                // At least one character is taken even when none fits, or the loop would never
                // end. With 10 px characters and a wrap of 30, a 7-character word gives pieces of
                // 3 and 3, and the last character starts the next line.
                size_t cut = Utf8Bytes(word, std::max(count, 1));
                push(word.substr(0, cut));
                word.erase(0, cut);
            }
            line = std::move(word);
        }
        if (!line.empty()) push(std::move(line));
    }
    for (int w : out.widths) out.width = std::max(out.width, w);
    // The last line counts its font height instead of a full skip: 3 lines with skip 28 and height
    // 27 give 83.
    out.height = static_cast<int>(out.lines.size() - 1) * out.lineSkip + TTF_FontHeight(font);
    return out;
}

Vec2 Text::Measure(const std::string& text, int px, bool bold, int wrapPx) {
    TextLayout l = Layout(text, px, bold, wrapPx);
    return {static_cast<float>(l.width), static_cast<float>(l.height)};
}

SurfacePtr Text::RenderSurface(const std::string& text, int px, bool bold, int wrapPx, TextAlign align,
                               Color color) {
    TextLayout l = Layout(text, px, bold, wrapPx);
    if (l.lines.empty()) return nullptr;
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, l.width), std::max(1, l.height), 32,
                                                  SDL_PIXELFORMAT_ARGB8888));
    if (!out) return nullptr;
    // Out-of-range components are clamped first; 0.5 becomes 128. The colour's alpha is ignored,
    // as the text is rendered opaque.
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255)); };
    SDL_Color c{byte(color.r), byte(color.g), byte(color.b), 255};
    // Transparent pixels of the text's own colour: blending a line's soft edges in keeps them
    // that colour instead of darkening them towards black.
    SDL_FillRect(out.get(), nullptr, SDL_MapRGBA(out->format, c.r, c.g, c.b, 0));
    TTF_Font* font = Font(px, bold);
    for (size_t i = 0; i < l.lines.size(); ++i) {
        // Skipped lines still occupy their row, because the vertical position comes from the
        // index.
        if (l.lines[i].empty()) continue;
        SurfacePtr line(TTF_RenderUTF8_Blended(font, l.lines[i].c_str(), c));
        if (!line) continue;
        SDL_SetSurfaceBlendMode(line.get(), SDL_BLENDMODE_BLEND);
        int x = 0;
        // A 120 px line in a 200 px block starts at 40 when centred and at 80 when right-aligned.
        if (align == TextAlign::Center) x = (l.width - l.widths[i]) / 2;
        if (align == TextAlign::Right) x = l.width - l.widths[i];
        SDL_Rect dst{x, static_cast<int>(i) * l.lineSkip, line->w, line->h};
        SDL_BlitSurface(line.get(), nullptr, out.get(), &dst);
    }
    return out;
}

Text::Drawn Text::Texture(const std::string& text, int px, bool bold, int wrapPx, TextAlign align) {
    if (!renderer_ || text.empty()) return {};
    std::string& key = key_;
    CacheKey(key, text, px, bold, wrapPx, align);
    if (Cached* c = textures_.Find(key)) {
        ++hits_;
        return {c->texture.get(), c->w, c->h};
    }
    // Counted before rendering; a failed render caches nothing, so the next call tries again and
    // counts another miss.
    ++misses_;
    SurfacePtr surface = RenderSurface(text, px, bold, wrapPx, align);
    if (!surface) return {};
    Cached c;
    c.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!c.texture) return {};
    SDL_SetTextureBlendMode(c.texture.get(), SDL_BLENDMODE_BLEND);
    c.w = surface->w;
    c.h = surface->h;
    // The cost is in pixels, matching the unit of kMaxTextPixels.
    Cached& in = textures_.Insert(key, std::move(c), static_cast<size_t>(surface->w) * surface->h);
    return {in.texture.get(), in.w, in.h};
}

void Text::ClearCache() { textures_.Clear(); }

}  // namespace eng
