#pragma once
// The finds' manager: the picture set, the item table, the find factory and the crafting
// recipes, all components of the manager's own object. Initialised once at start-up.
#include <string>

#include "frame/base/IManager.h"
#include "items/kinds/FindKinds.h"

class Find;
class FindRecipes;
class FindsAssets;
class FindsDictionary;
class FindsFactory;

class FindsManager : public ManagerInstance<FindsManager> {
public:
    // Takes (or adds) the four components, builds the item table, then the recipes.
    void Initialize() override;

    // A new find object of the kind, not parented to any holder: the caller places it into a cell
    // or a bag, or destroys it. Throws for a number that names no kind.
    Find* CreateFind(FindKinds kind) const;
    // The kind's picture name; empty for `None`.
    std::string GetFindSprite(FindKinds kind) const;

    FindsAssets* assets = nullptr;
    FindsDictionary* dictionary = nullptr;
    FindsFactory* factory = nullptr;
    FindRecipes* recipes = nullptr;
};
