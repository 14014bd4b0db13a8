#include "items/screens/FadingMark.h"

#include "engine/ui.h"

namespace {
constexpr int kSteps = 20;
}

void FadingMark::Initialize(eng::Image* picture) {
    image = picture;
    Hide();
}

void FadingMark::Play() {
    if (!image) return;
    StopRoutine("Fade");
    image->gameObject()->SetActive(true);
    image->SetAlpha(1);
    image->gameObject()->SetLocalScale({1, 1, 1});
    // Nothing runs routines on a window that is not shown; the mark would never fade there.
    if (!IsActiveAndEnabled()) return Hide();
    StartRoutine("Fade", Fade());
}

void FadingMark::OnDisable() { Hide(); }

bool FadingMark::IsShown() const { return image && image->gameObject()->activeSelf(); }

void FadingMark::Hide() {
    if (image) image->gameObject()->SetActive(false);
}

eng::Routine FadingMark::Fade() {
    // Held at full strength for the first third, then fading out.
    for (int i = 1; i <= kSteps; ++i) {
        co_await eng::Wait(seconds / kSteps);
        const float t = static_cast<float>(i) / kSteps;
        image->SetAlpha(t < 1.f / 3 ? 1.f : 1.5f * (1 - t));
        const float s = 1 + (grow - 1) * t;
        image->gameObject()->SetLocalScale({s, s, 1});
    }
    Hide();
}
