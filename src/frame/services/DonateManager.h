#pragma once
// The magic shelf: eight special finds, each to be taken once per game into the HUD's cells.
// Owns the taken marks, makes and destroys the shelf window, and fills the shelf's saved record.
#include <memory>
#include <string>

#include "engine/handle.h"
#include "engine/object.h"
#include "frame/base/IManager.h"
#include "frame/services/DonatedFinds.h"
#include "save/lDonate.h"

class DonateDialogMagicShop;

inline constexpr const char* kDonateDialogTemplate = "UI/DonateDialogMagicShop";

class DonateManager : public ManagerInstance<DonateManager> {
public:
    void Initialize() override {
        BecomeInstance();
        donatedFinds = std::make_unique<DonatedFinds>();
        isloaded = true;
    }
    // The shelf is open on every level.
    bool IsAvMagicShop() const { return true; }
    // The open window, or a new one made under `parent`.
    // The shelf's window and its close are the screens' (frame/ui/DonateManagerShelf.cpp).
    DonateDialogMagicShop* GetDonateDialogMagicShop(eng::GameObject* parent);
    void CloseDonateDialogMagicShop();
    void Setup(const std::shared_ptr<lDonate>& saved);
    // The 20 slots refilled from the marks, in their order.
    std::shared_ptr<lDonate> GetSaveStructure();

    std::string dialogPathMagicShop = kDonateDialogTemplate;
    DonateDialogMagicShop* donateDialogMagicShop = nullptr;
    std::unique_ptr<DonatedFinds> donatedFinds = std::make_unique<DonatedFinds>();
    bool isActiveDialogMagicShop = false;

private:
    // The window's object: a window destroyed with its place is no longer handed out.
    eng::Handle<eng::GameObject> dialogObject_;
    std::shared_ptr<lDonate> record_ = std::make_shared<lDonate>();
};
