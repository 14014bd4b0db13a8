#pragma once
// Starts the real game headless on a fresh data folder with a fixed seed and device id.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameApp.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/ui.h"
#include "frame/flow/GameManager.h"
#include "frame/flow/TurnHandOff.h"
#include "frame/services/DialogManager.h"
#include "map/WorldManager.h"

namespace test {

inline std::filesystem::path FreshFolder(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("vorlins-test-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

class GameFixture : public ::testing::Test {
protected:
    static constexpr const char* kDeviceId = "0f3c2a9b-7d41-4e8a-b6c5-19e2d7a4f0b3";

    std::filesystem::path dataDir;
    std::unique_ptr<eng::Engine> engine;

    void SetUp() override { dataDir = FreshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name()); }
    void TearDown() override {
        engine.reset();
        std::filesystem::remove_all(dataDir);
    }

    // A new engine on the same data folder, as a new run of the program would be.
    void Launch(eng::Backend backend = eng::Backend::Headless, int width = 1280, int height = 720,
                const char* language = "en") {
        engine.reset();
        eng::EngineOptions o;
        o.backend = backend;
        o.width = width;
        o.height = height;
        o.seed = 12345;
        o.platform.dataDir = dataDir.string();
        o.platform.deviceId = kDeviceId;
        o.platform.language = language;
        engine = std::make_unique<eng::Engine>(o);
        vorlins::BuildGame(*engine);
    }

    eng::GameObject* Find(const std::string& path) { return engine->scene().Find(path); }

    // Presses a button by its object path, as a tap would.
    void Click(const std::string& path) {
        eng::GameObject* o = Find(path);
        ASSERT_NE(o, nullptr) << path;
        auto* b = o->GetComponent<eng::Button>();
        ASSERT_NE(b, nullptr) << path;
        b->Click();
    }

    // From the first screen through the loader to the main menu.
    void StartToMainMenu() {
        Click("PreLoad/ButtonHigh");
        ASSERT_TRUE(engine->RunUntil([&] { return IsOpen("Canvas/MainMenu"); }, 60)) << "start-up did not reach the main menu";
    }

    // The main menu's new game as the player goes through it: the warning when a game runs, then
    // the difficulty dialog, whose start button begins the game.
    void StartNewGameFromMenu() {
        const char* block = IsOpen("Canvas/MainMenu/Buttons2") ? "Canvas/MainMenu/Buttons2" : "Canvas/MainMenu/Buttons1";
        Click(std::string(block) + "/ButtonNewGame");
        if (IsOpen(kModalBox)) {
            Click(std::string(kModalBox) + "/Box/ButtonOk");
            ASSERT_TRUE(engine->RunUntil([&] { return IsOpen(kDifficultyDialog); }, 5)) << "the warning did not lead on";
        }
        ASSERT_TRUE(IsOpen(kDifficultyDialog)) << "no difficulty dialog";
        Click(std::string(kDifficultyDialog) + "/Panel/ButtonConfirm");
        engine->Step();
    }

    // From the first screen to a running new game.
    void StartToNewGame() {
        StartToMainMenu();
        StartNewGameFromMenu();
        ASSERT_TRUE(GameManager::Instance->isActiveGame);
    }

    // The player ends the turn, through the same entry as the end-of-turn clock; a scene dialog
    // on screen is read to its end first, as the player must before the clock takes a tap.
    void EndTurn() {
        if (GameManager::Instance->gameState == GameStates::SceneDialog) FinishSceneDialog();
        TurnHandOff::EndPlayerTurn();
    }

    // Taps through the open scene dialog to its close, then lets its closing fade end.
    void FinishSceneDialog() {
        for (int i = 0; i < 64 && GameManager::Instance->gameState == GameStates::SceneDialog; ++i) {
            Click(std::string(kSceneDialog) + "/Tap");
            engine->Step();
        }
        ASSERT_NE(GameManager::Instance->gameState, GameStates::SceneDialog) << "the scene dialog did not close";
        ASSERT_TRUE(engine->RunUntil([] { return !DialogManager::Instance->isActiveDialog; }, 5)) << "the fade did not end";
    }

    void ContinueFromMenu() { Click("Canvas/MainMenu/Buttons2/ButtonContinue"); }

    static constexpr const char* kModalBox = "Canvas/Interface/ModalDialog";
    static constexpr const char* kSceneDialog = "Canvas/Interface/SceneDialogPlace/SceneDialog";
    static constexpr const char* kDifficultyDialog = "Canvas/Interface/DifSettingsPlace/DifficultyLevelDialog";

    // How often the audio recorded a clip of that name.
    int PlaysOf(const std::string& clip) {
        int n = 0;
        for (const auto& p : engine->audio().Played()) n += p.clip == clip;
        return n;
    }

    bool IsOpen(const std::string& path) {
        eng::GameObject* o = Find(path);
        return o && o->activeInHierarchy();
    }
};

}  // namespace test
