#pragma once
// The real game headless in a new game, with the village, the Vorlins and the message box at
// hand.
#include <string>

#include "frame/ui/Interface.h"
#include "frame/ui/ModalDialog.h"
#include "frame/ui/ScreenManager.h"
#include "items/Find.h"
#include "items/FindsManager.h"
#include "support/GameFixture.h"
#include "units/TrollsManager.h"
#include "village/Village.h"

namespace villagetest {

class VillageGame : public test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Launch();
        StartToNewGame();
        engine->RunFor(1.5);  // the start's own messages and fades are over
    }
    Village& V() { return WorldManager::Instance->village; }
    Building& B(BuildingTypes type) { return V().GetBuilding(type); }
    ITroll& Troll(TrollTypes kind) { return *TrollsManager::Instance->GetTroll(kind); }
    ::Find* Make(FindKinds kind) { return FindsManager::Instance->CreateFind(kind); }
    // Hands the step's three finds to the building's cells, as the page would.
    void FillStep(Building& b) {
        for (int i = 0; i < 3; ++i) {
            const FindKinds need = b.upgradeInventory.cells[i].requFind;
            ASSERT_TRUE(b.upgradeInventory.PlaceFind(i, *Make(need))) << "cell " << i;
        }
    }
    ModalDialog& Box() { return *ScreenManager::Instance->interfaceBlock->modalDialog; }
    bool BoxShown() { return Box().IsActiveDialog(); }
    std::string BoxHeader() { return Box().header->text(); }
    std::string BoxText() { return Box().description->text(); }
};

}  // namespace villagetest
