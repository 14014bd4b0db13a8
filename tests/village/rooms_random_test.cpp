// Random play in the market, the farm and the workshop: thousands of drags between the HUD and
// the rooms' cells, trades, crafts, page switches, day steps, level changes, saves and loads,
// with the find ledger checked after every step against what the step's rule lets change.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "RoomsGame.h"
#include "campaign/LevelManager.h"

namespace {

using namespace villagetest;
using K = FindKinds;

// Every kind summed over its owners.
std::map<FindKinds, int> Totals(const Ledger& ledger) {
    std::map<FindKinds, int> totals;
    for (const auto& [owner, kinds] : ledger)
        for (const auto& [kind, n] : kinds) totals[kind] += n;
    std::erase_if(totals, [](const auto& e) { return e.second == 0; });
    return totals;
}

Ledger Only(const Ledger& ledger, const std::set<std::string>& owners, bool keep) {
    Ledger out;
    for (const auto& [owner, kinds] : ledger)
        if (owners.contains(owner) == keep) out[owner] = kinds;
    return out;
}

class RoomsRandom : public RoomsGame {
protected:
    std::mt19937 random;
    // How often the play reached each rule, so a run that never trades or crafts fails.
    int trades = 0, crafts = 0, plantings = 0, harvests = 0, loads = 0;
    int Draw(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    std::vector<ICellController*> AllCells() {
        std::vector<ICellController*> cells;
        for (size_t i = 0; i < Hud().CellCount(); ++i) cells.push_back(&HudCell(static_cast<int>(i)));
        for (auto& [owner, group] : RoomCells()) cells.insert(cells.end(), group.begin(), group.end());
        return cells;
    }

    // The rules that hold in every state: one cell per find and back again, no quest find on
    // the market, closed cells empty.
    void CheckInvariants(const std::string& step) {
        std::set<const ::Find*> seen;
        for (ICellController* cell : AllCells()) {
            const ::Find* f = cell->GetFind();
            if (!f) continue;
            ASSERT_TRUE(seen.insert(f).second) << step << ": a find lies in two cells";
            ASSERT_EQ(f->cell.get(), cell) << step << ": a find does not know its cell";
        }
        for (auto& [owner, group] : RoomCells())
            for (ICellController* cell : group)
                if (const ::Find* f = cell->GetFind()) {
                    const bool market = cell->cellType == CellTypes::Market || cell->cellType == CellTypes::MarketPlayer;
                    ASSERT_FALSE(market && f->GetStructure().isQuest) << step << ": a quest find on the market";
                }
        const int market = B(BuildingTypes::MARKET).GetLevel();
        for (int i = 2 * market + 2; i < 6; ++i) ASSERT_FALSE(Shelf(i).HasFind()) << step << ": a blocked shelf cell holds a find";
        const int workshop = B(BuildingTypes::WORKSHOP).GetLevel();
        for (int i = workshop * 6; i < 18; ++i) {
            ASSERT_FALSE(ChestCell(i).HasFind()) << step << ": a closed chest page holds a find";
            ASSERT_EQ(ChestCell(i).state, CellStates::BLOCKED) << step;
        }
        ASSERT_TRUE(workshop > 0 || (RecipeCell(0).IsFree() && RecipeCell(1).IsFree())) << step << ": the table at level 0";
        const int farm = B(BuildingTypes::FARM).GetLevel();
        for (int g = 0; g < 3; ++g) {
            const bool closed = !Garden(g).isAv && !Garden(g).IsGrowing() && SeedCell(g).IsFree() && ProduceCell(g).IsFree();
            ASSERT_TRUE(g < farm || closed) << step << ": garden " << g << " above the level";
            const bool hidden = SeedCell(g).IsFree() && ProduceCell(g).IsFree() && Garden(g).growTime > 0;
            ASSERT_TRUE(!Garden(g).IsGrowing() || hidden) << step << ": garden " << g << " grows over finds";
        }
    }

    void Play(unsigned seed, int steps) {
        random.seed(seed);
        const K kinds[] = {K::Wood, K::Stone, K::Rope, K::Acorn, K::Cowberry, K::Fish, K::Pearl, K::Sand, K::Grass, K::Cudgel};
        for (int step = 0; step < steps; ++step) {

            const Ledger before = Count();
            const int op = Draw(19);
            const std::string name = "seed " + std::to_string(seed) + " step " + std::to_string(step) + " op " + std::to_string(op);
            if (op < 9) {
                // A drag between any two cells; a drop the rules refuse sends the find back.
                // The player reaches the cells in sight: the HUD's and the open dialog's.
                std::vector<ICellController*> cells, held;
                for (ICellController* cell : AllCells())
                    if (cell->gameObject()->activeInHierarchy()) {
                        cells.push_back(cell);
                        if (cell->HasFind()) held.push_back(cell);
                    }
                if (held.empty()) continue;
                ICellController* from = held[static_cast<size_t>(Draw(static_cast<int>(held.size())))];
                ICellController* to = cells[static_cast<size_t>(Draw(static_cast<int>(cells.size())))];
                std::string plantedIn;
                for (int g = 0; g < 3; ++g)
                    if (to == &SeedCell(g)) plantedIn = "garden " + std::to_string(g) + " produce";
                const bool wasGrowing = !plantedIn.empty() && Garden(plantedIn[7] - '0').IsGrowing();
                Drag(*from, *to);
                plantings += !plantedIn.empty() && !wasGrowing && Garden(plantedIn[7] - '0').IsGrowing();
                // Finds only move; a planting may lose the harvest left in that garden's produce cell.
                const Ledger after = Count();
                EXPECT_EQ(Totals(Only(after, {plantedIn}, false)), Totals(Only(before, {plantedIn}, false))) << name;
            } else if (op < 11) {
                Give(kinds[Draw(10)], Draw(static_cast<int>(Hud().CellCount())));
                engine->Step();
            } else if (op == 11) {
                // A trade: the player's offer consumed and the goods in its place, or nothing.
                const bool allowed = Market().scales->IsAvTrade();
                Ledger expected = before;
                if (allowed) {
                    expected.erase("player pan");
                    if (before.contains("market pan")) expected["player pan"] = before.at("market pan");
                    expected.erase("market pan");
                }
                Market().Trade();
                trades += allowed;
                EXPECT_EQ(Count(), expected) << name << (allowed ? ": a trade" : ": a refused trade");
            } else if (op == 12) {
                // A craft: the components out and one result in, or nothing.
                const K made = Table().newFindKind;
                const int books = Draw(4);
                Ledger expected = before;
                if (made != K::None) {
                    expected.erase("table");
                    expected["table"][made] = 1;
                }
                Table().Craft();
                if (books == 0) Table().Craft();  // a second tap while the first runs
                engine->RunFor(2.5);
                crafts += made != K::None;
                EXPECT_EQ(Count(), expected) << name << ": a craft of " << FindKindName(made);
            } else if (op == 13) {
                Draw(2) ? Chest().tabs->Next() : Chest().tabs->Prev();
                EXPECT_EQ(Count(), before) << name << ": a page switch";
            } else if (op == 14) {
                // A day: only the market's shelf and pan (on the week's first day) and the gardens change.
                WorldManager::Instance->worldTime.dayOfWeek = 1 + Draw(7);
                int growing = 0;
                for (int g = 0; g < 3; ++g) growing += Garden(g).IsGrowing();
                V().ProcessTurn();
                for (int g = 0; g < 3; ++g) harvests += 0 - Garden(g).IsGrowing();
                harvests += growing;
                std::set<std::string> rooms = {"shelf", "market pan"};
                for (int g = 0; g < 3; ++g)
                    for (const char* part : {" seed", " produce", " growing"}) rooms.insert("garden " + std::to_string(g) + part);
                EXPECT_EQ(Only(Count(), rooms, false), Only(before, rooms, false)) << name << ": a day";
            } else if (op == 15) {
                // A level change touches only its own building's cells, and keeps the player's pan.
                const BuildingTypes type = std::array{BuildingTypes::MARKET, BuildingTypes::FARM, BuildingTypes::WORKSHOP}[Draw(3)];
                const int level = Draw(B(type).upgrade->GetMaxLevel() + 1);
                V().SetupBuilding(type, level, false);
                std::set<std::string> own;
                if (type == BuildingTypes::MARKET) own = {"shelf", "market pan"};
                if (type == BuildingTypes::FARM)
                    for (int g = 0; g < 3; ++g)
                        for (const char* part : {" seed", " produce", " growing"}) own.insert("garden " + std::to_string(g) + part);
                if (type == BuildingTypes::WORKSHOP) own = {"chest page 1", "chest page 2", "chest page 3", "table"};
                EXPECT_EQ(Only(Count(), own, false), Only(before, own, false)) << name << ": a level change";
            } else if (op == 16) {
                const std::vector<int> cells = CellKinds();
                DialogScreen* open = ScreenManager::Instance->currentScreen;
                SaveAndLoad();
                ScreenManager::Instance->OpenScreen(open);
                ScreenManager::Instance->interfaceBlock->CloseAllModalDialogs();
                ++loads;
                EXPECT_EQ(Count(), before) << name << ": a save and a load";
                EXPECT_EQ(CellKinds(), cells) << name << ": a save and a load";
            } else if (op == 17) {
                // The player goes to another room.
                DialogScreen* dialogs[] = {&MarketDialog(), &FarmDialog(), &WorkshopDialog()};
                ScreenManager::Instance->OpenScreen(dialogs[Draw(3)]);
                ScreenManager::Instance->interfaceBlock->CloseAllModalDialogs();
                EXPECT_EQ(Count(), before) << name << ": a dialog opened";
            } else {
                engine->RunFor(0.05 * Draw(10));
                EXPECT_EQ(Count(), before) << name << ": time passing";
            }
            CheckInvariants(name);
            if (HasFailure()) return;
        }
    }
};

TEST_F(RoomsRandom, ThousandsOfStepsKeepTheLedgerByTheRulesAndLoadBackEqual) {
    LevelManager::Instance->SwitchBook(true);
    for (BuildingTypes t : {BuildingTypes::MARKET, BuildingTypes::FARM, BuildingTypes::WORKSHOP}) {
        V().SetupBuilding(t, 1, false);
        B(t).isLearnOpened = true;
    }
    // The rooms' dialogs open, as the player has them while dragging.
    ScreenManager::Instance->interfaceBlock->CloseAllModalDialogs();
    for (unsigned seed = 1; seed <= 3; ++seed) {
        DialogScreen* dialogs[] = {&MarketDialog(), &FarmDialog(), &WorkshopDialog()};
        ScreenManager::Instance->OpenScreen(dialogs[seed % 3]);
        Play(seed, 1500);
        if (HasFailure()) return;
    }
    EXPECT_GT(trades, 0);
    EXPECT_GT(crafts, 0);
    EXPECT_GT(plantings, 0);
    EXPECT_GT(harvests, 0);
    EXPECT_GT(loads, 0);
}

}  // namespace
