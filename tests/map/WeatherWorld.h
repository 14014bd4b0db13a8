#pragma once
// The Vorlins' headless world with the weather's manager, on a level chosen by the test, with a
// countdown of a chosen length.
#include "../units/UnitsWorld.h"
#include "campaign/Level.h"
#include "frame/base/IDifLevel.h"
#include "map/WeatherManager.h"

namespace maptest {

class WeatherWorld : public unitstest::UnitsWorld {
protected:
    WeatherManager* weather = nullptr;
    IDifLevel preset;

    void SetUp() override {
        UnitsWorld::SetUp();
        weather = Make<WeatherManager>("WeatherManager");
    }
    // A 1-based level number, as the levels' set-ups count them.
    void OnLevel(int level) {
        LevelManager::Instance->SetupLevel(level - 1);
        trolls->SetupPowerBase();
    }
    void Countdown(int days) {
        preset = *DifficultManager::Instance->difLevel;
        preset.daysUntillBadWeatherMax = days;
        DifficultManager::Instance->difLevel = &preset;
    }
    ILevelSetup& LevelSwitches() { return *LevelManager::Instance->curLevel->levelSetup; }
};

}  // namespace maptest
