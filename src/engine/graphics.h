#pragma once
// Drawing: world sprites through the main camera, then every canvas. Pictures come from SVG files
// in the assets folder, rasterised at the size needed and cached; texts through SDL2_ttf with a
// texture cache.
#include <filesystem>
#include <string>

#include "engine/math.h"

struct SDL_Window;

namespace eng {

class Scene;
enum class Backend;

class Graphics {
public:
    Graphics(Backend backend, int width, int height, const std::string& title);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    // Size of the drawing surface in pixels.
    Vec2 PixelSize() const;
    // Desktop: the window was resized or moved to a screen of another density.
    void OnWindowResized();
    SDL_Window* window() const;

    void Draw(Scene& scene);
    bool SaveScreenshot(const std::filesystem::path& file);

private:
    Vec2 size_;
};

}  // namespace eng
