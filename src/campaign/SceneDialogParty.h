#pragma once
// The speakers of the scene dialogs: each kind's shown name.
#include <map>
#include <string>

#include "campaign/kinds/SceneDialogPartyKinds.h"
#include "localisation/kinds/LocalStrings.h"

class SceneDialogParty {
public:
    SceneDialogParty(LocalStrings name_, SceneDialogPartyKinds kind_) : kind(kind_), name(name_) {}
    SceneDialogPartyKinds kind;
    LocalStrings name;
    // The name in the chosen language.
    std::string Name() const;
};

class SceneDialogPartyDictionary {
public:
    SceneDialogPartyDictionary();
    std::map<SceneDialogPartyKinds, SceneDialogParty> dictionary;
    // Every kind has an entry; a number outside the enumeration gives nullptr.
    const SceneDialogParty* GetParty(SceneDialogPartyKinds kind) const;
};
