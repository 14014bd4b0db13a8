/*
 * Runs a building's upgrade page, from the finds its cells take to the cards that show the new
 * level. A cell that closes is copied into the building's upgradeInventory, which decides on the
 * upgrade; PlayUpgrade then starts the animation and the cards. The animation's
 * isNeedToFinishUpgrade flag marks a refill still owed, and CheckFinishUpgrade settles it halfway
 * through or on Stop. Initialize must come first, since the animation finds the page through the
 * building's upgradeView.
 */
#include "village/screens/BuildingUpgradeBlock.h"

#include <string>

#include "frame/services/SoundManager.h"
#include "frame/ui/SmoothlyShowControl.h"
#include "items/CellControllerUpgrade.h"
#include "localisation/LSM.h"
#include "units/ITroll.h"
#include "units/TrollsManager.h"
#include "village/Building.h"
#include "village/screens/BuildingInfo.h"
#include "village/screens/BuildingParameterView.h"
#include "village/screens/BuildingScreenDialog.h"
#include "village/screens/BuildingView.h"
#include "village/screens/VorlinFaces.h"

void LivingHouseUpgradeLevelBonus::Setup(Building* building, int level) {
    if (!building || !building->livingRoom || !TrollsManager::Instance) return;
    const TrollTypes kind = building->livingRoom->trollKind;
    const sTrollSettings& row = TrollsManager::Instance->GetTrollSettings(kind);
    if (imageChanger) imageChanger->Reset();
    if (trollImage) trollImage->SetPicture(VorlinFace(kind, false));
    // A stat is marked where the kind table grew from the level below.
    auto stat = [level](BuildingParameterView* view, auto value) {
        // The level check comes first so that level 0 never asks for level -1. An attack of 3 at
        // level 1 and 4 at level 2 is marked on the level 2 card; an equal value is not.
        if (view) view->Setup(value(level), level >= 1 && value(level) > value(level - 1), false, 0);
    };
    stat(attack, [&row](int l) { return row.GetAttack(l); });
    stat(health, [&row](int l) { return row.GetHealth(l); });
    stat(defence, [&row](int l) { return row.GetDefence(l); });
    stat(power, [&row](int l) { return row.GetPower(l); });
}

void LivingHouseUpgradeLevelBonus::PlayUpgrade(Building* building, int /*level*/) {
    if (!building || !building->livingRoom) return;
    const std::string face = VorlinFace(building->livingRoom->trollKind, false);
    // The changer animates to the new face when there is one; otherwise the picture is replaced at
    // once.
    if (imageChanger) imageChanger->Play(face, nullptr);
    else if (trollImage) trollImage->SetPicture(face);
}

void BuildingWallBonusView::Setup(Building* /*building*/, int level) {
    if (textDefence) textDefence->SetText(std::to_string(level));
}

void BuildingUpgradeCurrentLevelView::Setup(Building* building, int level) {
    SetupBuildingImage(building, level);
    SetupGLevel(level);
    SetupBonus(building, level);
}

void BuildingUpgradeCurrentLevelView::SetupBuildingImage(Building* building, int level) {
    // Resets the changer before the picture is set, so the card starts from a still image rather
    // than an earlier change.
    if (imageChanger) imageChanger->Reset();
    if (buildingImage && building) buildingImage->SetPicture(UpgradeSpriteOf(*building, level));
}

void BuildingUpgradeCurrentLevelView::SetupGLevel(int level) {
    if (gLevel) gLevel->Setup(level);
}

void BuildingUpgradeCurrentLevelView::SetupBonus(Building* building, int level) {
    if (bonus) bonus->Setup(building, level);
}

void BuildingUpgradeCurrentLevelView::PlayUpgrade(Building* building, int level) {
    if (!building) return;
    const std::string picture = UpgradeSpriteOf(*building, level);
    if (imageChanger) imageChanger->Play(picture, nullptr);
    else if (buildingImage) buildingImage->SetPicture(picture);
    if (gLevel) gLevel->PlayUpgrade(level);
    if (bonus) {
        // Setup comes first because it brings the bonus's numbers to the new level; a house's
        // PlayUpgrade changes only the face.
        bonus->Setup(building, level);
        bonus->PlayUpgrade(building, level);
    }
}

void BuildingUpgradeCells::FindHasBeenAdded() {
    if (!block || !block->building) return;
    // A cell closes when it consumed its find; the model hears which.
    auto& model = block->building->upgradeInventory.cells;
    // Only cells closed on the page but still open in the model are copied, so finds counted
    // earlier are left alone. The block is told after the loop, when the model is up to date.
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i] && cells[i]->state == CellStates::BLOCKED && !model[i].isBlocked) model[i] = {FindKinds::None, true};
    block->FindHasBeenAdded();
}

