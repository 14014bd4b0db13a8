/*
 * Forms a kind's picture name from the folder and the kind name.
 */
#include "items/FindsAssets.h"

std::string FindsAssets::GetSprite(FindKinds kind) const {
    if (kind == FindKinds::None) return {};
    std::string_view name = FindKindName(kind);
    if (name.empty()) return {};
    return std::string(kFolder) + std::string(name);
}
