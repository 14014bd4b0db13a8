#pragma once
// Put on a tappable map object: a tap sends the operation named `OnTouchMethod` to
// `onTouchTarget`, where every component that registered a call of that name runs it.
#include <string>

#include "engine/handle.h"
#include "engine/object.h"

class TouchProcessor : public eng::Component {
public:
    eng::Handle<eng::GameObject> onTouchTarget;
    std::string OnTouchMethod;

    virtual void OnTouch() {
        if (onTouchTarget) onTouchTarget->Send(OnTouchMethod);
    }
};
