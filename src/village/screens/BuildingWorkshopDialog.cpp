/*
 * Switches the workshop's dialog between its craft page and its upgrade block, under a shared
 * header. `Open` picks one of them from the building's state, refreshes everything and then runs
 * the common opening. Showing one page closes the other, and leaving the craft page abandons a
 * craft that is still running.
 */
#include "village/screens/BuildingWorkshopDialog.h"

#include "campaign/LevelManager.h"
#include "frame/base/IHud.h"
#include "frame/services/SoundManager.h"
#include "frame/ui/ScreenManager.h"
#include "items/screens/BookOfRecipesDialog.h"
#include "localisation/LSM.h"
#include "village/Building.h"
#include "village/screens/BuildingInfo.h"
#include "village/screens/BuildingUpgradeBlock.h"
#include "village/screens/BuildingWorkshopCraftTable.h"

void BuildingWorkshopDialog::Initialize() {
    if (info) info->Initialize(building);
    if (craftPage) craftPage->Initialize(building);
    if (upgradeBlock) upgradeBlock->Initialize(building);
}

void BuildingWorkshopDialog::Open(DialogScreen* from) {
    PlaySound(Sounds::WorkshopOpen);
    if (building) building->SwitchAttention(false);
    gameObject()->SetActive(true);
    dialogFrom = from;
    // A workshop without a functional upgrade has no use for the craft page, so the dialog opens
    // on the upgrade block instead. A missing building or upgrade takes the same path.
    if (building && building->upgrade && building->upgrade->IsFunctional())
        ShowCraft();
    else
        ShowUpgrade();
    UpdateView();
    OnOpen(building);
    if (commonDialogBG) commonDialogBG->Switch(true);
}

// The header is refreshed before its upgrade part is closed, and the upgrade block goes last, once
// the craft page is up.
void BuildingWorkshopDialog::ShowCraft() {
    if (info) info->UpdateView();
    if (craftPage) craftPage->Show();
    if (info) info->CloseUpgrade();
    if (upgradeBlock) upgradeBlock->Close();
}

void BuildingWorkshopDialog::ShowUpgrade() {
    if (info) info->UpdateView();
    // Closing the craft page also stops its animation, so switching here before the result is made
    // leaves the components in their cells.
    if (craftPage) craftPage->Close();
    if (info) info->ShowUpgrade();
    if (upgradeBlock) {
        // Brought up to date before it appears, since the level may have changed while it was
        // closed.
        upgradeBlock->UpdateView();
        upgradeBlock->Show();
    }
}

void BuildingWorkshopDialog::UpdateView() {
    if (info) info->UpdateView();
    if (craftPage) craftPage->UpdateView();
    if (upgradeBlock) upgradeBlock->UpdateView();
}

void BuildingWorkshopDialog::CloseToVillage() {
    if (upgradeBlock) upgradeBlock->Close();
    if (craftPage) craftPage->Close();
    BuildingScreenDialog::CloseToVillage();
}

void BuildingWorkshopDialog::Close() {
    // Done before the base class closes the dialog, so no craft goes on behind a closed screen.
    if (craftPage) craftPage->Close();
    BuildingScreenDialog::Close();
}

void BuildingWorkshopDialog::OpenBookOfRecipes() {
    auto* sm = ScreenManager::Instance;
    // Asked afresh at each tap, with the same test that sets up the book button in the table's
    // `UpdateView`.
    if (LevelManager::Instance && LevelManager::Instance->IsAvBookOfRecipes()) {
        PlaySound(Sounds::BookOpen);
        // The book opens with this dialog passed as the screen it was opened from.
        if (sm && sm->bookOfRecipes) sm->OpenScreen(sm->bookOfRecipes, this);
        return;
    }
    // Without the book, the tap still gets an answer: a click and a message saying it is
    // unavailable.
    PlaySound(Sounds::ButtonClick);
    HudLink::OpenModalDialog(LSM::S(LocalStrings::MESSAGE_BookUnavailable_h), LSM::S(LocalStrings::MESSAGE_BookUnavailable_d),
                             nullptr, false);
}
