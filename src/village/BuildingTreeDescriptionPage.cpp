/*
 * Lets the Tree grow by pearls. PlaceFind takes a pearl into a free cell, closes the cell and runs
 * FindHasBeenAdded, which raises the building's level and then brings the Vorlins, the header and
 * the message up to date. A cell only remembers whether it is blocked, and that is all the save
 * state holds.
 */
#include "village/BuildingTreeDescriptionPage.h"

#include "items/Find.h"
#include "localisation/LSM.h"
#include "units/TrollsManager.h"
#include "village/Building.h"
#include "village/IBuildingUpgradeHooks.h"
#include "village/IBuildingUpgradePage.h"
#include "frame/base/IHud.h"

namespace {
constexpr int kTreeCure = 5;
}

void BuildingTreeDescriptionPage::Initialize(Building* tree) {
    building_ = tree;
    Reset();
}

void BuildingTreeDescriptionPage::Reset() {
    cells.fill(UpgradeCell{});
    UpdateView();
}

bool BuildingTreeDescriptionPage::IsAvPlaceFind(int num, FindKinds kind) const {
    // A Tree at its top takes no pearl, whatever its cells say: the pearl would be lost.
    const bool grows = building_ && building_->upgrade && !building_->upgrade->IsMaxLevel();
    return grows && num >= 0 && num < kCells && !cells[num].isBlocked && kind == FindKinds::Pearl;
}

bool BuildingTreeDescriptionPage::PlaceFind(int num, Find& find) {
    if (!IsAvPlaceFind(num, find.kind)) return false;
    // The pearl is used up at once; the cell keeps no find, only its closed mark.
    find.TakeOutOfPlay();
    // Closed before the level rises, so that any re-marking of cells during the upgrade has the
    // last word.
    cells[num] = {FindKinds::None, true};
    UpdateView();
    FindHasBeenAdded();
    return true;
}

void BuildingTreeDescriptionPage::FindHasBeenAdded() {
    // building_ is not tested here: PlaceFind gets this far only after IsAvPlaceFind has found a
    // building that can still grow. The upgrade comes first because the later steps depend on the
    // new level.
    building_->Upgrade();
    if (IBuildingUpgradeAnimation* animation = upgradeAnimation.get()) animation->Play();
    // A Vorlin's maximum health counts the Tree's level.
    if (TrollsManager::Instance) TrollsManager::Instance->UpdateLevelParameters();
    // Comes after the level parameters are updated, so the healing can fill the raised maximum.
    CureVorlins();
    if (IBuildingInfoHeader* header = info.get()) header->PlayUpgradeLevel();
    CheckUpgradeMessage();
}

void BuildingTreeDescriptionPage::SetupActiveCells(int num) {
    // num counts the closed cells, not the open ones: with 1, cell 0 is blocked and the others
    // take pearls.
    for (int i = 0; i < kCells; ++i) cells[i] = {FindKinds::None, i < num};
    UpdateView();
}

std::vector<int> BuildingTreeDescriptionPage::GetUpgradeState() const {
    std::vector<int> state(kCells);
    // 1 stands for a free cell and 0 for a blocked one; Setup reads it the same way.
    for (int i = 0; i < kCells; ++i) state[i] = cells[i].isBlocked ? 0 : 1;
    return state;
}

void BuildingTreeDescriptionPage::Setup(const lSavedBuilding& record) {
    for (int i = 0; i < kCells; ++i) {
        // A missing entry or a value other than 1 leaves the cell blocked, so a short record never
        // opens extra cells.
        const bool free = i < static_cast<int>(record.UpgradeState.size()) && record.UpgradeState[i] == 1;
        cells[i] = {FindKinds::None, !free};
    }
    UpdateView();
}

void BuildingTreeDescriptionPage::CheckUpgradeMessage() {
    // One message for every level: its text is about the Vorlins' lives, the Tree's one gift.
    const int level = building_->level;
    if (level >= 1 && level <= 3)
        HudLink::OpenModalDialog(LSM::S(LocalStrings::MESSAGE_TreeUpgrade1Level_h),
                                 LSM::S(LocalStrings::MESSAGE_TreeUpgrade1Level_d), nullptr, true);
}

void BuildingTreeDescriptionPage::CureVorlins() {
    auto* trolls = TrollsManager::Instance;
    if (!trolls) return;
    // Each Vorlin is looked up separately, so one that is missing does not keep the others from
    // being healed.
    for (TrollTypes kind : {TrollTypes::FINDER, TrollTypes::WARRIOR, TrollTypes::SCOUT})
        if (ITroll* t = trolls->GetTroll(kind)) t->Cure(kTreeCure);
}

void BuildingTreeDescriptionPage::UpdateView() const {
    if (IBuildingUpgradePage* page = view.get()) page->UpdateView();
}
