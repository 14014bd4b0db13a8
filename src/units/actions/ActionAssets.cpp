/*
 * Builds the fixed list of slot names once and fills each component's table from it, every slot
 * starting with its own name as its picture. Lookups fall back to `None`.
 */
#include "units/actions/ActionAssets.h"

namespace {
// The drawn actions, each with its three pictures.
constexpr std::array<std::string_view, 21> kDrawn = {
    "Hack", "Fish",  "Attack", "Go",   "Hand",     "Torch",    "Mine",     "Research", "BlindResearch", "Mate", "Hill",
    "RemWeb", "Tame", "Bow",   "Talk", "Exchange", "Bomb",     "Fireball", "Trap",     "Terramorph",    "UnTorch",
};

std::array<std::string_view, ActionAssets::kSlotsCount> BuildNames() {
    // The returned views point into these strings, so the storage must outlive the call; that is
    // why it is static.
    static std::array<std::string, ActionAssets::kSlotsCount> storage;
    std::array<std::string_view, ActionAssets::kSlotsCount> names{};
    int i = 0;
    for (std::string_view d : kDrawn)
        for (std::string_view suffix : {"", "Off", "Block"}) {
            // Each action takes three places in a row: Hack fills 0 to 2, Fish 3 to 5. The 21
            // actions end at 62, which leaves 63 for `None`.
            storage[i] = std::string(d) + std::string(suffix);
            names[i] = storage[i];
            ++i;
        }
    storage[i] = "None";
    names[i] = storage[i];
    return names;
}
}  // namespace

const std::array<std::string_view, ActionAssets::kSlotsCount>& ActionAssets::SlotNames() {
    static const std::array<std::string_view, kSlotsCount> names = BuildNames();
    return names;
}

ActionAssets::ActionAssets() {
    for (std::string_view slot : SlotNames()) sprites_.emplace(std::string(slot), std::string(slot));
}

const std::string& ActionAssets::GetSprite(std::string_view slot) const {
    auto it = sprites_.find(std::string(slot));
    // `at` throws for a missing key, so `None` must stay among the slot names.
    return it != sprites_.end() ? it->second : sprites_.at("None");
}
