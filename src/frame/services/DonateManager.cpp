#include "frame/services/DonateManager.h"

void DonateManager::Setup(const std::shared_ptr<lDonate>& saved) {
    if (!saved) return;
    donatedFinds->taken.clear();
    for (const lDonatedFind& f : saved->donatedFinds)
        if (f.isActive) donatedFinds->taken.push_back({f.donateVar, f.isReceived});
}

std::shared_ptr<lDonate> DonateManager::GetSaveStructure() {
    record_->MarkAllInactive();
    const auto& taken = donatedFinds->taken;
    for (size_t i = 0; i < taken.size() && i < record_->donatedFinds.size(); ++i) {
        record_->donatedFinds[i].Setup(taken[i].isReceived, taken[i].donateVar);
    }
    return record_;
}
