#pragma once
// The real game in the software renderer at one screen size and language, past level 1's dialog
// and on the map screen, for pictures of the map written only when VORLINS_SHOTS_DIR names a
// folder (the software frames are slow).
#include <cstdlib>
#include <filesystem>
#include <string>

#include "campaign/CampaignGame.h"
#include "engine/camera.h"
#include "map/MapScreen.h"

namespace test {

struct MapShot {
    int w, h;
    const char* lang;
};

class MapShotGame : public CampaignGame, public ::testing::WithParamInterface<MapShot> {
protected:
    std::filesystem::path dir;

    // False without a folder to write into.
    bool LaunchOnMap() {
        const char* out = std::getenv("VORLINS_SHOTS_DIR");
        if (!out) return false;
        dir = out;
        const MapShot shot = GetParam();
        Launch(eng::Backend::Software, shot.w, shot.h, shot.lang);
        StartToNewGame();
        engine->RunFor(1.5);
        FinishSceneDialog();
        CloseTask();
        ScreenManager::Instance->OpenScreen(ScreenManager::Instance->mapScreen);
        engine->RunFor(1);
        return true;
    }
    eng::Camera& Camera() { return *ScreenManager::Instance->mapScreen->camera; }
    // `prefix_name_WxH_lang.png`, `after` seconds from now.
    void Save(const std::string& prefix, const std::string& name, float after) {
        const MapShot shot = GetParam();
        const std::string tag = std::to_string(shot.w) + "x" + std::to_string(shot.h) + "_" + shot.lang;
        engine->scene().MarkDirty();
        engine->RunFor(after);
        EXPECT_TRUE(engine->SaveScreenshot(dir / (prefix + "_" + name + "_" + tag + ".png"))) << name;
    }
};

inline const auto kMapShotSizes = ::testing::Values(MapShot{1280, 720, "en"}, MapShot{1280, 720, "ru"},
                                                    MapShot{1920, 1080, "en"}, MapShot{1920, 1080, "ru"});

}  // namespace test
