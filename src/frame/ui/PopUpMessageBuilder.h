#pragma once
// Makes the pop-ups from their template.
#include <string>

#include "engine/object.h"
#include "units/kinds/PopUpMessageType.h"

class PopUpMessage;
class PopUpMessageDictionary;

inline constexpr const char* kPopUpMessageTemplate = "Effects/PopUpMessage";

class PopUpMessageBuilder : public eng::Component {
public:
    std::string messagePrefab = kPopUpMessageTemplate;
    PopUpMessageDictionary* dictionary = nullptr;

    void Initialize();
    // A new pop-up of `value` for the figure `parent`, shown after `delay` seconds; nullptr for a
    // kind without a row or a missing template.
    PopUpMessage* CreatePopUpMessage(eng::GameObject* parent, PopUpMessageType type, int value, float delay);

    static eng::GameObject* MakeTemplate(eng::Scene& scene, eng::GameObject* parent);
};
