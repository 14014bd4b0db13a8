/*
 * Keeps the choice as a plain bool and int, which Setup fills and Describe lists for a field
 * visitor.
 */
#pragma once
// The saved difficulty choice.
#include "frame/base/DifKinds.h"

struct lDiddiculty {
    bool isCheckVorlinsTurns = false;
    int difLevel = 0;  // DifKinds

    void Setup(bool isCheckVorlinsTurns_, DifKinds difLevel_) {
        isCheckVorlinsTurns = isCheckVorlinsTurns_;
        difLevel = static_cast<int>(difLevel_);
    }

    // Self may be const, so one list serves both writing and reading.
    template <class Self, class Fields>
    static void Describe(Self& r, Fields& f) {
        f.Elem("isCheckVorlinsTurns", r.isCheckVorlinsTurns);
        f.Elem("difLevel", r.difLevel);
    }

    bool operator==(const lDiddiculty&) const = default;
};
