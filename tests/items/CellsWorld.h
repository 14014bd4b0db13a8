/*
 * Builds a world where cells of every kind used here can be tried against small owners that record
 * what the cells tell them. SetUp makes the cells manager, a canvas and the owners. The helpers
 * then build a cell on the canvas, connect it to its owner and initialise it, in that order. A
 * test places finds with Put, calls Register once its cells exist, and reads the owners' counters
 * and lists.
 */
#pragma once
// The Vorlins' world with a canvas of cells owned by small test owners: a HUD row, two bags with
// their portraits, a market, a craft table, an upgrade block, a tree page and a garden.
#include <algorithm>
#include <string>
#include <vector>

#include "../units/UnitsWorld.h"
#include "engine/ui_builder.h"
#include "items/CellController.h"
#include "items/CellControllerFarmSeed.h"
#include "items/CellControllerMarket.h"
#include "units/CellControllerTrollInventory.h"
#include "items/CellControllerUpgrade.h"
#include "items/CellsManager.h"
#include "items/Find.h"
#include "items/screens/ItemScene.h"

namespace cellstest {

// A Vorlin's bag view: writes the real bag and lets the Vorlin eat.
class TestBag : public ICellBagOwner {
public:
    // Must be set before the bag is used, as the methods below follow it without a check; SetUp
    // does this for both bags.
    ITroll* troll = nullptr;
    std::vector<FindKinds> eaten;
    ITroll* GetTroll() const override { return troll; }
    // The cell's index is passed on unchanged, so slot n of the view is slot n of the troll's
    // inventory.
    void AddFind(int index, Find* find) override { troll->inventory.AddFind(index, find); }
    void RemoveFind(int index) override { troll->inventory.RemoveFind(index); }
    void EatFind(Find& find) override {
        // The kind is noted before the troll eats, so the record does not depend on the find
        // afterwards.
        eaten.push_back(find.kind);
        troll->EatFind(find);
    }
};

class TestMarket : public ICellMarketOwner {
public:
    int redraws = 0;
    void UpdateView() override { ++redraws; }
};

class TestTable : public ICellCraftTable {
public:
    // Set by a test to make the table look busy; IsCrafting just reports it.
    bool crafting = false;
    int updates = 0;
    bool IsCrafting() const override { return crafting; }
    void UpdateState() override { ++updates; }
};

class TestUpgrade : public ICellUpgradeOwner {
public:
    int added = 0;
    void FindHasBeenAdded() override { ++added; }
};

class TestGarden : public ICellGardenOwner {
public:
    std::vector<FindKinds> planted;
    void PlaceSeed(FindKinds kind) override { planted.push_back(kind); }
};

class CellsWorld : public unitstest::UnitsWorld {
protected:
    // These pointers are filled in SetUp and point to components and objects of the scene; nothing
    // here deletes them.
    CellsManager* cells = nullptr;
    eng::GameObject* canvas = nullptr;
    TestMarket* market = nullptr;
    TestTable* table = nullptr;
    TestUpgrade* upgrade = nullptr;
    TestGarden* garden = nullptr;
    TestBag* warriorBag = nullptr;
    TestBag* scoutBag = nullptr;

    void SetUp() override {
        // Comes first, because the bags below need the Warrior and the Scout it prepares.
        UnitsWorld::SetUp();
        cells = Make<CellsManager>("CellsManager");
        canvas = eng::ui::MakeCanvas(engine.scene(), "Canvas")->gameObject();
        auto* owners = engine.scene().CreateObject("Owners");
        market = owners->AddComponent<TestMarket>();
        table = owners->AddComponent<TestTable>();
        upgrade = owners->AddComponent<TestUpgrade>();
        garden = owners->AddComponent<TestGarden>();
        warriorBag = owners->AddComponent<TestBag>();
        warriorBag->troll = &Warrior();
        scoutBag = owners->AddComponent<TestBag>();
        scoutBag->troll = &Scout();
    }

