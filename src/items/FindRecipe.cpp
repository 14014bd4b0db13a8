/*
 * Builds a recipe and the key its components are looked up by, whatever order they come in.
 */
#include "items/FindRecipe.h"

#include <algorithm>
#include <utility>

// findKinds is declared before code, so it is already filled when GetCode sorts it in place.
FindRecipe::FindRecipe(int level_, std::vector<FindKinds> components, FindKinds newKind_)
    : findKinds(std::move(components)), newKind(newKind_), code(GetCode(findKinds)), level(level_) {}

std::string FindRecipe::GetCode(std::vector<FindKinds>& kinds) {
    std::sort(kinds.begin(), kinds.end(),
              [](FindKinds a, FindKinds b) { return static_cast<int>(a) < static_cast<int>(b); });
    std::string code;
    for (FindKinds kind : kinds) code += FindKindName(kind);
    return code;
}
