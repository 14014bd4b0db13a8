#include "engine/graphics.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string_view>
#include <unordered_set>

#include "engine/camera.h"
#include "engine/draw_pass.h"
#include "engine/engine.h"
#include "engine/frame_damage.h"
#include "engine/log.h"
#include "engine/pictures.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "engine/ui.h"
#include "engine/window.h"
#include "engine/window_loss.h"
#include "engine/window_present.h"

namespace eng {

Graphics::Graphics(Backend backend, int width, int height, const std::string& title,
                   std::function<void()> onDisplayLost)
    : backend_(backend), size_{static_cast<float>(width > 0 ? width : 1280), static_cast<float>(height > 0 ? height : 720)} {
    int w = static_cast<int>(size_.x), h = static_cast<int>(size_.y);
    try {
        if (backend == Backend::Desktop) {
            window_ = OpenWindow(title, w, h);
            if (ChooseWindowPresent(SDL_GetCurrentVideoDriver(), DisplayOffersGpuRendering(window_),
                                    SDL_GetHint(SDL_HINT_RENDER_DRIVER)) == WindowPresent::Surface)
                OpenSurfaceRenderer();
            // vsync is not offered everywhere (the dummy driver has none); fall back step by step.
            for (Uint32 flags : {Uint32(SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC), Uint32(SDL_RENDERER_ACCELERATED),
                                 Uint32(SDL_RENDERER_SOFTWARE)}) {
                if (renderer_) break;
                renderer_ = SDL_CreateRenderer(window_, -1, flags);
            }
            if (!renderer_)
                throw StartupError(std::string("no renderer for the window (") + SDL_GetError() +
                                   "): check the graphics driver");
            // Only now: a renderer may have replaced the window's X window with one of its own.
            lossWatch_ = std::make_unique<WindowLossWatch>(window_, std::move(onDisplayLost));
        } else if (backend == Backend::Software) {
            surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
            if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
            if (!renderer_) throw StartupError(std::string("the software renderer could not start: ") + SDL_GetError());
        }
        if (renderer_) {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
            if (!white_) throw StartupError(std::string("the renderer cannot make textures: ") + SDL_GetError());
            Uint32 pixel = 0xFFFFFFFFu;
            SDL_UpdateTexture(white_, nullptr, &pixel, 4);
            SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
        }
        text_ = std::make_unique<Text>(renderer_);
        // The software renderer's smooth scaling costs much and only screenshots see it.
        pictures_ = std::make_unique<Pictures>(renderer_, *text_, backend != Backend::Software);
        OnWindowResized();
    } catch (...) {
        Release();
        throw;
    }
}

Graphics::~Graphics() { Release(); }

void Graphics::OpenSurfaceRenderer() {
    // The window's surface must be its own memory, not a GL texture SDL would put behind it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    windowSurface_ = renderer_ != nullptr;
    if (!renderer_) {
        Log::Warning(std::string("no software renderer on the window's surface (") + SDL_GetError() + ")");
        SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    }
}

void Graphics::Release() {
    // Textures belong to the renderer: they go first.
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = nullptr;
    pictures_.reset();
    text_.reset();
    if (white_) SDL_DestroyTexture(white_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (windowSurface_) SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    windowSurface_ = false;
    // After the window: taking a lost window down answers with errors of its own.
    lossWatch_.reset();
    white_ = nullptr;
    renderer_ = nullptr;
    surface_ = nullptr;
    window_ = nullptr;
}

Vec2 Graphics::PixelSize() const { return size_; }

bool Graphics::WindowLost() const { return lossWatch_ && lossWatch_->lost(); }

void Graphics::OnWindowResized() {
    // HiDPI: the renderer's output is in pixels, the window's size in screen points.
    int w = 0, h = 0;
    if (window_ && renderer_ && SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0)
        size_ = {static_cast<float>(w), static_cast<float>(h)};
}

void Graphics::InvalidateFrame() {
    if (damage_) damage_->Invalidate();
}

bool Graphics::KeepFrameTexture() {
    if (surface_ || windowSurface_) return true;  // the surface keeps its pixels itself
    if (noFrameTexture_) return false;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    int fw = 0, fh = 0;
    if (frame_ && SDL_QueryTexture(frame_, nullptr, nullptr, &fw, &fh) == 0 && fw == w && fh == h) return true;
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = nullptr;
    if (SDL_RenderTargetSupported(renderer_))
        frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!frame_) {
        Log::Warning(std::string("the window's frame is drawn whole each time: no frame texture (") + SDL_GetError() + ")");
        noFrameTexture_ = true;
        return false;
    }
    SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(frame_, SDL_ScaleModeNearest);
    damage_->Invalidate();
    return true;
}

void Graphics::Plan(Scene& scene, Camera* camera, std::vector<DrawOp>* ops) {
    DrawContext dc{renderer_, *pictures_, *text_, white_, scene.screenSize(), ops, std::nullopt};
    if (camera) DrawWorld(dc, scene, *camera, *worldPass_);
    DrawCanvases(dc, scene, *canvasPass_);
}

bool Graphics::Render(Scene& scene) {
    lastScene_ = &scene;
    if (!damage_) damage_ = std::make_unique<FrameDamage>();
    if (!worldPass_) worldPass_ = std::make_unique<WorldPassList>();
    if (!canvasPass_) canvasPass_ = std::make_unique<CanvasPassList>();
    Camera* camera = Camera::Main(scene);
    Color bg = camera ? camera->background : Color(0, 0, 0, 1);
    const Uint8 r = ColorByte(bg.r), g = ColorByte(bg.g), b = ColorByte(bg.b);
    const uint32_t background = (uint32_t(r) << 16) | (uint32_t(g) << 8) | b;
    if (background != background_ || !KeepFrameTexture()) damage_->Invalidate();
    background_ = background;

    // First what the frame holds; only then what of it to draw.
    std::vector<DrawOp>& ops = damage_->now;
    ops.clear();
    const uint64_t drops = pictures_->drops() + text_->drops();
    Plan(scene, camera, &ops);
    // A texture of the last frame may have gone and another taken its place.
    if (drops != drops_) damage_->Invalidate();
    drops_ = pictures_->drops() + text_->drops();
    // Or one this frame asked for early on went for one it asked for later.
    const bool droppedNow = drops_ != drops;

    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const SDL_Rect screen{0, 0, w, h};
    FrameDamage::Area area = damage_->Compare(ops, screen);
    if (droppedNow) area = {true, true, screen};
    if (!area.any) return false;
    drawn_ = area.rect;
    if (frame_) SDL_SetRenderTarget(renderer_, frame_);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, r, g, b, 255);
    if (area.whole) {
        SDL_RenderClear(renderer_);
    } else {
        // A clear ignores the clip; a fill keeps to it.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer_, &area.rect);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    if (droppedNow) {
        // Asked for again and drawn at once, each copy before a later one can push its texture out.
        Plan(scene, camera, nullptr);
        damage_->Invalidate();
    } else {
        OpDrawer drawer(renderer_, white_, area.whole ? nullptr : &area.rect);
        for (const DrawOp& op : ops) drawer.Draw(op);
        damage_->Keep(ops, screen);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (frame_) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    }
    ++stats_.frames;
    stats_.wholeFrames += area.whole;
    stats_.pixels += static_cast<uint64_t>(area.rect.w) * static_cast<uint64_t>(area.rect.h);
    return true;
}

