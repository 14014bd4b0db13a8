#pragma once
// The attention badge of a building, a HUD button or the clock. It never polls: its owner calls
// Check (or UpdateView) from its own redraw.
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "village/IAttentionChecker.h"

class AttentionMarkerView : public eng::Component {
public:
    // Takes the checker and switches the badge on.
    void Initialize(const IAttentionChecker* c) {
        checker = c;
        isOn = true;
        Check();
    }
    void Check() {
        if (isOn && IsAttention())
            Show();
        else
            Hide();
    }
    void UpdateView() { Check(); }
    void Switch(bool on) {
        isOn = on;
        Check();
    }
    bool IsAttention() const { return checker && checker->IsAttention(); }
    void Show() { Badge()->SetActive(true); }
    void Hide() { Badge()->SetActive(false); }

    eng::Image* image = nullptr;
    eng::Image* bg = nullptr;
    const IAttentionChecker* checker = nullptr;
    bool isOn = false;
    // The badge picture's object; this object when unset.
    eng::Handle<eng::GameObject> marker;

private:
    eng::GameObject* Badge() { return marker ? marker.get() : gameObject(); }
};
