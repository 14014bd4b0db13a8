#include "engine/pictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/log.h"
#include "engine/svg_size.h"
#include "engine/text.h"

namespace eng {
namespace {

constexpr size_t kMaxTextures = 512;
constexpr size_t kMaxPixels = 32u << 20;  // 128 MB of RGBA
constexpr size_t kMaxScaledPixels = 16u << 20;
constexpr int kBucket = 32;
constexpr int kMaxRaster = 4096;
constexpr int kPlaceholderPx = 128;
// A small picture drawn at least this big is first checked for being one colour all over.
constexpr int kPlainFrom = 1024;
constexpr float kPlainProbe = 256;

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

SurfacePtr RasteriseSvg(const std::string& svg, int width, int height) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SurfacePtr s(width > 0 || height > 0 ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_LoadSVG_RW(rw));
    SDL_RWclose(rw);
    return s;
}

bool OneColour(SDL_Surface& s) {
    if (s.format->BytesPerPixel != 4 || s.w <= 0 || s.h <= 0) return false;
    SDL_LockSurface(&s);
    const Uint32 first = *static_cast<const Uint32*>(s.pixels);
    bool same = true;
    for (int y = 0; y < s.h && same; ++y) {
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch);
        same = std::all_of(row, row + s.w, [&](Uint32 p) { return p == first; });
    }
    SDL_UnlockSurface(&s);
    return same;
}

// A steady colour per name, so a placeholder is recognisable from frame to frame.
Color TintOf(const std::string& name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    float hue = (h % 360) / 60.0f, s = 0.45f, v = 0.75f;
    float c = v * s, x = c * (1 - std::fabs(std::fmod(hue, 2.0f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0: r = c, g = x; break;
        case 1: r = x, g = c; break;
        case 2: g = c, b = x; break;
        case 3: g = x, b = c; break;
        case 4: r = x, b = c; break;
        default: r = c, b = x; break;
    }
    return {r + m, g + m, b + m, 1};
}

}  // namespace

std::filesystem::path Pictures::DefaultRoot() {
    if (const char* env = std::getenv("VORLINS_ASSETS_DIR"); env && *env) return env;
    return VORLINS_ASSETS_DIR;
}

Pictures::Pictures(SDL_Renderer* renderer, Text& text, bool smoothScaling)
    : renderer_(renderer), text_(text), smooth_(smoothScaling), root_(DefaultRoot()),
      textures_(kMaxTextures, kMaxPixels), scaled_(kMaxTextures, kMaxScaledPixels) {
    SDL_RendererInfo info;
    software_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

void Pictures::SetRoot(std::filesystem::path root) {
    root_ = std::move(root);
    // The same names may now mean other files.
    sources_.clear();
    missing_.clear();
    textures_.Clear();
    scaled_.Clear();
}

Pictures::Source& Pictures::Resolve(const std::string& name) {
    auto it = sources_.find(name);
    if (it != sources_.end()) return it->second;
    Source src;
    std::filesystem::path svg = root_ / (name + ".svg"), png = root_ / (name + ".png");
    std::error_code ec;
    if (!name.empty() && std::filesystem::is_regular_file(svg, ec)) {
        src.file = svg;
        src.svg = ReadFile(svg);
        // The size is written on the root element; rasterising a whole background only to learn it
        // cost more than drawing it. Anything unusual is still measured by the rasteriser.
        if (auto size = SvgSizeFromAttributes(src.svg)) {
            src.kind = Kind::Svg;
            src.natural = *size;
        } else if (SurfacePtr s = RasteriseSvg(src.svg, 0, 0); s && s->w > 0 && s->h > 0) {
            src.kind = Kind::Svg;
            src.natural = {static_cast<float>(s->w), static_cast<float>(s->h)};
        } else {
            src.svg.clear();
            Log::Warning("picture " + name + ": " + svg.string() + " could not be read; drawing a placeholder");
        }
    } else if (!name.empty() && std::filesystem::is_regular_file(png, ec)) {
        src.file = png;
        if (SurfacePtr s(IMG_Load(png.string().c_str())); s) {
            src.kind = Kind::Png;
            src.natural = {static_cast<float>(s->w), static_cast<float>(s->h)};
        } else {
            Log::Warning("picture " + name + ": " + png.string() + " could not be read (" + IMG_GetError() +
                         "); drawing a placeholder");
        }
    } else {
        Log::Warning("picture missing: " + name + " (no " + svg.string() + "); drawing a placeholder");
    }
    if (src.kind == Kind::Missing) missing_.insert(name);
    return sources_.emplace(name, std::move(src)).first->second;
}

Vec2 Pictures::NaturalSize(const std::string& name) { return name.empty() ? Vec2{0, 0} : Resolve(name).natural; }

Pictures::Cached* Pictures::Store(LruCache<Cached>& cache, const std::string& key, const std::string& name,
                                  SurfacePtr surface) {
    if (!surface) return nullptr;
    const bool keepRaster = software_ && &cache != &scaled_;
    TexturePtr t(keepRaster ? RasterTexture(*surface) : SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!t) {
        Log::Warning("picture " + name + ": no texture (" + SDL_GetError() + ")");
        return nullptr;
    }
    SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t.get(), smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    size_t cost = static_cast<size_t>(surface->w) * surface->h;
    // Scaled sizes are made from the raster's own pixels. The software renderer keeps a streaming
    // texture's pixels where a lock shows them, so they are read there rather than held twice.
    surface.reset();
    if (keepRaster) {
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(t.get(), nullptr, &pixels, &pitch) == 0) {
            int tw = 0, th = 0;
            Uint32 format = 0;
            SDL_QueryTexture(t.get(), &format, nullptr, &tw, &th);
            surface.reset(SDL_CreateRGBSurfaceWithFormatFrom(pixels, tw, th, 32, pitch, format));
            SDL_UnlockTexture(t.get());
        }
    }
    return &cache.Insert(key, Cached{std::move(t), name, std::move(surface)}, cost);
}

SDL_Texture* Pictures::RasterTexture(SDL_Surface& surface) {
    SDL_Texture* t = SDL_CreateTexture(renderer_, surface.format->format, SDL_TEXTUREACCESS_STREAMING, surface.w, surface.h);
    if (t && SDL_UpdateTexture(t, nullptr, surface.pixels, surface.pitch) != 0) {
        SDL_DestroyTexture(t);
        t = nullptr;
    }
    return t;
}

SDL_Texture* Pictures::Scaled(const std::string& key, Cached& raster, int w, int h) {
    std::string scaledKey = key + '\x1f' + std::to_string(w) + 'x' + std::to_string(h);
    if (Cached* c = scaled_.Find(scaledKey)) return c->texture.get();
    SDL_Surface* from = raster.raster.get();
    SurfacePtr to(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, from->format->format));
    if (!to) return raster.texture.get();
    // As the software renderer scales a copy (the nearest pixel, or smoothly), nothing blended yet.
    SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
    SDL_Rect all{0, 0, w, h};
    int failed = smooth_ ? SDL_SoftStretchLinear(from, nullptr, to.get(), &all) : SDL_BlitScaled(from, nullptr, to.get(), &all);
    SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_BLEND);
    if (failed != 0) return raster.texture.get();
    Cached* c = Store(scaled_, scaledKey, raster.name, std::move(to));
    return c ? c->texture.get() : raster.texture.get();
}

