#pragma once
// The princess room's record: four wish slots. It is not part of the saved game, so wishes last
// for the run only.
#include <vector>

#include "items/kinds/FindKinds.h"
#include "village/PrincessWish.h"

struct lPrincessWish {
    int wish = static_cast<int>(FindKinds::None);
    bool isSatisfied = false;
    // The slot holds a wish.
    bool isActive = false;

    void Setup(const PrincessWish& w) {
        isActive = true;
        wish = static_cast<int>(w.findKind);
        isSatisfied = w.isSatisfied;
    }
};

struct lPrincess {
    static constexpr int kWishes = 4;

    bool isAtHome = false;
    std::vector<lPrincessWish> wishes = std::vector<lPrincessWish>(kWishes);

    // Slot i from the i-th wish when there is one; wishes beyond the slots are not kept.
    void Setup(bool isAtHome_, const std::vector<PrincessWish>& list) {
        isAtHome = isAtHome_;
        for (size_t i = 0; i < wishes.size(); ++i) {
            if (i < list.size())
                wishes[i].Setup(list[i]);
            else
                wishes[i].isActive = false;
        }
    }
};
