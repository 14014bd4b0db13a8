#include "units/TrollsManager.h"

#include "engine/log.h"

namespace {
lTroll BaseTroll(TrollTypes type) {
    lTroll t;
    t.trollType = static_cast<int>(type);
    t.inventory.assign(lTroll::BagCellsOf(type), static_cast<int>(FindKinds::None));
    return t;
}
}  // namespace

void TrollsManager::Initialize() {
    BecomeInstance();
    SetupBaseTrolls();
    isloaded = true;
}

void TrollsManager::SetupBaseTrolls() {
    record_->finder = BaseTroll(TrollTypes::FINDER);
    record_->warrior = BaseTroll(TrollTypes::WARRIOR);
    record_->scout = BaseTroll(TrollTypes::SCOUT);
    record_->princess = BaseTroll(TrollTypes::PRINCESS);
}

void TrollsManager::Setup(const lTrolls& trolls) {
    SetupBaseTrolls();
    *record_ = trolls;
}

void TrollsManager::ProcessResurrection() {
    // No Vorlin dies yet; the log marks the week's wrap.
    eng::Log::Debug("the weekly resurrection");
}
