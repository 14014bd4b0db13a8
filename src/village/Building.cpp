/*
 * Holds a building's level and switches, and passes each change on to its rooms, its upgrade and
 * its two views. Level changes meet in SetLevel, whether they come from an upgrade, a downgrade or
 * a load. Initialize clears the state and links the parts to the building, and has to run before
 * Setup restores a saved one.
 */
#include "village/Building.h"

#include "frame/base/ICurrentLevel.h"
#include "localisation/LSM.h"

// Rooms the building does not have are skipped, so callers need no null checks.
template <class Fn>
void Building::ForEachRoom(Fn fn) {
    // The order rooms react in: living, market, workshop, farm, princess.
    if (livingRoom) fn(*livingRoom);
    if (marketRoom) fn(*marketRoom);
    if (workshopRoom) fn(*workshopRoom);
    if (farmRoom) fn(*farmRoom);
    if (princessRoom) fn(*princessRoom);
}

void Building::Initialize() {
    // A load or a new game's set-up follows; a failed load must leave nothing of its file here.
    level = 0;
    isOn = false;
    isAttention = false;
    isLearnOpened = false;
    isTrollAtHomeMarker = false;
    if (upgrade) upgrade->Initialize(this);
    ForEachRoom([this](IBuildingRoom& room) { room.Initialize(this); });
    upgradeInventory.Initialize(this);
    if (IBuildingView* view = buildingView.get()) view->Initialize();
    if (IBuildingView* decorations = animationController.get()) decorations->Initialize();
}

std::string Building::GetName() const { return LSM::S(nameLS); }
std::string Building::Description() const { return LSM::S(descriptionLS); }

void Building::SetLevel(int value) {
    // Stored first, because the rooms and views react to the new level. The value is not clamped
    // here; callers keep it in range.
    level = value;
    ForEachRoom([](IBuildingRoom& room) { room.ProcessLevelChange(); });
    UpdateView();
    if (upgrade) upgrade->ResetAfterUpgrade();
}

void Building::Upgrade() {
    // At the top level nothing happens and nothing is reported. A building without an upgrade
    // object has no upper limit here.
    if (upgrade && upgrade->IsMaxLevel()) return;
    SetLevel(level + 1);
    CurrentLevel::Report(LevelTargetActions::BuildingCompleted);
}

void Building::Downgrade() {
    // At level 0 it stays 0, yet the rooms, views and upgrade still go through the whole change.
    // The cells are set up afterwards, once the upgrade has been reset for the new level.
    SetLevel(level > 0 ? level - 1 : 0);
    SetupUpgradeCells();
}

void Building::SetupUpgradeCells() { upgradeInventory.SetupUpgradeCells(); }

void Building::UpdateView() {
    if (IBuildingView* view = buildingView.get()) view->UpdateView();
    if (IBuildingView* decorations = animationController.get()) decorations->UpdateView();
}

// News on the farm counts as attention too, but only the building's own flag goes into the save.
bool Building::IsAttention() const { return isAttention || (farmRoom && farmRoom->IsNews()); }

void Building::SwitchAttention(bool on) {
    isAttention = on;
    UpdateView();
}

void Building::SwitchOn(bool on) {
    isOn = on;
    UpdateView();
}

void Building::SwitchTrollAtHomeMarker(bool on) {
    isTrollAtHomeMarker = on;
    if (IBuildingView* view = buildingView.get()) view->SwitchTrollAtHomeMarker(on);
}

void Building::Reset() {
    ForEachRoom([](IBuildingRoom& room) { room.Reset(); });
}

bool Building::IsTrollAtHome() const { return livingRoom && livingRoom->IsTrollAtHome(); }

const lSavedBuilding& Building::GetSaveStructure() {
    // A figure without a marker has it off; with no figure at all the switch is kept as it is.
    const IBuildingView* view = buildingView.get();
    const bool marker = isTrollAtHomeMarker && (!view || view->HasTrollAtHomeMarker());
    const std::vector<int> state =
        upgrade ? upgrade->GetUpgradeState() : std::vector<int>(lSavedBuilding::kUpgradeCells, 0);
    // The same record is refilled on each call and returned by reference, so a caller that wants
    // to keep an earlier state has to copy it.
    record.Setup(level, isOn, isAttention, marker, isLearnOpened, state);
    return record;
}

void Building::Setup(const lSavedBuilding& saved) {
    isLearnOpened = saved.isLearnOpened;
    isOn = saved.isAvailable;
    isAttention = saved.isAttention;
    SwitchTrollAtHomeMarker(saved.isAvTrollAtHomeMarker);
    // Follows the switches, since it redraws the views from them. The upgrade's saved state is put
    // in last, because SetLevel calls ResetAfterUpgrade and would otherwise do so on top of it.
    SetLevel(saved.level);
    if (upgrade) upgrade->Setup(saved);
}
