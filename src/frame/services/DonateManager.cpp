/*
 * Carries the shelf's marks to and from one reused save record.
 */
#include "frame/services/DonateManager.h"

#include "frame/base/PrefabLoader.h"

void DonateManager::Setup(const std::shared_ptr<lDonate>& saved) {
    if (saved) donatedFinds->Setup(*saved);
}

std::shared_ptr<lDonate> DonateManager::GetSaveStructure() {
    // Without this, slots past the current marks could stay active from an earlier save.
    record_->MarkAllInactive();
    const auto& finds = donatedFinds->finds;
    for (size_t i = 0; i < finds.size() && i < record_->donatedFinds.size(); ++i)
        record_->donatedFinds[i].Setup(finds[i].isReceived, finds[i].donateVar);
    return record_;
}
