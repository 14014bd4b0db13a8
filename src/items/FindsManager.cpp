#include "items/FindsManager.h"

#include "items/FindRecipes.h"
#include "items/FindsAssets.h"
#include "items/FindsDictionary.h"
#include "items/FindsFactory.h"

namespace {

template <class T>
T* Own(eng::GameObject* object) {
    T* c = object->GetComponent<T>();
    return c ? c : object->AddComponent<T>();
}

}  // namespace

void FindsManager::Initialize() {
    BecomeInstance();
    eng::GameObject* o = gameObject();
    assets = Own<FindsAssets>(o);
    dictionary = Own<FindsDictionary>(o);
    dictionary->Initialize(*assets);
    factory = Own<FindsFactory>(o);
    recipes = Own<FindRecipes>(o);
    recipes->Initialize(*dictionary);
    isloaded = true;
}

Find* FindsManager::CreateFind(FindKinds kind) const { return factory->CreateFind(kind, *dictionary); }

std::string FindsManager::GetFindSprite(FindKinds kind) const {
    const sFind* record = dictionary->GetSFind(kind);
    return record ? record->mainSprite : std::string();
}
