// Faults random play found, each played again in the headless game on its own, with the find
// ledger checked after the move.
#include <gtest/gtest.h>

#include "frame/ui/Interface.h"
#include "frame/ui/ScreenManager.h"
#include "items/CellController.h"
#include "items/CellsManager.h"
#include "items/FindsManager.h"
#include "support/FindLedger.h"
#include "support/GameFixture.h"

namespace {

class MonkeyFaults : public test::GameFixture {
protected:
    // The bag view of the Vorlin, in its house.
    BuildingCitizenInventory* BagView(const ITroll& troll) {
        for (BuildingCitizenInventory* v : engine->scene().root().GetComponentsInChildren<BuildingCitizenInventory>(true))
            if (v->troll == &troll && v->cells.size() == 12) return v;
        return nullptr;
    }
};

// The check random play relies on: it must see a find no holder keeps and one kept twice.
TEST_F(MonkeyFaults, TheLedgerSeesALostFindAndADoubledOne) {
    Launch();
    StartToNewGame();
    FinishSceneDialog();
    InterfaceCells& hud = ScreenManager::Instance->interfaceBlock->cells;
    ASSERT_TRUE(hud.CreateFind(FindKinds::Wood));
    ::Find* wood = hud.cells.front()->GetFind();
    test::FindLedger ledger = test::CheckFindLedger(engine->scene());
    EXPECT_TRUE(ledger.faults.empty()) << ledger.faults.front();
    EXPECT_GE(ledger.finds, 1);

    ::Find* loose = FindsManager::Instance->CreateFind(FindKinds::Stone);
    ledger = test::CheckFindLedger(engine->scene());
    ASSERT_EQ(ledger.faults.size(), 1u);
    EXPECT_NE(ledger.faults.front().find("held by nothing"), std::string::npos) << ledger.faults.front();
    loose->TakeOutOfPlay();
    engine->Step();
    EXPECT_TRUE(test::CheckFindLedger(engine->scene()).faults.empty());

    ITroll& warrior = *TrollsManager::Instance->warrior;
    warrior.inventory.AddFind(0, wood);
    ledger = test::CheckFindLedger(engine->scene());
    ASSERT_EQ(ledger.faults.size(), 1u);
    EXPECT_NE(ledger.faults.front().find("held 2 times"), std::string::npos) << ledger.faults.front();
    warrior.inventory.RemoveFind(0);
    EXPECT_TRUE(test::CheckFindLedger(engine->scene()).faults.empty());
}

// Every bag view has twelve cells, a bag of six only six slots: a find dropped on the second
// page of the Warrior's bag was written past the end of the bag and corrupted the heap.
TEST_F(MonkeyFaults, AFindDroppedPastASmallBagStaysWhereItWas) {
    Launch();
    StartToNewGame();
    FinishSceneDialog();
    ITroll& warrior = *TrollsManager::Instance->warrior;
    ASSERT_EQ(warrior.GetInvSize(), 6);
    BuildingCitizenInventory* view = BagView(warrior);
    ASSERT_NE(view, nullptr);
    InterfaceCells& hud = ScreenManager::Instance->interfaceBlock->cells;
    ASSERT_TRUE(hud.CreateFind(FindKinds::Wood));
    ICellController* from = hud.cells.front().get();
    ::Find* wood = from->GetFind();
    ASSERT_NE(wood, nullptr);

    for (int slot : {6, 8, 11}) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        ICellController* past = view->cells[static_cast<size_t>(slot)];
        EXPECT_EQ(past->state, CellStates::BLOCKED) << "a cell past the bag looks closed";
        EXPECT_FALSE(past->IsAvailable(*wood));
        CellsManager::Instance->FindIsDroppedOnCell(wood, past);
        engine->Step();
        EXPECT_EQ(from->GetFind(), wood) << "the find went back to its HUD cell";
        EXPECT_FALSE(past->HasFind());
        EXPECT_EQ(warrior.inventory.GetFindsCount(), 0);
        EXPECT_EQ(warrior.inventory.finds.size(), 6u);
        const test::FindLedger ledger = test::CheckFindLedger(engine->scene());
        EXPECT_TRUE(ledger.faults.empty()) << ledger.faults.front();
    }

    // The Finder's bag has every cell of its view.
    for (CellControllerTrollInventory* cell : BagView(*TrollsManager::Instance->finder)->cells)
        EXPECT_NE(cell->state, CellStates::BLOCKED) << "the Finder's slot " << cell->index;

    // A slot the bag has takes it, and the bag records it there.
    CellsManager::Instance->FindIsDroppedOnCell(wood, view->cells[2]);
    engine->Step();
    EXPECT_EQ(warrior.inventory.GetFind(2), wood);
    EXPECT_FALSE(from->HasFind());
    const test::FindLedger ledger = test::CheckFindLedger(engine->scene());
    EXPECT_TRUE(ledger.faults.empty()) << ledger.faults.front();
    EXPECT_GT(ledger.finds, 0);
}

}  // namespace
