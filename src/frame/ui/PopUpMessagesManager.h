#pragma once
// The map's floating values over figures (a hit, a heal, poison). It lives on the map manager's
// object; a figure's view calls CreatePopUpMessage with its own object as the parent.
#include "engine/object.h"
#include "units/kinds/PopUpMessageType.h"

class PopUpMessage;
class PopUpMessageBuilder;

class PopUpMessagesManager : public eng::Component {
public:
    PopUpMessageBuilder* builder = nullptr;

    void Initialize();
    // `value` is the signed change; the pop-up shows after `delay` seconds, unless `parent` has
    // gone by then.
    PopUpMessage* CreatePopUpMessage(eng::GameObject* parent, PopUpMessageType type, int value, float delay);

    // Puts the manager with its builder, kind table and pictures on `o`, ready to use.
    static PopUpMessagesManager* Install(eng::GameObject* o);
    // The one on the map manager's object, or nullptr before the map manager exists.
    static PopUpMessagesManager* Get();
};
