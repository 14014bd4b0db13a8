#pragma once
// The fade of a window: every text, button image and sprite below it fades in or out together.
#include <functional>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/ui.h"

class SmoothlyShowControl : public eng::Component {
public:
    // Opacity per second.
    float speed = 1;

    // What Initialize collected; elements destroyed since are skipped.
    std::vector<eng::Handle<eng::SpriteRenderer>> images;
    std::vector<eng::Handle<eng::Button>> buttons;
    std::vector<eng::Handle<eng::Label>> texts;
    // Opacity now, 0 to 1.
    float transparency = 1;
    bool isOpen = false;
    bool isClose = false;
    // Runs when a fade-out ends; it stays stored until the next Hide(callback).
    std::function<void()> NotificateAfterFinish;

    // Collects every sprite, button and text below, inactive ones included; elements added
    // later are not faded.
    void Initialize();
    // From transparent, at once, to opaque.
    void Show();
    // From opaque, at once, to transparent; then `callback` runs.
    void Hide(std::function<void()> callback);
    // As Hide(callback), keeping the callback already stored.
    void Hide();
    // Opaque at once, any fade cancelled.
    void Reset();
    // Opaque at once; a fade under way goes on from there.
    void ResetTransparency();
    // Freezes the opacity where it is.
    void Stop();
    // Sets the alpha of every collected element to `transparency`, keeping its colour.
    void UpdateTransparency();

    void Update(float dt) override;
};