int Pictures::Bucket(const Source& src, float w, float h) const {
    // The longer side, rounded up to a bucket: a slowly scaling sprite re-rasterises rarely.
    float scale = std::max(w / src.natural.x, h / src.natural.y);
    float longSide = scale * sharpness_ * std::max(src.natural.x, src.natural.y);
    return std::clamp((static_cast<int>(std::ceil(longSide)) + kBucket - 1) / kBucket * kBucket, kBucket, kMaxRaster);
}

std::string Pictures::Key(const std::string& name, const Source& src, float w, float h) const {
    std::string key = name + '\x1f';
    if (src.kind == Kind::Svg) return key + (src.plain.value_or(false) ? "plain" : std::to_string(Bucket(src, w, h)));
    return key + (src.kind == Kind::Png ? "png" : "missing");
}

bool Pictures::IsCachedAt(const std::string& name, float w, float h) {
    if (name.empty()) return false;
    return textures_.Contains(Key(name, Resolve(name), w, h));
}

void Pictures::SetSharpness(float share) {
    share = std::clamp(share, 0.25f, 1.0f);
    if (share == sharpness_) return;
    sharpness_ = share;
    textures_.Clear();
    scaled_.Clear();
}

SDL_Texture* Pictures::Get(const std::string& name, float w, float h, bool exact) {
    if (!renderer_ || name.empty()) return nullptr;
    Cached* raster = Raster(name, w, h);
    if (!raster) return nullptr;
    // The software renderer's copy truncates its size to whole pixels.
    const int iw = static_cast<int>(w), ih = static_cast<int>(h);
    if (!exact || !raster->raster || iw <= 0 || ih <= 0 || iw > kMaxRaster || ih > kMaxRaster ||
        (iw == raster->raster->w && ih == raster->raster->h))
        return raster->texture.get();
    return Scaled(Key(name, Resolve(name), w, h), *raster, iw, ih);
}

bool Pictures::PlainOnProcessor(const std::string& name, float w, float h) {
    if (!software_ || name.empty()) return false;
    Raster(name, w, h);  // drawn big, it is first looked at
    return Resolve(name).plain.value_or(false);
}

