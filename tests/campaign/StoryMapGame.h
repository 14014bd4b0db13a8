#pragma once
// A new game past level 1's dialog, for the story's map commands: it records where the map
// centres, and tells whether the map screen is open.
#include <vector>

#include "campaign/CampaignGame.h"
#include "map/MapManager.h"
#include "map/screens/MapScreen.h"
#include "map/SectorsStructure.h"
#include "units/actions/ActionWorld.h"

namespace test {

class StoryMapGame : public CampaignGame {
protected:
    std::vector<Sector*> centred;

    void SetUp() override {
        CampaignGame::SetUp();
        StartPastFirstDialog();
        ActionWorld::hooks.centerMap = [this](Sector& s) { centred.push_back(&s); };
    }
    void TearDown() override {
        ActionWorld::hooks.centerMap = nullptr;
        CampaignGame::TearDown();
    }
    SectorsStructure& Map() { return *MapManager::Instance->sectorsStructure; }
    bool MapOpen() {
        return ScreenManager::Instance->currentScreen == static_cast<DialogScreen*>(ScreenManager::Instance->mapScreen);
    }
};

}  // namespace test
