/*
 * Checks that clearing memory drops the picture of a destroyed sprite but keeps one still shown,
 * and that a sprite lookup returns a name only when the picture exists. The fixture writes two
 * small SVG files to a temporary folder and points a software-rendered engine at it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/sprite.h"
#include "frame/base/PrefabLoader.h"

using namespace eng;

namespace {

constexpr const char* kSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40'><rect width='40' height='40' fill='#4a8'/></svg>";

// A software renderer over a folder of two pictures of our own.
struct FramePrefabLoaderFixture : ::testing::Test {
    // The process id keeps test processes running side by side out of each other's folder.
    std::filesystem::path root = std::filesystem::temp_directory_path() /
                                 ("vorlins-frame-assets-" + std::to_string(::getpid()));
    std::unique_ptr<Engine> engine;

    void SetUp() override {
        std::filesystem::create_directories(root / "Test");
        // Each stream is a temporary that closes at the end of its statement, so the files are
        // complete before the engine reads them.
        for (const char* name : {"Kept", "Dropped"}) std::ofstream(root / "Test" / (std::string(name) + ".svg")) << kSvg;
        EngineOptions options;
        options.backend = Backend::Software;
        options.width = 320;
        options.height = 180;
        engine = std::make_unique<Engine>(options);
        engine->graphics().SetAssetsRoot(root);
        engine->scene().CreateObject("Camera")->AddComponent<Camera>();
    }
    void TearDown() override {
        // The engine goes first, while the folder it takes its assets from still exists.
        engine.reset();
        std::filesystem::remove_all(root);
    }
};

}  // namespace

TEST_F(FramePrefabLoaderFixture, ClearMemoryReleasesOnlyPicturesNothingShows) {
    Scene& scene = engine->scene();
    scene.CreateObject("Kept")->AddComponent<SpriteRenderer>("Test/Kept", Vec2{1, 1});
    GameObject* dropped = scene.CreateObject("Dropped");
    dropped->SetLocalPosition({1, 0, 0});
    dropped->AddComponent<SpriteRenderer>("Test/Dropped", Vec2{1, 1});
    engine->Step();
    ASSERT_TRUE(engine->graphics().IsPictureCached("Test/Dropped")) << "drawn once";
    ASSERT_TRUE(engine->graphics().IsPictureCached("Test/Kept"));

    Destroy(dropped);
    // A step runs between destroying and clearing, so the sprite has left the scene when
    // ClearMemory decides which pictures are still in use.
    engine->Step();
    PrefabLoader::ClearMemory();
    EXPECT_FALSE(engine->graphics().IsPictureCached("Test/Dropped"));
    EXPECT_TRUE(engine->graphics().IsPictureCached("Test/Kept"));
}

TEST_F(FramePrefabLoaderFixture, GetSpriteNamesOnlyPicturesThatExist) {
    EXPECT_EQ(PrefabLoader::GetSprite("Test/Kept"), std::optional<std::string>("Test/Kept"));
    EXPECT_EQ(PrefabLoader::GetSprite("Test/Nowhere"), std::nullopt);
}
