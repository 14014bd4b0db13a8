#include "engine/ui.h"

#include "engine/guard.h"

namespace eng {

void Button::Click() {
    if (!interactable || !IsActiveAndEnabled()) return;
    Handle<GameObject> self(gameObject());
    auto handlers = onClick_;  // a handler may change the list
    for (auto& h : handlers) {
        if (!self) return;
        GuardLazy([&] { return "click on " + self->Path(); }, h);
    }
    if (self) self->Send("OnClick");
}

}  // namespace eng
