/*
 * Keeps the Princess's wishes as a list whose last entry is the current one, and copies it to and
 * from the save record.
 */
#include "village/BuildingPrincessRoom.h"

#include "frame/base/ICurrentLevel.h"

void BuildingPrincessRoom::Initialize(Building* owner) {
    IBuildingRoom::Initialize(owner);
    wishes.clear();
}

FindKinds BuildingPrincessRoom::GetCurWish() const {
    // Only the last wish counts: once it is satisfied the answer is None, even if an older one is
    // still open.
    if (wishes.empty() || wishes.back().isSatisfied) return FindKinds::None;
    return wishes.back().findKind;
}

bool BuildingPrincessRoom::IsWish(FindKinds find) const { return GetWish(find) != nullptr; }

const PrincessWish* BuildingPrincessRoom::GetWish(FindKinds find) const {
    // Searches from the oldest, so of two wishes for the same find the older one comes back. The
    // pointer leads into the vector and may dangle after AddWish, Initialize or Setup.
    for (const PrincessWish& w : wishes)
        if (w.findKind == find) return &w;
    return nullptr;
}

void BuildingPrincessRoom::SatisfyWish() {
    if (!wishes.empty()) wishes.back().Satisfy();
    CurrentLevel::Report(LevelTargetActions::WishIsSaticfied);
}

const lPrincess& BuildingPrincessRoom::GetSaveStructure() {
    record_.Setup(isPrincessAtHome, wishes);
    return record_;
}

void BuildingPrincessRoom::Setup(const lPrincess& record) {
    isPrincessAtHome = record.isAtHome;
    wishes.clear();
    // Unused slots are skipped, so the list holds only real wishes, in slot order.
    for (const lPrincessWish& slot : record.wishes)
        if (slot.isActive) wishes.emplace_back(static_cast<FindKinds>(slot.wish), slot.isSatisfied);
}
