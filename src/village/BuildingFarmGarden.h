#pragma once
// One garden of the farm: its seed cell takes a seed and starts it growing, and after the
// farm's growing time both its cells hold a find of the planted kind. While a seed grows both
// cells are hidden and empty; an unusable garden is empty and closed.
#include <string>

#include "engine/object.h"
#include "engine/ui.h"
#include "items/CellOwners.h"
#include "items/kinds/FindKinds.h"
#include "save/lGardens.h"

class BuildingFarmRoom;
class CellControllerFarmProduce;
class CellControllerFarmSeed;

class BuildingFarmGarden : public ICellGardenOwner {
public:
    // Both cells initialised (a find still held is destroyed), then emptied; nothing grows.
    void Initialize();
    // Both cells' finds destroyed; what grows is left alone.
    void Clear();
    // The garden is cleared (a harvest still lying there is lost) and grows `kind` from now.
    void PlaceSeed(FindKinds kind) override;
    // One day: at the end of the growing time, the harvest.
    void ProcessTurn();
    // Two finds of the grown kind, one in each cell; the farm has news.
    void Produce();
    // The harvest at once, when something grows and the produce cell is empty.
    void ProcessProduce();
    void Show();
    void Hide();
    void ResetSeed() { seed = FindKinds::None; }
    void UpdateView();
    lGarden GetSaveStructure();
    void Setup(const lGarden& saved);
    bool IsGrowing() const { return seed != FindKinds::None; }

    CellControllerFarmSeed* cell1 = nullptr;
    CellControllerFarmProduce* cell2 = nullptr;
    BuildingFarmRoom* farmRoom = nullptr;
    eng::Image* BG = nullptr;
    std::string spriteBGOff, spriteBGOn, spriteBGGrow;
    eng::Image* seedView = nullptr;
    FindKinds seed = FindKinds::None;
    int growTime = 0;
    bool isAv = false;
    lGarden record;

private:
    void UpdateCellsView();
    void UpdateSeedImage();
};
