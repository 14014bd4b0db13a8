/*
 * Makes a find object from the template and fits it with the features its kind has in the
 * dictionary's tables. The record and the template are checked before any setup, and Initialize
 * runs before the Setup calls.
 */
#include "items/FindsFactory.h"

#include <stdexcept>
#include <string>

#include "engine/engine.h"
#include "items/Find.h"
#include "items/FindsDictionary.h"

Find* FindsFactory::CreateFind(FindKinds kind, const FindsDictionary& dictionary) const {
    // Looked up before the object is made, so an unknown kind throws with nothing to clean up.
    const sFind* record = dictionary.GetSFind(kind);
    if (!record) throw std::runtime_error("no find kind " + std::to_string(static_cast<int>(kind)));
    eng::Engine& engine = eng::Engine::Current();
    eng::GameObject* object = engine.templates().Make(engine.scene(), findProto);
    Find* find = object ? object->GetComponent<Find>() : nullptr;
    if (!find) {
        if (object) eng::Destroy(object);
        throw std::runtime_error("the find template " + findProto + " makes no find");
    }
    find->Initialize();
    find->SetupFind(kind, *record);
    // The features in a fixed order: food, instrument, potion, seed, weapon, modifier.
    if (const auto* r = dictionary.GetSFindEat(kind)) find->SetupEat(*r);
    // The tables are independent, so a kind can pass several checks: Fish gets both food and
    // instrument.
    if (const auto* r = dictionary.GetSFindInstrument(kind)) find->SetupInstrument(*r);
    if (const auto* r = dictionary.GetSFindPotion(kind)) find->SetupPotion(*r);
    if (const auto* r = dictionary.GetSFindSeed(kind)) find->SetupSeed(*r);
    if (const auto* r = dictionary.GetSFindWeapon(kind)) find->SetupWeapon(*r);
    if (const auto* r = dictionary.GetSFindMod(kind)) find->SetupMod(*r);
    return find;
}
