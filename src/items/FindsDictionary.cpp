/*
 * Builds the item tables in one pass and answers kind queries by scanning the rows.
 */
#include "items/FindsDictionary.h"

void FindsDictionary::Initialize(const FindsAssets& assets) {
    if (IsBuilt()) return;
    AddTypes();
    AddFinds(assets);
    AddFoods();
    AddInstruments();
    AddPotions();
    AddSeeds();
    AddWeapons();
    AddMods();
}

std::vector<FindKinds> FindsDictionary::GetFindKinds(FindTypes findType, int requLevel) const {
    std::vector<FindKinds> kinds;
    for (const auto& [kind, find] : mapFinds_) {
        if (find.type == FindTypes::NONE) continue;
        // NONE as the argument switches this filter off; rows of category NONE are already
        // skipped.
        if (findType != FindTypes::NONE && find.type != findType) continue;
        if (find.minLevel <= requLevel) kinds.push_back(kind);
    }
    return kinds;
}

std::vector<FindKinds> FindsDictionary::GetResourcesForInstrument(ActionTypes action) const {
    std::vector<FindKinds> kinds;
    for (const auto& [kind, find] : mapFinds_)
        if (find.action == action) kinds.push_back(kind);
    return kinds;
}

FindKinds FindsDictionary::GetInstrumentForAction(ActionTypes action) const {
    // The scan stops at the first match: for A::Attack that is Cudgel, ahead of the swords,
    // QuartzAxe and Mace.
    for (const auto& [kind, instrument] : mapFindsInstruments_)
        if (instrument.action == action) return kind;
    return FindKinds::None;
}
