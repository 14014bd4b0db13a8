#pragma once
// A mark that shows for a moment and fades away: a refused drop on a cell, the cells that would
// take the find instead, a trade just made. Each Play starts it again at full strength; the mark
// is hidden when it has faded, and at once when its window closes.
#include "engine/object.h"
#include "engine/routine.h"
#include "items/IMark.h"

namespace eng {
class Image;
}

class FadingMark : public eng::Component, public IMark {
public:
    // Binds the picture, which starts hidden.
    void Initialize(eng::Image* picture);
    void Play() override;
    void OnDisable() override;
    bool IsShown() const;

    eng::Image* image = nullptr;
    // Seconds from full strength to gone.
    float seconds = 1.0f;
    // How much larger the mark grows while it fades (1: not at all).
    float grow = 1.0f;

private:
    eng::Routine Fade();
    void Hide();
};
