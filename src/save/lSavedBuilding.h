/*
 * Holds one building's progress as a plain record. Setup replaces every value, and Describe lists
 * the same values for a visitor, the first four as attributes and the rest as elements.
 */
#pragma once
// The saved state of one village building.
#include <vector>

struct lSavedBuilding {
    static constexpr int kUpgradeCells = 3;

    int level = 0;
    bool isAvailable = false;
    bool isAttention = false;
    bool isAvTrollAtHomeMarker = false;
    bool isLearnOpened = false;
    std::vector<int> UpgradeState = std::vector<int>(kUpgradeCells, 0);  // the three upgrade cells

    void Setup(int level_, bool isAvailable_, bool isAttention_, bool isAvTrollAtHomeMarker_,
               bool isLearnOpened_, const std::vector<int>& upgradeState_) {
        level = level_;
        isAvailable = isAvailable_;
        isAttention = isAttention_;
        isAvTrollAtHomeMarker = isAvTrollAtHomeMarker_;
        isLearnOpened = isLearnOpened_;
        // Copies the vector at whatever length it has; the default of three zeros holds only until
        // this call.
        UpgradeState = upgradeState_;
    }

    template <class Self, class Fields>
    static void Describe(Self& r, Fields& f) {
        // The quoted names are independent of the C++ ones: renaming a member alone leaves the
        // name given to the visitor unchanged.
        f.Attr("level", r.level);
        f.Attr("isAvailable", r.isAvailable);
        f.Attr("isAttention", r.isAttention);
        f.Attr("isAvTrollAtHomeMarker", r.isAvTrollAtHomeMarker);
        f.Elem("isLearnOpened", r.isLearnOpened);
        f.Array("UpgradeState", "int", r.UpgradeState);
    }

    bool operator==(const lSavedBuilding&) const = default;
};