    // A cell of the kind at a canvas position, initialised.
    template <class Cell>
    Cell* Add(const std::string& name, eng::Vec2 at, CellTypes type) {
        // Initialize is left to Ready, so a helper can connect the owner in between.
        Cell* c = MakeCell<Cell>(canvas, name, at, type);
        return c;
    }
    // The last step of the helpers: it returns the same pointer, so they can end with it.
    template <class Cell>
    Cell* Ready(Cell* c) {
        c->Initialize();
        return c;
    }
    CellController* Plain(const std::string& name, eng::Vec2 at = {0, 0}, CellTypes type = CellTypes::Inventory) {
        return Ready(Add<CellController>(name, at, type));
    }
    CellControllerTrollInventory* BagSlot(TestBag* bag, int index, eng::Vec2 at = {0, 0}) {
        auto* c = Add<CellControllerTrollInventory>("Bag" + std::to_string(index), at, CellTypes::TrollInventory);
        // Index and bag are both set before Initialize runs. Slots with the same index in two bags
        // get the same object name, so tell them apart by pointer.
        c->index = index;
        c->inventory = bag;
        return Ready(c);
    }
    CellControllerTroll* Portrait(TestBag* bag, eng::Vec2 at = {0, 0}) {
        auto* c = Add<CellControllerTroll>("Portrait", at, CellTypes::Troll);
        // A portrait gets the whole bag and no index, unlike a slot.
        c->inventory = bag;
        return Ready(c);
    }
    CellControllerMarket* MarketCell(CellTypes type, eng::Vec2 at = {0, 0}) {
        auto* c = Add<CellControllerMarket>("Market", at, type);
        c->market = market;
        return Ready(c);
    }
    CellControllerRecipe* RecipeCell(eng::Vec2 at = {0, 0}) {
        auto* c = Add<CellControllerRecipe>("Recipe", at, CellTypes::Recipe);
        c->table = table;
        return Ready(c);
    }
    CellControllerUpgrade* UpgradeCell(FindKinds need, eng::Vec2 at = {0, 0}) {
        auto* c = Add<CellControllerUpgrade>("Upgrade", at, CellTypes::Upgrade);
        c->upgradeBlock = upgrade;
        Ready(c);
        // The required find is set after Initialize, unlike the owner, which is connected before
        // it.
        c->SetRequirementFind(need);
        return c;
    }
    CellControllerTree* TreeCell(eng::Vec2 at = {0, 0}) {
        auto* c = Add<CellControllerTree>("Tree", at, CellTypes::Tree);
        // Shares its owner with the upgrade cells, so upgrade->added counts finds from both.
        c->upgradeBlock = upgrade;
        return Ready(c);
    }
    CellControllerFarmSeed* SeedCell(eng::Vec2 at = {0, 0}) {
        auto* c = Add<CellControllerFarmSeed>("Seed", at, CellTypes::Farm);
        c->garden = garden;
        return Ready(c);
    }
    CellControllerFarmProduce* ProduceCell(eng::Vec2 at = {0, 0}) {
        // Produce has no owner to connect. It has the same cell type as a seed cell and differs
        // only in its class.
        return Ready(Add<CellControllerFarmProduce>("Produce", at, CellTypes::Farm));
    }

    // This overload alone would hide the inherited Make that SetUp calls, so the using below
    // brings that one back.
    Find* Make(FindKinds kind) { return FindsManager::Instance->CreateFind(kind); }
    using UnitsWorld::Make;
    // A find of the kind placed straight into the cell's place (no side effects).
    Find* Put(ICellController* cell, FindKinds kind) {
        Find* f = Make(kind);
        // Goes straight to the cell's place and past the cell's own PlaceFind, so CheckState has
        // to follow to bring the cell's state in line with its content.
        cell->cellPlace->PlaceFind(f);
        cell->CheckState();
        return f;
    }
    void Register() {
        // Cleared first, so that calling it again does not list a cell twice. Cells added to the
        // canvas later are unknown to the manager until the next call.
        cells->cells.clear();
        cells->AddCellsBelow(*canvas);
    }
};

}  // namespace cellstest
