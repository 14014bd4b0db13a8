/*
 * Opens and closes the shelf window and carries out the taking of a find. Initialize must run
 * before Show, as it fills the card that Show draws. Close fades out and then goes through Hide to
 * the manager.
 */
#include "frame/ui/DonateDialogMagicShop.h"

#include "frame/base/IHud.h"
#include "frame/flow/GameManager.h"
#include "frame/services/DonateManager.h"
#include "frame/services/SoundManager.h"
#include "frame/ui/ScreenManager.h"
#include "items/FindRecords.h"
#include "localisation/LSM.h"

void DonateDialogMagicShop::Initialize() {
    if (smoothlyShowControl) smoothlyShowControl->Initialize();
    if (localizator) localizator->LocalizeViews();
    if (find) find->Initialize();
}

void DonateDialogMagicShop::Show() {
    if (find) find->UpdateView();
    gameObject()->SetActive(true);
    if (smoothlyShowControl) smoothlyShowControl->Show();
}

void DonateDialogMagicShop::Close() {
    PlaySound(Sounds::ButtonClick);
    if (smoothlyShowControl)
        smoothlyShowControl->Hide([this] { Hide(); });
    else
        Hide();
}

void DonateDialogMagicShop::Hide() {
    gameObject()->SetActive(false);
    if (DonateManager::Instance) DonateManager::Instance->CloseDonateDialogMagicShop();
}

void DonateDialogMagicShop::Receive() {
    auto* sm = ScreenManager::Instance;
    Interface* hud = sm ? sm->interfaceBlock : nullptr;
    if (!find || !find->curFind || !hud || !DonateManager::Instance) return;
    // Checked before anything is recorded; otherwise a find could be marked as received with no
    // cell to hold it.
    if (!hud->cells.HasFreePlace()) {
        HudLink::OpenModalDialog(LSM::S(LocalStrings::MESSAGE_MagicShopNoFreePlace_h),
                                 LSM::S(LocalStrings::MESSAGE_MagicShopNoFreePlace_d), nullptr, true);
        return;
    }
    // The mark comes before find->Initialize, which filters by it, and both uses of curFind come
    // before that call replaces it.
    DonateManager::Instance->donatedFinds->OnReceive(find->curFind->shelfNumber);
    hud->cells.CreateFind(find->curFind->findKind);
    find->Initialize();
    find->UpdateView();
    // Saved last, so the mark and the filled cell go into the same save.
    if (GameManager::Instance) GameManager::Instance->Save();
}
