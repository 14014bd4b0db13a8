// Placeholder until the renderer lands.
#include "engine/graphics.h"

#include "engine/engine.h"

namespace eng {
Graphics::Graphics(Backend, int w, int h, const std::string&) : size_{float(w), float(h)} {}
Graphics::~Graphics() = default;
Vec2 Graphics::PixelSize() const { return size_; }
void Graphics::OnWindowResized() {}
SDL_Window* Graphics::window() const { return nullptr; }
void Graphics::Draw(Scene&) {}
bool Graphics::SaveScreenshot(const std::filesystem::path&) { return false; }
}  // namespace eng
