#pragma once
// The real game in the software renderer at one screen size and language, past level 1's dialog
// and on the map screen, for pictures of the map checked as a player would look at them (written
// when VORLINS_SHOTS_DIR names a folder). `MapShotGame` plays the generated level; `ShotGame`
// wraps one of the cleared-stage fixtures of the map, units and enemies tests.
#include <string>

#include "campaign/CampaignGame.h"
#include "engine/camera.h"
#include "map/screens/MapScreen.h"
#include "support/Pictures.h"

namespace test {

struct MapShot {
    int w, h;
    const char* lang;
};

// The map screen's object, the window in front of most map pictures.
inline std::string MapFront() { return ScreenManager::Instance->mapScreen->gameObject()->Path(); }

// Checks what the engine shows now, with `front` in front (the map screen when empty), as
// `prefix_name_WxH_lang.png`.
inline void SaveShot(eng::Engine& engine, const MapShot& shot, const std::string& prefix, const std::string& name,
                     const std::string& front = "") {
    const std::string tag = std::to_string(shot.w) + "x" + std::to_string(shot.h) + "_" + shot.lang;
    CheckPicture(engine, front.empty() ? MapFront() : front, prefix + "_" + name + "_" + tag + ".png");
}

// A cleared-stage fixture (`unitstest::ActionsGame` or one built on it) set up by hand inside a
// parameterised test, in the software renderer at the shot's size and language.
template <class Base>
struct ShotGame : Base {
    MapShot s;
    void TestBody() override {}
    eng::Engine& E() { return *this->engine; }
    void Finish() { this->TearDown(); }
    // Past level 1's dialog and its task on a cleared stage; with `settle` above zero, on the map
    // screen that long.
    void Start(const MapShot& shot, double settle = 0) {
        s = shot;
        this->GameFixture::SetUp();
        this->Launch(eng::Backend::Software, s.w, s.h, s.lang);
        this->StartToNewGame();
        this->engine->RunFor(1.5);
        this->FinishSceneDialog();
        ScreenManager::Instance->interfaceBlock->CloseAllModalDialogs();
        this->clearStage = true;
        this->ClearStage();
        if (settle > 0) {
            ScreenManager::Instance->OpenScreen(ScreenManager::Instance->mapScreen);
            this->engine->RunFor(settle);
        }
    }
};

class MapShotGame : public CampaignGame, public ::testing::WithParamInterface<MapShot> {
protected:
    void LaunchOnMap() {
        const MapShot shot = GetParam();
        Launch(eng::Backend::Software, shot.w, shot.h, shot.lang);
        StartToNewGame();
        engine->RunFor(1.5);
        FinishSceneDialog();
        CloseTask();
        ScreenManager::Instance->OpenScreen(ScreenManager::Instance->mapScreen);
        engine->RunFor(1);
    }
    eng::Camera& Camera() { return *ScreenManager::Instance->mapScreen->camera; }
    // `prefix_name_WxH_lang.png`, `after` seconds from now.
    void Save(const std::string& prefix, const std::string& name, float after, const std::string& front = "") {
        engine->scene().MarkDirty();
        engine->RunFor(after);
        SaveShot(*engine, GetParam(), prefix, name, front);
    }
};

inline const auto kMapShotSizes = ::testing::Values(MapShot{1280, 720, "en"}, MapShot{1280, 720, "ru"},
                                                    MapShot{1920, 1080, "en"}, MapShot{1920, 1080, "ru"});
// "en_1280": a case's name that stays the same from build to build.
inline std::string MapShotName(const ::testing::TestParamInfo<MapShot>& i) {
    return std::string(i.param.lang) + "_" + std::to_string(i.param.w);
}

}  // namespace test
