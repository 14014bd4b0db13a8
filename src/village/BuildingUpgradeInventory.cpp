/*
 * Carries an upgrade step from the first find placed to the refill for the level reached.
 * PlaceFind passes control to FindHasBeenAdded, which upgrades the building once the cells are
 * full and leaves isNeedToFinishUpgrade set until the refill. A page that plays an animation
 * decides when FinishUpgrade runs; otherwise it follows at once. Initialize must come first,
 * because the level tests read the building it stores. Setup bypasses this path and rebuilds the
 * cells from a saved record.
 */
#include "village/BuildingUpgradeInventory.h"

#include "items/Find.h"
#include "village/Building.h"
#include "village/IBuildingUpgrade.h"
#include "village/IBuildingUpgradePage.h"

void BuildingUpgradeInventory::Initialize(Building* owner) {
    building_ = owner;
    isNeedToFinishUpgrade = false;
    cells.fill(UpgradeCell{});
    SetupUpgradeCells();
}

// Also false without an owner or upgrade rules, so code behind this test may use both pointers
// unchecked.
bool BuildingUpgradeInventory::IsBelowMax() const {
    return building_ && building_->upgrade && !building_->upgrade->IsMaxLevel();
}

void BuildingUpgradeInventory::SetupUpgradeCells() {
    // Any refill ends an upgrade still waiting for one (a page made anew, a downgrade), so the
    // next full step upgrades again.
    isNeedToFinishUpgrade = false;
    const bool below = IsBelowMax();
    // Blocked cells at the top level make IsCellsFull true there as well, which is why
    // FindHasBeenAdded tests the level separately.
    for (int i = 0; i < kCells; ++i) {
        if (below)
            cells[i] = {building_->upgrade->GetRequirements(building_->level, i), false};
        else
            cells[i] = {FindKinds::None, true};
    }
    UpdateView();
}

bool BuildingUpgradeInventory::IsCellsFull() const {
    for (const UpgradeCell& c : cells)
        if (!c.isBlocked) return false;
    return true;
}

bool BuildingUpgradeInventory::IsAvPlaceFind(int num, FindKinds kind) const {
    // At the top a find would be consumed for nothing.
    if (num < 0 || num >= kCells || !IsBelowMax()) return false;
    const UpgradeCell& c = cells[num];
    return !c.isBlocked && c.requFind == kind && kind != FindKinds::None;
}

bool BuildingUpgradeInventory::PlaceFind(int num, Find& find) {
    if (!IsAvPlaceFind(num, find.kind)) return false;
    find.TakeOutOfPlay();
    // The cell must be blocked before FindHasBeenAdded runs, or the step's last find would not
    // count as filling it.
    cells[num] = {FindKinds::None, true};
    UpdateView();
    FindHasBeenAdded();
    return true;
}

void BuildingUpgradeInventory::FindHasBeenAdded() {
    // Cells that are full because they wait for their refill belong to the upgrade just made.
    if (isNeedToFinishUpgrade || !IsBelowMax() || !IsCellsFull()) return;
    building_->Upgrade();
    // Set before the page is asked to play, because FinishUpgrade does nothing while the flag is
    // false.
    isNeedToFinishUpgrade = true;
    IBuildingUpgradePage* page = building_->upgradeView.get();
    if (!page || !page->PlayUpgrade()) FinishUpgrade();
}

void BuildingUpgradeInventory::FinishUpgrade() {
    if (!isNeedToFinishUpgrade) return;
    building_->SetupUpgradeCells();
}

// A step of Stone, Board and IronBar whose middle cell is filled gives Stone, None, IronBar.
std::vector<int> BuildingUpgradeInventory::GetUpgradeState() const {
    std::vector<int> state(kCells, static_cast<int>(FindKinds::None));
    if (!IsBelowMax()) return state;
    for (int i = 0; i < kCells; ++i)
        if (!cells[i].isBlocked) state[i] = static_cast<int>(cells[i].requFind);
    return state;
}

bool BuildingUpgradeInventory::IsNeedToResetFinds(const lSavedBuilding& record) const {
    if (!IsBelowMax()) return false;
    for (int v : record.UpgradeState)
        if (v != static_cast<int>(FindKinds::None)) return false;
    return true;
}

// The building's level must already be restored, since a record of only None entries is refilled
// from it: a Finder's house at level 1 gets Stone, Board and IronBar. Missing entries count as
// None, so an empty list is refilled too.
void BuildingUpgradeInventory::Setup(const lSavedBuilding& record) {
    const bool reset = IsNeedToResetFinds(record);
    isNeedToFinishUpgrade = false;
    for (int i = 0; i < kCells; ++i) {
        const int saved = i < static_cast<int>(record.UpgradeState.size()) ? record.UpgradeState[i]
                                                                            : static_cast<int>(FindKinds::None);
        if (saved != static_cast<int>(FindKinds::None))
            cells[i] = {static_cast<FindKinds>(saved), false};
        else if (reset)
            cells[i] = {building_->upgrade->GetRequirements(building_->level, i), false};
        else
            cells[i] = {FindKinds::None, true};
    }
    UpdateView();
}

void BuildingUpgradeInventory::UpdateView() const {
    if (building_)
        if (IBuildingUpgradePage* page = building_->upgradeView.get()) page->UpdateView();
}