void Graphics::Draw(Scene& scene) {
    if (!renderer_) return;
    if (!Render(scene)) return;
    if (windowSurface_) {
        // Only what changed goes to the screen; the rest of the window already shows it.
        SDL_RenderFlush(renderer_);
        SDL_UpdateWindowSurfaceRects(window_, &drawn_, 1);
    } else if (window_) {
        SDL_RenderPresent(renderer_);
    } else {
        SDL_RenderFlush(renderer_);
    }
}

bool Graphics::SaveScreenshot(const std::filesystem::path& file) {
    if (!renderer_) {
        Log::Warning("no screenshot without a renderer: " + file.string());
        return false;
    }
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    int ok = -1;
    if (SDL_Surface* kept = surface_ ? surface_ : windowSurface_ ? SDL_GetWindowSurface(window_) : nullptr) {
        SDL_RenderFlush(renderer_);
        ok = IMG_SavePNG(kept, file.string().c_str());
    } else {
        // A presented frame's pixels are gone; draw it again and read it before presenting.
        InvalidateFrame();
        if (lastScene_) Render(*lastScene_);
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
        if (shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0)
            ok = IMG_SavePNG(shot.get(), file.string().c_str());
        SDL_RenderPresent(renderer_);
    }
    if (ok != 0) {
        Log::Error("screenshot not saved to " + file.string() + ": " + SDL_GetError());
        return false;
    }
    return true;
}

void Graphics::SetAssetsRoot(const std::filesystem::path& root) { pictures_->SetRoot(root); }
std::filesystem::path Graphics::assetsRoot() const { return pictures_->root(); }
Vec2 Graphics::NaturalSize(const std::string& picture) { return pictures_->NaturalSize(picture); }
std::vector<std::string> Graphics::MissingPictures() const { return pictures_->Missing(); }
bool Graphics::IsPictureCached(const std::string& picture) const { return pictures_->IsCached(picture); }
size_t Graphics::CachedPictureCount() const { return pictures_->cachedCount(); }

size_t Graphics::ReleaseUnused(Scene& scene) {
    // The names stay in their components until the pictures have been released.
    std::unordered_set<std::string_view> used;
    // One walk for both kinds of picture holder.
    KindOf<const SpriteRenderer> sprite;
    KindOf<const Image> image;
    scene.root().Visit([&](GameObject& o) {
        for (auto& c : o.components()) {
            if (auto* s = sprite(*c))
                used.insert(s->picture());
            else if (auto* i = image(*c))
                used.insert(i->picture());
        }
        return true;
    });
    // Texts are as many as the values they show: those not drawn since the last call go too.
    text_->ReleaseUndrawn();
    return pictures_->ReleaseUnused(used);
}

int Graphics::PreparePictures(const GameObject& root, int maxCount) {
    if (!renderer_ || maxCount <= 0) return 0;
    int made = 0;
    root.Visit([&](GameObject& o) {
        if (made >= maxCount) return false;
        for (auto* image : o.GetComponents<Image>()) {
            if (image->picture().empty() || made >= maxCount) continue;
            auto rect = UiScreenRect(o);
            if (!rect) continue;
            Rect r = PictureRect(*image, *rect, *pictures_);
            if (r.w < 0.01f || r.h < 0.01f || pictures_->IsCachedAt(image->picture(), r.w, r.h)) continue;
            pictures_->Get(image->picture(), r.w, r.h);
            ++made;
        }
        return true;
    });
    return made;
}

void Graphics::ClearTextCache() { text_->ClearCache(); }
uint64_t Graphics::TextCacheHits() const { return text_->hits(); }
uint64_t Graphics::TextCacheMisses() const { return text_->misses(); }

}  // namespace eng
