#pragma once
// The magic shelf's record of which special finds were taken in this game. Until the shelf is
// built this keeps the taken marks (shelf numbers) only.
#include <memory>
#include <vector>

#include "frame/base/IManager.h"
#include "save/lDonate.h"

class DonatedFinds {
public:
    struct Taken {
        int donateVar;  // the special find's shelf number
        bool isReceived;
    };
    std::vector<Taken> taken;
    // A new game: no special find taken yet.
    void ResetReceivedState() { taken.clear(); }
};

class DonateManager : public ManagerInstance<DonateManager> {
public:
    void Initialize() override {
        BecomeInstance();
        donatedFinds = std::make_unique<DonatedFinds>();
        isloaded = true;
    }
    void Setup(const std::shared_ptr<lDonate>& saved);
    std::shared_ptr<lDonate> GetSaveStructure();

    std::unique_ptr<DonatedFinds> donatedFinds = std::make_unique<DonatedFinds>();

private:
    std::shared_ptr<lDonate> record_ = std::make_shared<lDonate>();
};
