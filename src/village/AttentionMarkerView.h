#pragma once
// The attention badge. It never polls: its owner calls Check from its own redraw.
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
        if (isOn && IsAttention()) Show();
        else Hide();
    }
    void Switch(bool on) {
        isOn = on;
        Check();
    }
    bool IsAttention() const { return checker && checker->IsAttention(); }
    void Show() { gameObject()->SetActive(true); }
    void Hide() { gameObject()->SetActive(false); }

    eng::Image* image = nullptr;
    eng::Image* bg = nullptr;
    const IAttentionChecker* checker = nullptr;
    bool isOn = false;
};