void BuildingUpgradeAnimation::Play() {
    isMove = true;
    if (SoundManager::Instance) SoundManager::Instance->Play(Sounds::BuildingUpgrade, 0.2f);
    // A repeated Play drops the running timer and starts again from zero.
    StopRoutine("Playing");
    isNeedToFinishUpgrade = true;
    // An inactive component can't run the timer, so Stop settles the refill immediately.
    if (IsActiveAndEnabled()) StartRoutine("Playing", Playing());
    else Stop();
}

// With durationMax at 1.5 the refill comes after 0.75 seconds and isMove falls after 1.5. The
// second check does nothing if the first already settled the refill.
eng::Routine BuildingUpgradeAnimation::Playing() {
    co_await eng::Wait(durationMax * 0.5);
    CheckFinishUpgrade();
    co_await eng::Wait(durationMax * 0.5);
    isMove = false;
    CheckFinishUpgrade();
}

void BuildingUpgradeAnimation::Stop() {
    isMove = false;
    CheckFinishUpgrade();
    StopRoutine("Playing");
}

void BuildingUpgradeAnimation::CheckFinishUpgrade() {
    if (!isNeedToFinishUpgrade) return;
    // Lowered before the calls below, so a Stop reached from them, for instance by closing the
    // page, can't finish the same upgrade twice.
    isNeedToFinishUpgrade = false;
    if (!building) return;
    if (IBuildingUpgradePage* page = building->upgradeView.get()) {
        // Only this kind of page may send the dialog back to its main page; the Tree's pearl page
        // also goes through here and just updates.
        if (auto* block = dynamic_cast<BuildingUpgradeBlock*>(page)) block->FinishUpgradeAnimation();
        page->UpdateView();
        building->upgradeInventory.FinishUpgrade();
    }
}

void BuildingUpgradeBlock::Initialize(Building* b) {
    building = b;
    if (!b) return;
    // From here on the building's animation reaches this page; a later Initialize by another page
    // for the same building replaces it.
    b->upgradeView = eng::Handle<IBuildingUpgradePage>(this);
    if (upgradeAnimation) upgradeAnimation->Initialize(b);
    if (inventory) {
        inventory->block = this;
        for (CellControllerUpgrade* cell : inventory->cells) {
            if (!cell) continue;
            cell->upgradeBlock = eng::Handle<ICellUpgradeOwner>(inventory);
            cell->Initialize();
            // Cells are emptied before DrawCells at the end sets their requirement and state from
            // the model.
            cell->DestroyFind();
        }
    }
    if (smoothlyShowControlPage1) smoothlyShowControlPage1->Initialize();
    if (smoothlyShowControlPage2) smoothlyShowControlPage2->Initialize();
    DrawCells();
}

void BuildingUpgradeBlock::Show() {
    gameObject()->SetActive(true);
    // The page is made active before the model is asked about an upgrade left over, since an
    // animation beneath an inactive page couldn't run.
    CheckUnandedUpdate();
}

void BuildingUpgradeBlock::Close() {
    gameObject()->SetActive(false);
    // Stop also settles a refill still owed, so leaving in the middle of the animation doesn't
    // lose it.
    if (upgradeAnimation) upgradeAnimation->Stop();
}

bool BuildingUpgradeBlock::IsNextStepGated() const {
    return building && building->upgrade && !building->upgrade->IsAvNextLevel();
}

void BuildingUpgradeBlock::UpdateView() {
    DrawCells();
    if (!building || !building->upgrade) return;
    if (building->upgrade->IsMaxLevel()) {
        // While the animation moves, the single page is left to Show1PagesSlowly, whose fade an
        // immediate switch would cut short. Without a max page nothing changes here.
        if (!isShowMaxPage || (upgradeAnimation && upgradeAnimation->isMove)) return;
        Show1Pages();
        return;
    }
    // Two cards are shown when the next step is open or the dialog has no single page; a gated
    // step otherwise gets the single page with its message.
    if (!isShowMaxPage || !IsNextStepGated()) Show2Pages();
    else Show1Pages();
}

void BuildingUpgradeBlock::DrawCells() {
    if (!inventory || !building) return;
    for (size_t i = 0; i < inventory->cells.size(); ++i) {
        CellControllerUpgrade* cell = inventory->cells[i];
        if (!cell) continue;
        // The same index is used on both sides, so page cell i must stay paired with model cell i.
        const UpgradeCell& model = building->upgradeInventory.cells[i];
        cell->SetRequirementFind(model.requFind);
        cell->SetState(model.isBlocked ? CellStates::BLOCKED : CellStates::FREE);
    }
}

