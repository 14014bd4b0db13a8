#pragma once
// One wish of the Princess: the find she asks for and whether she has had it.
#include "items/kinds/FindKinds.h"

struct PrincessWish {
    explicit PrincessWish(FindKinds kind) : findKind(kind) {}
    PrincessWish(FindKinds kind, bool satisfied) : findKind(kind), isSatisfied(satisfied) {}

    void Satisfy() { isSatisfied = true; }

    FindKinds findKind;
    bool isSatisfied = false;
};
