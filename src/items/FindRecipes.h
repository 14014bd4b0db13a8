#pragma once
// The crafting recipes, keyed by the code of their components, and the queries of the workshop
// and the recipe book. Built once at start-up; the level, book and workshop checks read the other
// managers at the moment of asking.
#include <string>
#include <vector>

#include "engine/object.h"
#include "items/kinds/FindKinds.h"
#include "items/FindRecipe.h"
#include "items/OrderedMap.h"

class FindsDictionary;

class FindRecipes : public eng::Component {
public:
    // Adds the recipes; the results' levels are read from `dictionary`. Only the first call builds.
    void Initialize(const FindsDictionary& dictionary);
    void AddRecipe(int level, std::vector<FindKinds> findKinds, FindKinds newKind);

    // Whether the laid-out kinds may be crafted now: the code is a recipe's, the level has the
    // recipe book, the workshop stands at the recipe's level, and the level's number reaches the
    // result's minLevel. Sorts the given list.
    bool IsRecipe(std::vector<FindKinds>& findKinds) const;
    bool IsRecipe(std::vector<FindKinds>&& findKinds) const { return IsRecipe(findKinds); }
    // The recipe of those components, or nullptr for a code that is none (ask IsRecipe first).
    // Sorts the given list.
    const FindRecipe* GetRecipe(std::vector<FindKinds>& findKinds) const;
    const FindRecipe* GetRecipe(std::vector<FindKinds>&& findKinds) const { return GetRecipe(findKinds); }
    // The first recipe, in insertion order, that makes the kind; nullptr when none does.
    const FindRecipe* GetRecipe(FindKinds findKind) const;
    const FindRecipe* GetRecipeForFind(FindKinds findKind) const { return GetRecipe(findKind); }
    bool HasRecipe(FindKinds findKind) const { return GetRecipe(findKind) != nullptr; }
    // The workshop level of the recipe that makes the kind; 0 when none does.
    int GetLevelForRecipe(FindKinds findKind) const;
    // Whether the workshop stands at least at GetLevelForRecipe(kind).
    bool IsReachedLevel(FindKinds findKind) const;
    // The recipes, in insertion order, that use the kind and whose result's minLevel is at most
    // `minLevel`; a recipe that needs the kind twice is listed once.
    std::vector<const FindRecipe*> GetRecipesForComponent(FindKinds component, int minLevel) const;

    const OrderedMap<std::string, FindRecipe>& recipes() const { return recipes_; }

private:
    int ResultMinLevel(const FindRecipe& recipe) const;

    const FindsDictionary* dictionary_ = nullptr;
    OrderedMap<std::string, FindRecipe> recipes_;
};
