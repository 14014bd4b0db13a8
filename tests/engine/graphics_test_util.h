#pragma once
// A software-rendered engine for drawing tests, with the test pictures as its assets and a way
// to read back pixels of a saved frame.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/graphics.h"

namespace gfx_test {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// Pixels of a PNG, read back through SDL_image.
class Png {
public:
    explicit Png(const std::filesystem::path& file) {
        if (SDL_Surface* loaded = IMG_Load(file.string().c_str())) {
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Png() {
        if (surface_) SDL_FreeSurface(surface_);
    }
    Png(const Png&) = delete;
    Png& operator=(const Png&) = delete;
    bool ok() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    Rgb At(int x, int y) const {
        auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
        Uint32 p = reinterpret_cast<const Uint32*>(row)[x];
        return {int((p >> 16) & 0xff), int((p >> 8) & 0xff), int(p & 0xff)};
    }

private:
    SDL_Surface* surface_ = nullptr;
};

inline bool Near(Rgb a, Rgb b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}
inline std::string ToString(Rgb c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

inline eng::EngineOptions SoftwareOptions(int w = 320, int h = 180) {
    eng::EngineOptions o;
    o.backend = eng::Backend::Software;
    o.width = w;
    o.height = h;
    return o;
}

// A window on SDL's dummy video driver: drawn as on a display whose GL would be software.
inline eng::EngineOptions DummyWindowOptions(int w = 320, int h = 180) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    eng::EngineOptions o = SoftwareOptions(w, h);
    o.backend = eng::Backend::Desktop;
    return o;
}

struct SoftwareFixture : ::testing::Test {
    explicit SoftwareFixture(const eng::EngineOptions& options = SoftwareOptions()) : engine(options) {}
    eng::Engine engine;
    eng::Scene& scene = engine.scene();
    std::filesystem::path dir;

    void SetUp() override {
        engine.graphics().SetAssetsRoot(std::filesystem::path(VORLINS_TESTS_DIR) / "engine" / "data");
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              ("vorlins-gfx-" + std::to_string(::getpid()) + "-" + info->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        if (std::getenv("VORLINS_KEEP_TEST_SHOTS")) return;  // to look at what a test drew
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // A canvas whose units are the screen's pixels (the reference is the screen's own size).
    eng::GameObject* MakeCanvas() {
        auto* o = scene.CreateObject("Canvas");
        o->AddComponent<eng::Canvas>()->referenceResolution = scene.screenSize();
        return o;
    }
    eng::GameObject* UiObject(const std::string& name, eng::GameObject* parent, eng::Vec3 pos, eng::Vec2 size) {
        auto* o = scene.CreateObject(name, parent);
        o->SetLocalPosition(pos);
        o->AddComponent<eng::RectTransform>(size);
        return o;
    }
    std::filesystem::path Shot(const std::string& name = "shot.png") {
        auto file = dir / name;
        EXPECT_TRUE(engine.SaveScreenshot(file));
        return file;
    }
};

}  // namespace gfx_test
