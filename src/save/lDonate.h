#pragma once
// The magic shelf's saved taken marks: entry i is the shelf's i-th taken mark.
#include <vector>

struct lDonatedFind {
    bool isActive = false;  // the entry is used
    bool isReceived = false;
    int donateVar = 0;  // the special find's shelf number

    void Setup(bool isReceived_, int donateVar_) {
        isActive = true;
        isReceived = isReceived_;
        donateVar = donateVar_;
    }

    template <class Self, class Fields>
    static void Describe(Self& r, Fields& f) {
        f.Elem("isActive", r.isActive);
        f.Elem("isReceived", r.isReceived);
        f.Elem("donateVar", r.donateVar);
    }

    bool operator==(const lDonatedFind&) const = default;
};

struct lDonate {
    static constexpr int kEntries = 20;
    // Shelf numbers of the special finds.
    static constexpr int kFirstShelfNumber = 7;
    static constexpr int kLastShelfNumber = 14;

    std::vector<lDonatedFind> donatedFinds = std::vector<lDonatedFind>(kEntries);

    // Each save first marks every entry inactive, then fills the taken ones.
    void MarkAllInactive() {
        for (auto& entry : donatedFinds) entry.isActive = false;
    }

    template <class Self, class Fields>
    static void Describe(Self& r, Fields& f) {
        f.Array("donatedFinds", "find", r.donatedFinds);
    }

    bool operator==(const lDonate&) const = default;
};
