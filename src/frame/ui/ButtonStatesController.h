#pragma once
// The look of one HUD button: hidden, passive (shown but not usable now), asking for attention,
// or plain. The look follows the two flags the HUD sets and the button's attention checker.
#include <string>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "frame/ui/AttentionMarkerView.h"
#include "frame/ui/ButtonStates.h"

class ButtonStatesController : public eng::Component {
public:
    IAttentionChecker* checker = nullptr;
    ButtonStates state = ButtonStates::IsActive;
    eng::Handle<eng::Image> image;
    std::string spriteUsual, spriteAttention, spritePassive;
    bool isActive = true;
    bool isVis = true;

    void Initialize(IAttentionChecker* c) { checker = c; }
    void Setup(bool active, bool visible) {
        isActive = active;
        isVis = visible;
        UpdateView();
    }
    void UpdateView();
};
