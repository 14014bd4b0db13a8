/*
 * Builds portrait names from speaker and mood and looks them up by the same two indexes, both
 * through the header's Table.
 */
#include "campaign/SceneDialogAssets.h"

namespace {

// The order must match the rows of Table, since FillFrom uses one index for both.
constexpr const char* kSpeakerNames[kSceneDialogPartyKindsCount] = {
    "Finder", "Warrior", "Scout", "Wizard", "Princess", "Trader", "Winterella", "PeasantMale", "PeasantFemale",
    "WizardEvil", "WinterellaDead"};
constexpr const char* kMoodNames[kSceneDialogEmotionsCount] = {"Normal", "Sadness", "Fear", "Joy", "Anger"};

}  // namespace

const std::string* SceneDialogAssets::GetPartySprite(SceneDialogPartyKinds kind, SceneDialogEmotions emotion) const {
    const int k = static_cast<int>(kind);
    const int e = static_cast<int>(emotion);
    if (k < 0 || k >= kSceneDialogPartyKindsCount || e < 0 || e >= kSceneDialogEmotionsCount) return nullptr;
    // Table returns a temporary, but the pointer taken from it leads to a field of this object and
    // lasts as long as the object does.
    return Table(*this)[k][e];
}

void SceneDialogAssets::FillFrom(const std::string& folder) {
    auto table = Table(*this);
    for (int k = 0; k < kSceneDialogPartyKindsCount; ++k)
        for (int e = 0; e < kSceneDialogEmotionsCount; ++e) *table[k][e] = folder + kSpeakerNames[k] + "/" + kMoodNames[e];
}