Pictures::Cached* Pictures::Raster(const std::string& name, float w, float h) {
    Source& src = Resolve(name);
    std::string key = Key(name, src, w, h);
    if (src.kind == Kind::Svg) {
        const int bucket = Bucket(src, w, h);
        if (Cached* c = textures_.Find(key)) return c;
        if (Cached* c = Plain(name, src, bucket)) return c;
        bool wide = src.natural.x >= src.natural.y;
        SurfacePtr s = RasteriseSvg(src.svg, wide ? bucket : 0, wide ? 0 : bucket);
        ++rasterisations_;
        if (s) return Store(textures_, key, name, std::move(s));
        // Its size was readable but not its drawing: from now on it is a placeholder.
        Log::Warning("picture " + name + ": " + src.file.string() + " could not be read; drawing a placeholder");
        src.kind = Kind::Missing;
        src.svg.clear();
        missing_.insert(name);
        key = Key(name, src, w, h);
    }
    if (Cached* c = textures_.Find(key)) return c;
    SurfacePtr s = src.kind == Kind::Png ? SurfacePtr(IMG_Load(src.file.string().c_str())) : Placeholder(name);
    return Store(textures_, key, name, std::move(s));
}

Pictures::Cached* Pictures::Plain(const std::string& name, Source& src, int bucket) {
    // A one-colour picture stretched from its own few pixels shows the very same pixels as one
    // rasterised at the size it is drawn; a veil over the whole screen would hold tens of MB.
    if (src.plain == false) return nullptr;
    if (!src.plain && (bucket < kPlainFrom || std::max(src.natural.x, src.natural.y) > kPlainProbe)) return nullptr;
    SurfacePtr s = RasteriseSvg(src.svg, 0, 0);
    ++rasterisations_;
    if (!src.plain) src.plain = s && OneColour(*s);
    return *src.plain && s ? Store(textures_, Key(name, src, 0, 0), name, std::move(s)) : nullptr;
}

SurfacePtr Pictures::Placeholder(const std::string& name) {
    const int n = kPlaceholderPx, radius = 16, border = 4;
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!s) return nullptr;
    Color tint = TintOf(name);
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255)); };
    Uint32 fill = SDL_MapRGBA(s->format, byte(tint.r), byte(tint.g), byte(tint.b), 255);
    Uint32 edge = SDL_MapRGBA(s->format, byte(tint.r * 0.55f), byte(tint.g * 0.55f), byte(tint.b * 0.55f), 255);
    SDL_LockSurface(s.get());
    for (int y = 0; y < n; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < n; ++x) {
            // Distance outside the rounded rectangle's inner corner square, measured at pixel centres.
            float dx = std::max({radius - (x + 0.5f), (x + 0.5f) - (n - radius), 0.0f});
            float dy = std::max({radius - (y + 0.5f), (y + 0.5f) - (n - radius), 0.0f});
            float d = std::sqrt(dx * dx + dy * dy);
            bool straight = dx == 0 && dy == 0;
            float inset = straight ? std::min({x + 0.5f, y + 0.5f, n - x - 0.5f, n - y - 0.5f}) : radius - d;
            row[x] = inset < 0 ? 0 : (inset < border ? edge : fill);
        }
    }
    SDL_UnlockSurface(s.get());
    // "Map/Forest" shows its folder and its name on lines of their own.
    std::string shown;
    for (char ch : name) shown += ch == '/' ? std::string("/\n") : std::string(1, ch);
    if (SurfacePtr label = text_.RenderSurface(shown, 16, true, n - 2 * border - 8, TextAlign::Center)) {
        SDL_Rect dst{(n - label->w) / 2, std::max(border, (n - label->h) / 2), label->w, label->h};
        SDL_BlitSurface(label.get(), nullptr, s.get(), &dst);
    }
    return s;
}

std::vector<std::string> Pictures::Missing() const { return {missing_.begin(), missing_.end()}; }

size_t Pictures::ReleaseUnused(const std::unordered_set<std::string_view>& used) {
    // A picture still named keeps the size it was last drawn at; sizes drawn before (as the
    // camera zoomed) go once a round has passed without them.
    std::unordered_set<std::string> kept;
    auto keep = [&](const std::string&, const Cached& c, bool drawn) {
        if (used.count(c.name) == 0) return false;
        return kept.insert(c.name).second || drawn;
    };
    // A scaled copy is made again from its raster in one pass, with the same pixels: only those
    // drawn since the last call stay (a screen left behind holds screenfuls of them). They are
    // counted with the rasters.
    scaled_.EndRound([&](const std::string&, const Cached& c, bool drawn) { return drawn && used.count(c.name) != 0; });
    return textures_.EndRound(keep);
}

bool Pictures::IsCached(const std::string& name) const {
    bool found = false;
    textures_.ForEach([&](const std::string&, const Cached& c) { found = found || c.name == name; });
    return found;
}

}  // namespace eng
