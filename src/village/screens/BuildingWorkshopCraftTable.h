#pragma once
// The workshop's craft table: two recipe cells, the crystal that lights with the result when the
// laid-out finds are a recipe the game allows now, the craft button and the recipe-book button.
// A craft consumes the components and puts one result into the first cell, then reports it.
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/ui.h"
#include "items/CellOwners.h"
#include "items/kinds/FindKinds.h"
#include "village/IBuildingWorkshopParts.h"

class Building;
class BuildingWorkshopCraftAnimation;
class ButtonBookController;
class CellControllerRecipe;

class BuildingWorkshopRecipeCells : public eng::Component {
public:
    // Both cells initialised and emptied.
    void Initialize(ICellCraftTable* table);
    void Clear();
    // The result of what lies in the cells, in cell order: `None` unless it is a recipe that may
    // be crafted now.
    FindKinds GetFindForRecipe() const;
    // The components destroyed and one new find of `kind` in the first cell.
    void Craft(FindKinds kind);
    std::vector<int> GetFindsForSave() const;
    void Setup(const std::vector<int>& saved);

    std::vector<CellControllerRecipe*> cells;
};

// The result view: the crystal on or off with the result's picture, the craft button's look.
class BuildingWorkshopCrystalCraft : public eng::Component {
public:
    void Initialize() {}
    void Setup(FindKinds kind);
    void SetInactiveButtonCraft();

    eng::Image* findImage = nullptr;
    eng::Image* crystalImage = nullptr;
    eng::Image* buttonCraftImage = nullptr;
    std::string spriteCrystalOn, spriteCrystalOff, spriteButtonCraftOn, spriteButtonCraftOff;
};

class BuildingWorkshopCraftTable : public ICellCraftTable, public IBuildingWorkshopTable {
public:
    void Initialize(Building* b);
    void UpdateView();
    // What the cells now make; after every placement into or removal from them.
    void UpdateState() override;
    // The craft button: nothing without a result or while the animation runs.
    void Craft();
    // The animation's moment of the craft: the result of what lies there then is made.
    void FinishCraft();
    // A craft in progress is abandoned; the components stay.
    void Close();
    // The campaign hears of the crafted kinds it waits for.
    void NotificateAboutCreationActions(FindKinds kind);
    std::vector<int> GetFindsForSave() const override;
    void Setup(const std::vector<int>& saved) override;
    void Clear() override;
    bool IsCrafting() const override { return isCrafting; }
    // At level 0 the table stays empty, even when the level falls while the page is shown.
    bool IsClosed() const override;

    BuildingWorkshopRecipeCells* recipeCells = nullptr;
    BuildingWorkshopCrystalCraft* craftImage = nullptr;
    ButtonBookController* buttonBookOfRecipes = nullptr;
    BuildingWorkshopCraftAnimation* craftAnimation = nullptr;
    Building* building = nullptr;
    FindKinds newFindKind = FindKinds::None;
    bool isCrafting = false;
};

class BuildingWorkshopChest;

class BuildingWorkshopCraftPage : public eng::Component {
public:
    void Initialize(Building* b);
    void Show() { gameObject()->SetActive(true); }
    // Stops a craft in progress first.
    void Close();
    void UpdateView();

    BuildingWorkshopChest* chest = nullptr;
    BuildingWorkshopCraftTable* table = nullptr;
    Building* building = nullptr;
};
