#pragma once
// The real game headless with the market, the farm and the workshop at hand, and the one find
// ledger their tests share: every find in play counted by kind and by owner (the HUD's cells,
// each Vorlin's bag, each room's cells, the map's sectors).
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "VillageGame.h"
#include "frame/flow/GameManager.h"
#include "frame/flow/GameStateGathering.h"
#include "frame/ui/InterfaceCells.h"
#include "items/CellController.h"
#include "items/CellControllerMarket.h"
#include "items/CellsManager.h"
#include "map/MapManager.h"
#include "map/Sector.h"
#include "map/SectorsStructure.h"
#include "save/SaveValidation.h"
#include "save/SaveXml.h"
#include "save/lGameState.h"
#include "units/ITroll.h"
#include "items/CellControllerFarmSeed.h"
#include "village/screens/BuildingFarmDialog.h"
#include "village/BuildingFarmGarden.h"
#include "village/screens/BuildingFarmGardens.h"
#include "village/screens/BuildingMarketCells.h"
#include "village/screens/BuildingWorkshopChest.h"
#include "village/screens/BuildingWorkshopCraftAnimation.h"
#include "village/screens/BuildingWorkshopCraftTable.h"
#include "village/screens/BuildingWorkshopDialog.h"
#include "village/screens/BuildingMarketDialog.h"
#include "village/screens/BuildingMarketPage.h"
#include "village/screens/BuildingMarketScales.h"

namespace villagetest {

// Owner -> kind -> count; only non-zero counts are kept, so two ledgers compare directly.
using Ledger = std::map<std::string, std::map<FindKinds, int>>;

inline void Add(Ledger& ledger, const std::string& owner, FindKinds kind, int n) {
    int& count = ledger[owner][kind];
    count += n;
    if (count == 0) ledger[owner].erase(kind);
    if (ledger[owner].empty()) ledger.erase(owner);
}

// The change from `before` to `after`.
inline Ledger Delta(const Ledger& before, const Ledger& after) {
    Ledger d = after;
    for (const auto& [owner, kinds] : before)
        for (const auto& [kind, n] : kinds) Add(d, owner, kind, -n);
    return d;
}

inline std::string Show(const Ledger& ledger) {
    std::ostringstream out;
    for (const auto& [owner, kinds] : ledger)
        for (const auto& [kind, n] : kinds) out << owner << " " << FindKindName(kind) << " " << (n > 0 ? "+" : "") << n << "; ";
    return out.str();
}

// One expected change of the ledger: `n` finds of `kind` more (or fewer) at `owner`.
struct Change {
    const char* owner;
    FindKinds kind;
    int n;
};

inline Ledger Changes(std::initializer_list<Change> changes) {
    Ledger d;
    for (const Change& c : changes) Add(d, c.owner, c.kind, c.n);
    return d;
}

// One step of a room's table of operations and the exact change of the ledger it makes.
struct RoomOp {
    const char* what;
    std::function<void()> run;
    Ledger change;
};

class RoomsGame : public VillageGame {
protected:
    // Runs each step and checks its change of the ledger; then saves and loads and checks that
    // the ledger, every room cell and `state` (the scales, the news, the crystal) come back.
    // `check` runs after each step for what the step must show besides.
    void RunOps(const std::vector<RoomOp>& ops, const std::function<int()>& state,
                const std::function<void(size_t)>& check = {}) {
        for (size_t i = 0; i < ops.size(); ++i) {
            const RoomOp& op = ops[i];
            const Ledger before = Count();
            op.run();
            if (HasFatalFailure()) return;
            const Ledger after = Count();
            EXPECT_EQ(Delta(before, after), op.change) << op.what << ": " << Show(Delta(before, after));
            if (check) check(i);
            const std::vector<int> cells = CellKinds();
            const int shown = state();
            SaveAndLoad();
            EXPECT_EQ(Count(), after) << op.what << " after the load: " << Show(Delta(after, Count()));
            EXPECT_EQ(CellKinds(), cells) << op.what << " after the load";
            EXPECT_EQ(state(), shown) << op.what << " after the load";
        }
    }

    BuildingMarketDialog& MarketDialog() { return *ScreenManager::Instance->buildingMarket; }
    BuildingMarketPage& Market() { return *MarketDialog().market; }
    ICellController& Shelf(int i) { return *Market().availableCells->cells[static_cast<size_t>(i)]; }
    ICellController& MarketPan(int i) { return *Market().tradingCells->cells[static_cast<size_t>(i)]; }
    ICellController& PlayerPan(int i) { return *Market().playerCells->cells[static_cast<size_t>(i)]; }
    BuildingFarmDialog& FarmDialog() { return *ScreenManager::Instance->buildingFarm; }
    BuildingFarmGarden& Garden(int i) { return *FarmDialog().farmPage->gardens->gardens[static_cast<size_t>(i)]; }
    ICellController& SeedCell(int i) { return *Garden(i).cell1; }
    ICellController& ProduceCell(int i) { return *Garden(i).cell2; }
    BuildingWorkshopDialog& WorkshopDialog() { return *ScreenManager::Instance->buildingWorkshop; }
    BuildingWorkshopChest& Chest() { return *WorkshopDialog().craftPage->chest; }
    BuildingWorkshopCraftTable& Table() { return *WorkshopDialog().craftPage->table; }
    ICellController& ChestCell(int i) { return *Chest().cells[static_cast<size_t>(i)]; }
    ICellController& RecipeCell(int i) { return *Table().recipeCells->cells[static_cast<size_t>(i)]; }
    InterfaceCells& Hud() { return ScreenManager::Instance->interfaceBlock->cells; }
    ICellController& HudCell(int i) { return *Hud().cells[static_cast<size_t>(i)].get(); }

