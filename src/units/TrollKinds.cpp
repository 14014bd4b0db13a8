/*
 * Defines the name getters of each Vorlin kind from one text key per kind.
 */
#include "units/TrollKinds.h"

#include "localisation/LSM.h"

// The suffix is pasted onto the key: Finder's GetName_A reads VORLIN_FINDER_NAME_A, so
// LocalStrings must have all four entries.
#define VORLIN_NAMES(Kind, KEY)                                                       \
    std::string Kind::GetName() const { return LSM::S(LocalStrings::KEY); }           \
    std::string Kind::GetName_A() const { return LSM::S(LocalStrings::KEY##_A); }     \
    std::string Kind::GetName_D() const { return LSM::S(LocalStrings::KEY##_D); }     \
    std::string Kind::GetName_G() const { return LSM::S(LocalStrings::KEY##_G); }

VORLIN_NAMES(Finder, VORLIN_FINDER_NAME)
VORLIN_NAMES(Warrior, VORLIN_WARRIOR_NAME)
VORLIN_NAMES(Scout, VORLIN_SCOUT_NAME)
VORLIN_NAMES(Princess, VORLIN_PRINCESS_NAME)

#undef VORLIN_NAMES
