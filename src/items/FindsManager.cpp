/*
 * Sets up the item components in dependency order and forwards find creation and picture lookups
 * to them.
 */
#include "items/FindsManager.h"

#include "items/FindRecipes.h"
#include "items/FindsAssets.h"
#include "items/FindsDictionary.h"
#include "items/FindsFactory.h"

void FindsManager::Initialize() {
    BecomeInstance();
    eng::GameObject* o = gameObject();
    assets = o->GetOrAddComponent<FindsAssets>();
    dictionary = o->GetOrAddComponent<FindsDictionary>();
    // The rows take their picture names from assets, and the recipes below need the dictionary for
    // result levels.
    dictionary->Initialize(*assets);
    factory = o->GetOrAddComponent<FindsFactory>();
    recipes = o->GetOrAddComponent<FindRecipes>();
    recipes->Initialize(*dictionary);
    isloaded = true;
}

Find* FindsManager::CreateFind(FindKinds kind) const { return factory->CreateFind(kind, *dictionary); }

std::string FindsManager::GetFindSprite(FindKinds kind) const {
    const sFind* record = dictionary->GetSFind(kind);
    // A kind without a row gives an empty name here, whereas CreateFind throws.
    return record ? record->mainSprite : std::string();
}
