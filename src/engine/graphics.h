#pragma once
// Drawing: world sprites through the main camera, then every canvas. Pictures come from SVG files
// in the assets folder, rasterised at the size needed and cached; texts through SDL2_ttf with a
// texture cache.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <SDL_rect.h>

#include "engine/math.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace eng {

class Scene;
class GameObject;
struct WorldPassList;
struct CanvasPassList;
class FrameDamage;
class Camera;
struct DrawOp;
class Pictures;
class Text;
class WindowLossWatch;
enum class Backend;

class Graphics {
public:
    // Desktop: a window (StartupError when none can be made). Software: a surface with SDL's
    // software renderer. Headless: no renderer; text measurement and picture sizes still work.
    // `onDisplayLost`: what the program does last when the window's display is gone (desktop).
    Graphics(Backend backend, int width, int height, const std::string& title,
             std::function<void()> onDisplayLost = {});
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    // Size of the drawing surface in pixels.
    Vec2 PixelSize() const;
    // Desktop: the window was resized or moved to a screen of another density.
    void OnWindowResized();
    SDL_Window* window() const { return window_; }
    // Desktop: the window was destroyed from outside; nothing can be drawn any more.
    bool WindowLost() const;
    SDL_Renderer* renderer() const { return renderer_; }

    // Draws again what differs from the frame on screen, and shows it; nothing when nothing does.
    void Draw(Scene& scene);
    // The next Draw draws the whole screen (the window's pixels were lost, or a test wants them new).
    void InvalidateFrame();
    bool SaveScreenshot(const std::filesystem::path& file);

    // Draws so far: those that changed pixels, those of the whole screen, and the pixels drawn again.
    struct DrawStats {
        uint64_t frames = 0;
        uint64_t wholeFrames = 0;
        uint64_t pixels = 0;
    };
    const DrawStats& drawStats() const { return stats_; }

    // Pictures.
    void SetAssetsRoot(const std::filesystem::path& root);
    std::filesystem::path assetsRoot() const;
    // A picture's own size in pixels.
    Vec2 NaturalSize(const std::string& picture);
    // Pictures asked for that have no file (drawn as placeholders), sorted.
    std::vector<std::string> MissingPictures() const;
    // Drops cached textures of pictures no SpriteRenderer or Image in the scene names (active or
    // not); returns how many textures were released.
    size_t ReleaseUnused(Scene& scene);
    bool IsPictureCached(const std::string& picture) const;
    // Rasterises, now, up to `maxCount` pictures that the interface images under `root` (inactive
    // ones too) will need at their present size and that are not cached yet: a screen about to
    // open then shows at once. Gives how many it made; 0 when all are ready (or no renderer).
    int PreparePictures(const GameObject& root, int maxCount);
    size_t CachedPictureCount() const;

    // Text.
    void ClearTextCache();
    uint64_t TextCacheHits() const;
    uint64_t TextCacheMisses() const;

    Pictures& pictures() { return *pictures_; }
    Text& text() { return *text_; }

private:
    // Frees the renderer and window (and what belongs to them), in the order SDL needs.
    void Release();
    // The software renderer on the window's own surface (no renderer when it cannot start).
    void OpenSurfaceRenderer();
    // Draws the frame's changes onto the surface or the window's kept frame (and that onto the
    // window); false when nothing changed.
    bool Render(Scene& scene);
    // Runs both passes: into `ops`, or drawing each copy at once without.
    void Plan(Scene& scene, Camera* camera, std::vector<DrawOp>* ops);
    // The window's frame is kept in a texture, drawn again only where it changed; false when the
    // renderer cannot keep one (then every changed frame is drawn whole).
    bool KeepFrameTexture();

    Backend backend_;
    Vec2 size_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<WindowLossWatch> lossWatch_;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    bool windowSurface_ = false;  // the renderer draws into the window's surface
    std::unique_ptr<Text> text_;
    std::unique_ptr<Pictures> pictures_;
    SDL_Texture* white_ = nullptr;  // one white pixel, stretched and tinted for plain rectangles
    Scene* lastScene_ = nullptr;
    std::unique_ptr<WorldPassList> worldPass_;
    std::unique_ptr<CanvasPassList> canvasPass_;
    std::unique_ptr<FrameDamage> damage_;
    SDL_Texture* frame_ = nullptr;  // the window's kept frame
    bool noFrameTexture_ = false;   // the renderer could not make one
    SDL_Rect drawn_{};              // what the last draw changed
    uint64_t drops_ = 0;            // texture drops of both caches at the last draw
    uint32_t background_ = 0;       // the last draw's background, as 0xRRGGBB
    DrawStats stats_;
};

}  // namespace eng
