#pragma once
// The rescued-folk counter ("2/6"): a tap explains it, and a rescue makes it shine for a moment
// (the shine fades in, holds 1 s, fades out, and is switched off 1 s later).
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/ui.h"
#include "frame/ui/SmoothlyShowControl.h"

class ButtonCounterController : public eng::Component {
public:
    eng::Handle<SmoothlyShowControl> shine;
    eng::Handle<eng::Label> text;

    void Initialize();
    // "saved/needed" of the current level; unchanged when the level shows no counter.
    void UpdateView();
    void Setup(bool /*isActive*/, bool isVis) { gameObject()->SetActive(isVis); }
    void OnClick();
    void OnVorlinSave();

    // Whether there is a current level and it counts rescued folk.
    static bool IsLevelCounting();

private:
    eng::Routine ShineRoutine();
};
