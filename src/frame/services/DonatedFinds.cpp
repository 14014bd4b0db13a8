/*
 * Keeps one mark per shelf number in a small list searched from the front. OnReceive and Setup
 * both look for an existing mark before adding one, which keeps the numbers unique.
 */
#include "frame/services/DonatedFinds.h"

#include <algorithm>
#include <string>

#include "engine/log.h"

bool DonatedFinds::IsReceived(int donateVar) const {
    for (const DonatedFind& f : finds)
        if (f.donateVar == donateVar) return f.isReceived;
    return false;
}

void DonatedFinds::OnReceive(int donateVar) {
    for (DonatedFind& f : finds)
        if (f.donateVar == donateVar) {
            f.isReceived = true;
            return;
        }
    finds.emplace_back(donateVar, true);
}

void DonatedFinds::ResetReceivedState() {
    for (DonatedFind& f : finds) f.isReceived = false;
}

void DonatedFinds::Setup(const lDonate& saved) {
    // Numbers already taken from this record. When two active slots carry the same number, the
    // first decides and the second is only logged.
    std::vector<int> read;
    for (size_t i = 0; i < saved.donatedFinds.size(); ++i) {
        const lDonatedFind& slot = saved.donatedFinds[i];
        if (!slot.isActive) continue;
        const std::string where = "magic shelf entry " + std::to_string(i);
        if (slot.donateVar < lDonate::kFirstShelfNumber || slot.donateVar > lDonate::kLastShelfNumber) {
            eng::Log::Warning(where + " names no special find (" + std::to_string(slot.donateVar) + "); skipped");
            continue;
        }
        if (std::find(read.begin(), read.end(), slot.donateVar) != read.end()) {
            eng::Log::Warning(where + " repeats shelf number " + std::to_string(slot.donateVar) + "; skipped");
            continue;
        }
        read.push_back(slot.donateVar);
        bool known = std::any_of(finds.begin(), finds.end(), [&](const DonatedFind& f) { return f.donateVar == slot.donateVar; });
        // An untaken find gets its mark too, so new marks follow the order of the slots; OnReceive
        // then only has to flip it.
        if (!known) finds.emplace_back(slot.donateVar, false);
        if (slot.isReceived) OnReceive(slot.donateVar);
    }
}
