#include "frame/services/DonateManager.h"

#include "frame/base/PrefabLoader.h"
#include "frame/ui/DonateDialogMagicShop.h"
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

void DonateManager::Setup(const std::shared_ptr<lDonate>& saved) {
    if (saved) donatedFinds->Setup(*saved);
}

std::shared_ptr<lDonate> DonateManager::GetSaveStructure() {
    record_->MarkAllInactive();
    const auto& finds = donatedFinds->finds;
    for (size_t i = 0; i < finds.size() && i < record_->donatedFinds.size(); ++i)
        record_->donatedFinds[i].Setup(finds[i].isReceived, finds[i].donateVar);
    return record_;
}
