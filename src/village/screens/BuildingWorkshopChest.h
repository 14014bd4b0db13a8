#pragma once
// The workshop's chest: three pages of six plain cells, of which the level opens as many, and
// the arrows that page through all three (blocked pages show their blocked cells). The page
// shown stays between openings; only the chest's set-up goes back to the first.
#include <vector>

#include "engine/object.h"
#include "engine/ui.h"
#include "village/IBuildingWorkshopParts.h"

class Building;
class CellController;

class BuildingWorkshopChestPage : public eng::Component {
public:
    // Each cell initialised, then emptied.
    void Initialize();
    // Opened: each cell free, then its state recomputed from what it holds.
    void DoAvailavle();
    // Emptied, then each cell blocked.
    void DoNotAvailable();
    void Clear();
    void UpdateView() {}

    // Set on the scene, in page order.
    std::vector<CellController*> cells;
};

class WorkshopChestTabs : public eng::Component {
public:
    void SwitchDefaultTab();
    // Only page `num` is shown.
    void SwitchTab(int num);
    // The arrows: past the last page to the first, before the first to the last.
    void Next();
    void Prev();

    std::vector<eng::GameObject*> tabs;
    int curPage = 0;
    // "2/3"; optional.
    eng::Label* label = nullptr;
};

class BuildingWorkshopChest : public eng::Component, public IBuildingWorkshopChest {
public:
    // The pages initialised (emptied) in order, the first page shown, the 18 cells collected.
    void Initialize(Building* b);
    void SetShowedPages(int count) override;
    std::vector<int> GetFindsForSave() const override;
    // Cell i restored from saved[i]; entries beyond 18 are ignored.
    void Setup(const std::vector<int>& saved) override;
    void InitializeTabs() { ResetTabs(); }
    void ResetTabs();
    void UpdateView() {}

    std::vector<BuildingWorkshopChestPage*> pages;
    std::vector<CellController*> cells;
    WorkshopChestTabs* tabs = nullptr;
    Building* building = nullptr;
};
