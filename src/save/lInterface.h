/*
 * Holds four HUD flags as one record for the save. Setup overwrites all of them together, and
 * Describe passes each under a fixed name to the given visitor; Self may be const or not, so one
 * list can serve writing and reading.
 */
#pragma once
// The HUD's saved attention flags.

struct lInterface {
    bool isMapButtonAttention = false;
    bool isBookAttention = false;
    bool isVillageAttention = false;
    bool isClockAttention = false;

    // Four bools in a row: swapped arguments still compile.
    void Setup(bool isMapButtonAttention_, bool isBookAttention_, bool isVillageAttention_,
               bool isClockAttention_) {
        isMapButtonAttention = isMapButtonAttention_;
        isBookAttention = isBookAttention_;
        isVillageAttention = isVillageAttention_;
        isClockAttention = isClockAttention_;
    }

    template <class Self, class Fields>
    static void Describe(Self& r, Fields& f) {
        f.Elem("isMapButtonAttention", r.isMapButtonAttention);
        f.Elem("isBookAttention", r.isBookAttention);
        f.Elem("isVillageAttention", r.isVillageAttention);
        f.Elem("isClockAttention", r.isClockAttention);
    }

    bool operator==(const lInterface&) const = default;
};
