#pragma once
// The end titles: a flash, then the titles window over the village; closing the window returns to
// the main menu.
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "frame/ui/SmoothlyShowControl.h"
#include "localisation/LangManagerViewLocalizator.h"

inline constexpr const char* kTitlesFlashTemplate = "Titles/BoomTitles";
inline constexpr const char* kTitlesTemplate = "Titles/Titles";

// On the HUD: plays the sequence once at a time.
class InterfaceTitles : public eng::Component {
public:
    // True while the sequence runs (its first five seconds).
    bool isTitles = false;
    void PlayOpenTitles();

private:
    eng::Routine OpenTitles();
};

// The titles window.
class TitlesView : public eng::Component {
public:
    eng::Handle<LangManagerViewLocalizator> localizator;
    eng::Handle<SmoothlyShowControl> smoothlyShowControl;

    // Texts in the language now chosen, and the fade prepared.
    void Initialize();
    void Show();
    // The close button: back to the main menu while the window fades out, then it goes.
    void Close() { Hide(); }
    void Hide();

    static eng::GameObject* MakeTemplate(eng::Scene& scene, eng::GameObject* parent);
};

// The flash before the titles: a burst of light that grows and fades.
class TitlesFlash : public eng::Component {
public:
    // Seconds from full light to nothing.
    float duration = 1.4f;
    void OnEnable() override { time_ = 0; }
    void Animate(float dt) override;

    static eng::GameObject* MakeTemplate(eng::Scene& scene, eng::GameObject* parent);

private:
    float time_ = 0;
};
