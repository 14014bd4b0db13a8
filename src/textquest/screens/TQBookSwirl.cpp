/*
 * Derives each page's place, spin and size, and the glow's size, from one running clock, so no
 * error builds up from frame to frame.
 */
#include "textquest/screens/TQBookSwirl.h"

#include <cmath>

void TQBookSwirl::Update(float dt) {
    time_ += dt;
    // Swells over the first second, holds, and shrinks into the book over the last one.
    const float grow = std::fmin(1.0f, time_) * std::fmax(0.0f, std::fmin(1.0f, 5.0f - time_));
    // Spreads the pages evenly: four stand about 1.57 radians apart. The 1 keeps the divisor above
    // zero when there are none.
    const float step = 6.2831853f / static_cast<float>(pages.empty() ? 1 : pages.size());
    for (size_t i = 0; i < pages.size(); ++i) {
        const float a = time_ * turnSpeed * 0.0174533f + step * static_cast<float>(i);
        // At radius 230 the circle runs from 80.5 when grow is 0 to 230 when it is 1.
        const float r = radius * (0.35f + 0.65f * grow);
        pages[i]->SetLocalPosition({r * std::cos(a), r * 0.55f * std::sin(a), 0});
        pages[i]->SetLocalEulerAngles({0, 0, std::fmod(time_ * 90 + 40.0f * static_cast<float>(i), 360.0f)});
        const float s = 0.5f + 0.5f * grow;
        pages[i]->SetLocalScale({s, s, 1});
    }
    if (glow) {
        const float s = 0.4f + 0.7f * grow + 0.05f * std::sin(time_ * 6);
        glow->SetLocalScale({s, s, 1});
    }
}
