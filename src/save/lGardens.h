/*
 * Setup turns typed find kinds into the ints that Describe hands to a field visitor, and lGardens
 * carries a list of such records beside one flag.
 */
#pragma once
// The farm room's saved gardens (FindKinds numbers, `None` for an empty cell).
#include <vector>

#include "items/kinds/FindKinds.h"

struct lGarden {
    int find1 = static_cast<int>(FindKinds::None);
    int find2 = static_cast<int>(FindKinds::None);
    int growTime = 0;
    bool isAv = false;
    int seed = static_cast<int>(FindKinds::None);

    void Setup(FindKinds find1_, FindKinds find2_, int growTime_, bool isAv_, FindKinds seed_) {
        find1 = static_cast<int>(find1_);
        find2 = static_cast<int>(find2_);
        growTime = growTime_;
        isAv = isAv_;
        seed = static_cast<int>(seed_);
    }

    template <class Self, class Fields>
    static void Describe(Self& r, Fields& f) {
        // Stored as attributes, so a garden is an element without children; one absent from the
        // file leaves the field's initial value in place.
        f.Attr("find1", r.find1);
        f.Attr("find2", r.find2);
        f.Attr("growTime", r.growTime);
        f.Attr("isAv", r.isAv);
        f.Attr("seed", r.seed);
    }

    bool operator==(const lGarden&) const = default;
};

struct lGardens {
    static constexpr int kGardens = 3;

    bool isNews = false;
    // Starts with three default gardens; reading a list that is present clears them first, so the
    // count then follows the file.
    std::vector<lGarden> gardens = std::vector<lGarden>(kGardens);

    template <class Self, class Fields>
    static void Describe(Self& r, Fields& f) {
        f.Attr("isNews", r.isNews);
        f.Array("gardens", "garden", r.gardens);
    }

    bool operator==(const lGardens&) const = default;
};
