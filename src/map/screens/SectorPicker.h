#pragma once
// What the sector's two pickers (the new surface, the kind of torch) share: they fade in, take
// one choice or a cancel, and fade out. Taps after the first choice are ignored, so one choice
// can never run twice while the picker fades.
#include <functional>
#include <string>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/pointer.h"

class SmoothlyShowControl;

class SectorPicker : public eng::Component {
public:
    SmoothlyShowControl* smoothlyShowControl = nullptr;
    // A choice or a cancel has been taken.
    bool isDone = false;

    void Initialize();
    // Fades in from transparent.
    void Show();
    // Runs `choice` when no choice was taken yet; true when it ran.
    bool Take(const std::function<void()>& choice);
    // Fades out, then `after`; at once when nothing is on screen to fade.
    void FadeOut(std::function<void()> after);
    // The cancel: takes the one choice and fades out, then `closed`.
    void Cancel(std::function<void()> closed);
};

// One tap target of a picker.
class PickerChoice : public eng::Component, public eng::PointerHandler {
public:
    std::function<void()> OnClick;
    void OnTap(const eng::PointerEvent&) override {
        if (OnClick) OnClick();
    }

    // A tap target showing `picture` at `size`, at `at` on the picker.
    static PickerChoice* Make(eng::GameObject* picker, const std::string& name, eng::Vec3 at, const std::string& picture,
                              eng::Vec2 size);
};