void BuildingUpgradeBlock::Show1Pages() {
    if (curLevelView1Pages) curLevelView1Pages->Setup(building, building->level);
    if (pages1) pages1->SetActive(true);
    if (pages2) pages2->SetActive(false);
    Update1PageTextBlock();
}

void BuildingUpgradeBlock::Update1PageTextBlock() {
    if (!upgradeText || !building || !building->upgrade) return;
    // The single page serves two cases, the last level reached and a next level still blocked, and
    // only this text tells them apart.
    upgradeText->SetText(LSM::S(building->upgrade->IsMaxLevel() ? LocalStrings::LABEL_Wall_IsMaxLevel
                                                                 : LocalStrings::MESSAGE_NextBuildingLevelBlocked_d));
}

void BuildingUpgradeBlock::Show2Pages() {
    if (isShowMaxPage) {
        if (pages1) pages1->SetActive(false);
        if (pages2) pages2->SetActive(true);
    }
    if (curLevelView) curLevelView->Setup(building, building->level);
    // At level 2 the cards show 2 and 3. UpdateView comes here only below the maximum, so the next
    // level exists.
    if (nextLevelView) nextLevelView->Setup(building, building->level + 1);
}

void BuildingUpgradeBlock::Show1PagesSlowly() {
    Update1PageTextBlock();
    if (pages1) pages1->SetActive(true);
    if (smoothlyShowControlPage1) smoothlyShowControlPage1->Show();
    eng::GameObject* second = pages2;
    if (smoothlyShowControlPage2 && second) {
        // The callback can run after the fade, when the page may already be destroyed; the handle
        // lets it check, where a raw pointer would dangle.
        eng::Handle<eng::GameObject> alive(second);
        smoothlyShowControlPage2->Hide([alive] {
            if (alive) alive->SetActive(false);
        });
    } else if (second) {
        second->SetActive(false);
    }
}

void BuildingUpgradeBlock::OnBuildingOpening() {
    // Full cells are handed over before the redraw, so the cells drawn below reflect the result.
    if (building && building->upgradeInventory.IsCellsFull()) FindHasBeenAdded();
    if (smoothlyShowControlPage1) smoothlyShowControlPage1->Reset();
    if (smoothlyShowControlPage2) smoothlyShowControlPage2->Reset();
    DrawCells();
}

void BuildingUpgradeBlock::CheckUnandedUpdate() {
    if (building) building->upgradeInventory.CheckUnandedUpdate();
}

void BuildingUpgradeBlock::FindHasBeenAdded() {
    // The model upgrades only when no upgrade is waiting for its refill: three finds, one level.
    if (building) building->upgradeInventory.FindHasBeenAdded();
}

bool BuildingUpgradeBlock::PlayUpgrade() {
    if (!building || !building->upgrade) return false;
    if (upgradeAnimation) upgradeAnimation->Play();
    if (info) info->PlayUpgradeLevel();
    if (dialog) dialog->UpdateViewAfterUpgrade();
    // The cards play towards the building's level as it stands now: at level 2 the current card
    // goes to 2 and the next to 3.
    const int level = building->level;
    if (!building->upgrade->IsMaxLevel()) {
        if (curLevelView) curLevelView->PlayUpgrade(building, level);
        if (nextLevelView) nextLevelView->PlayUpgrade(building, level + 1);
    } else if (isShowMaxPage) {
        if (curLevelView1Pages) {
            // This page may not have been set up for the level yet, so it is prepared before it
            // plays and fades in.
            curLevelView1Pages->Setup(building, level);
            curLevelView1Pages->PlayUpgrade(building, level);
        }
        if (curLevelView) curLevelView->PlayUpgrade(building, level);
        Show1PagesSlowly();
    }
    // Without an animation nothing would refill the cells later: the model does it now.
    return upgradeAnimation != nullptr && upgradeAnimation->isNeedToFinishUpgrade;
}

void BuildingUpgradeBlock::FinishUpgradeAnimation() {
    // A dialog without a single page can't show the blocked message, so a gated next step takes
    // the player back to its main page.
    if (!isShowMaxPage && IsNextStepGated() && dialog) dialog->OpenMainPage();
}

void BuildingUpgradeBlock::SetupUpgradeCells() {
    if (building) building->SetupUpgradeCells();
}
