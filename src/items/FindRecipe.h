#pragma once
// One crafting recipe: one or two components (a kind given twice when two are needed), the
// result and the workshop level from which it can be crafted.
#include <string>
#include <vector>

#include "items/kinds/FindKinds.h"

class FindRecipe {
public:
    // Sorts `components` (see GetCode) and keeps them in that order.
    FindRecipe(int level_, std::vector<FindKinds> components, FindKinds newKind_);

    // The key of a set of components: the list itself is sorted by kind number, then the kind
    // names are joined without separator ("IronBarCudgel", "WoodWood").
    static std::string GetCode(std::vector<FindKinds>& kinds);

    std::vector<FindKinds> findKinds;
    FindKinds newKind;
    std::string code;
    int level;
};
