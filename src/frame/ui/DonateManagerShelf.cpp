// The magic shelf's window, made from its template under the HUD's place for it and closed with
// the HUD shown again: the screen half of the donate manager, kept with the screens.
#include "frame/services/DonateManager.h"

#include "frame/base/PrefabLoader.h"
#include "frame/ui/DonateDialogMagicShop.h"
#include "frame/ui/Interface.h"
#include "frame/ui/ScreenManager.h"

DonateDialogMagicShop* DonateManager::GetDonateDialogMagicShop(eng::GameObject* parent) {
    if (donateDialogMagicShop && dialogObject_) return donateDialogMagicShop;
    eng::GameObject* o = PrefabLoader::GetPrefab(dialogPathMagicShop);
    DonateDialogMagicShop* shelf = o ? o->GetComponent<DonateDialogMagicShop>() : nullptr;
    if (!shelf) return nullptr;
    donateDialogMagicShop = shelf;
    dialogObject_ = o;
    shelf->Initialize();
    if (parent) o->SetParent(parent, false);
    o->SetLocalScale({1, 1, 1});
    o->SetLocalPosition({0, 0, 0});
    isActiveDialogMagicShop = true;
    return shelf;
}

void DonateManager::CloseDonateDialogMagicShop() {
    isActiveDialogMagicShop = false;
    if (dialogObject_) eng::Destroy(dialogObject_.get());
    dialogObject_ = nullptr;
    donateDialogMagicShop = nullptr;
    PrefabLoader::ClearMemory();
    if (auto* sm = ScreenManager::Instance; sm && sm->interfaceBlock) sm->interfaceBlock->UpdateVisibility();
}
