/*
 * Draws a building's state on the village screen and in the dialogs. The views hold pointers to
 * the building and read its level, its troll and its on/off flag at each `UpdateView`, so a change
 * shows only after the next call. Pictures are chosen by level through one clamping lookup, which
 * the village figure and the dialogs' larger picture share.
 */
#include "village/screens/BuildingView.h"

#include "frame/ui/ScreenManager.h"
#include "units/ITroll.h"
#include "units/TrollWalker.h"
#include "village/Building.h"
#include "village/screens/VillageScreen.h"

const std::string& PictureForLevel(const std::vector<std::string>& pictures, int level) {
    // Static because a reference is returned: a plain local would be gone before the caller could
    // read it. The other return refers into `pictures`, which therefore has to outlive the use.
    static const std::string none;
    if (pictures.empty()) return none;
    const int last = static_cast<int>(pictures.size()) - 1;
    // Clamps the level to the list: with three pictures, level -1 gives index 0, level 1 gives
    // index 1 and level 7 gives index 2.
    return pictures[static_cast<size_t>(level < 0 ? 0 : level > last ? last : level)];
}

std::string UpgradeSpriteOf(const Building& building, int level) {
    const IBuildingView* view = building.buildingView.get();
    return view ? view->GetUpgradeSpriteByLevel(level) : std::string();
}

ITroll* TrollAtHomeView::Troll() const {
    return house && house->livingRoom ? house->livingRoom->GetTroll() : nullptr;
}

void TrollAtHomeView::UpdateView() {
    ITroll* troll = Troll();
    // Each link is tested before the next is followed, so a missing troll or walker simply counts
    // as not at home.
    const bool home = isOn && troll && troll->walker && troll->walker->IsAtVillage();
    if (!face) return;
    face->gameObject()->SetActive(home);
    // `home` is true only when `troll` is set, so it can be dereferenced here without another
    // test.
    if (home) face->SetPicture(troll->parameters.IsDead() ? faceDead : faceAlive);
}

void TrollAtHomeView::Switch(bool on) {
    isOn = on;
    UpdateView();
}

void BuildingView::Initialize() {
    if (attentionMarker && building) attentionMarker->Initialize(building);
    // The marker starts switched off, and `Switch` redraws, so a face left visible in the scene is
    // hidden at once.
    if (trollAtHomeView) trollAtHomeView->Switch(false);
}

void BuildingView::UpdateView() {
    if (!building) return;
    gameObject()->SetActive(building->isOn);
    if (mainImage) mainImage->SetPicture(GetSprite());
    if (trollAtHomeView) trollAtHomeView->UpdateView();
    if (attentionMarker) attentionMarker->Check();
}

void BuildingView::SwitchTrollAtHomeMarker(bool on) {
    if (trollAtHomeView) trollAtHomeView->Switch(on);
}

void BuildingView::SwitchAttentionMarker(bool on) {
    if (attentionMarker) attentionMarker->Switch(on);
}

std::string BuildingView::GetSprite() const { return GetSpriteByLevel(building ? building->level : 0); }
std::string BuildingView::GetUpgradeSprite() const { return GetUpgradeSpriteByLevel(building ? building->level : 0); }

void BuildingAnimationController::Initialize() {
    animations = gameObject()->GetComponentsInChildren<BuildingAnimation>(true);
}

bool BuildingAnimationController::IsTrollCondition(const BuildingAnimation& a) const {
    return !a.isNeedTrollAtHome || (building && building->IsTrollAtHome());
}

bool BuildingAnimationController::IsLevelCondition(const BuildingAnimation& a) const {
    const int level = building ? building->level : 0;
    // Both ends count: a range of 1 to 3 shows at levels 1, 2 and 3, and the default 0 to 0 at
    // level 0 alone.
    return a.minLevel <= level && level <= a.maxLevel;
}

void BuildingAnimationController::UpdateView() {
    for (BuildingAnimation* a : animations) a->gameObject()->SetActive(IsTrollCondition(*a) && IsLevelCondition(*a));
}

void BuildingTouch::OnTouch() {
    auto* sm = ScreenManager::Instance;
    if (!sm || !dialog || !sm->villageScreen) return;
    sm->OpenScreen(dialog, sm->villageScreen);
}

void BuildingImage::UpdateView() {
    if (imageChanger) imageChanger->Reset();
    if (imageMain && building) imageMain->SetPicture(UpgradeSpriteOf(*building, building->level));
}

// Call it once the level has changed, since the picture is looked up from the building's current
// level. With a changer, the callback is handed over to it; without one, the picture is swapped at
// once and the callback runs before this returns.
void BuildingImage::PlayUpgrade(std::function<void()> afterChange) {
    const std::string picture = building ? UpgradeSpriteOf(*building, building->level) : std::string();
    if (imageChanger) return imageChanger->Play(picture, std::move(afterChange));
    if (imageMain) imageMain->SetPicture(picture);
    if (afterChange) afterChange();
}