    // Every room's cells under the ledger's owner names, in a fixed order.
    std::vector<std::pair<std::string, std::vector<ICellController*>>> RoomCells() {
        std::vector<std::pair<std::string, std::vector<ICellController*>>> rooms;
        auto group = [&](const char* owner, const auto& cells) {
            std::vector<ICellController*> list(cells.begin(), cells.end());
            rooms.emplace_back(owner, list);
        };
        group("shelf", Market().availableCells->cells);
        group("market pan", Market().tradingCells->cells);
        group("player pan", Market().playerCells->cells);
        for (int i = 0; i < 3; ++i) {
            const std::string g = "garden " + std::to_string(i);
            group((g + " seed").c_str(), std::vector<ICellController*>{&SeedCell(i)});
            group((g + " produce").c_str(), std::vector<ICellController*>{&ProduceCell(i)});
        }
        for (int page = 0; page < 3; ++page) group(("chest page " + std::to_string(page + 1)).c_str(), Chest().pages[static_cast<size_t>(page)]->cells);
        group("table", Table().recipeCells->cells);
        return rooms;
    }

    Ledger Count() {
        Ledger ledger;
        for (size_t i = 0; i < Hud().CellCount(); ++i)
            if (const ::Find* f = Hud().cells[i] ? Hud().cells[i]->GetFind() : nullptr) Add(ledger, "hud", f->kind, 1);
        for (TrollTypes t : {TrollTypes::FINDER, TrollTypes::WARRIOR, TrollTypes::SCOUT, TrollTypes::PRINCESS})
            for (const auto& f : Troll(t).inventory.finds)
                if (f) Add(ledger, std::string("bag ") + std::to_string(static_cast<int>(t)), f->kind, 1);
        for (auto& [owner, cells] : RoomCells())
            for (ICellController* cell : cells)
                if (const ::Find* f = cell->GetFind()) Add(ledger, owner, f->kind, 1);
        // A growing seed is no find, but the ledger follows it from the planting to the harvest.
        for (int i = 0; i < 3; ++i)
            if (Garden(i).IsGrowing()) Add(ledger, "garden " + std::to_string(i) + " growing", Garden(i).seed, 1);
        for (const Sector* s : MapManager::Instance->sectorsStructure->GetAllSectors())
            if (s->resource.findKind != FindKinds::None && s->resource.findKind != FindKinds::Question)
                Add(ledger, "map", s->resource.findKind, 1);
        return ledger;
    }

    // What every room cell holds, for comparing a state with its saved and loaded copy.
    std::vector<int> CellKinds() {
        std::vector<int> kinds;
        for (auto& [owner, cells] : RoomCells())
            for (ICellController* cell : cells) {
                const ::Find* f = cell->GetFind();
                kinds.push_back(static_cast<int>(f ? f->kind : FindKinds::None));
                kinds.push_back(static_cast<int>(cell->state));
                kinds.push_back(cell->gameObject()->activeSelf());
            }
        for (int i = 0; i < 3; ++i) {
            kinds.push_back(Garden(i).growTime);
            kinds.push_back(Garden(i).isAv);
        }
        return kinds;
    }

    // A whole drag, as the player makes it: the lift lights the cells that would take the find,
    // the release applies the drop rule.
    void Drag(ICellController& from, ICellController& to) {
        ::Find* f = from.GetFind();
        ASSERT_NE(f, nullptr) << "nothing to drag";
        CellsManager::Instance->FindIsDragging(*f);
        CellsManager::Instance->FindIsDroppedOnCell(f, &to);
        engine->Step();
    }

    // A find straight into a HUD cell, as a pick-up would put it there.
    void Give(FindKinds kind, int hudCell) {
        Hud().CreateFind(kind, static_cast<size_t>(hudCell));
    }

    // Writes the game as the save does, reads the text back with the load's checks and applies it.
    void SaveAndLoad() {
        lGameState gathered;
        GatherGameState(gathered);
        const std::string xml = GameStateToXml(gathered);
        std::unique_ptr<lGameState> read = GameStateFromXml(xml);
        ValidateLoadedGameState(*read);
        GameManager::Instance->LoadFromSavedData(read.get());
        engine->Step();
        lGameState again;
        GatherGameState(again);
        EXPECT_EQ(GameStateToXml(again), xml) << "the loaded game saves back differently";
    }
};

}  // namespace villagetest
