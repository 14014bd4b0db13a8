#pragma once
// The pop-up kinds and their pictures. Only the health row exists; it is shared by every pop-up,
// and the builder writes each pop-up's value into it just before that pop-up reads it.
#include <map>
#include <string>

#include "engine/object.h"
#include "frame/ui/PopUpMessage.h"
#include "units/kinds/PopUpMessageType.h"

class PoUpAssets : public eng::Component {
public:
    std::string Health = "Effects/PopUp/Health";
};

class PopUpMessageDictionary : public eng::Component {
public:
    PoUpAssets* assets = nullptr;
    std::map<PopUpMessageType, sPopUpMessage> dictionary;

    void Initialize() {
        dictionary.clear();
        dictionary[PopUpMessageType::Health] = {assets ? assets->Health : std::string(), 0};
    }
    // The row of `type`, or nullptr for a kind without one.
    sPopUpMessage* GetStructure(PopUpMessageType type) {
        auto it = dictionary.find(type);
        return it == dictionary.end() ? nullptr : &it->second;
    }
};
