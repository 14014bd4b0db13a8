#pragma once
// The magic-shelf window: one find card, browse arrows, the take button and the close button.
// It is made when the shelf button is tapped and destroyed when it closes.
#include "engine/handle.h"
#include "engine/object.h"
#include "frame/ui/DonateDialogFindDescr.h"
#include "frame/ui/SmoothlyShowControl.h"
#include "localisation/LangManagerViewLocalizator.h"

class DonateDialogMagicShop : public eng::Component {
public:
    eng::Handle<SmoothlyShowControl> smoothlyShowControl;
    eng::Handle<LangManagerViewLocalizator> localizator;
    eng::Handle<DonateDialogFindDescr> find;

    void Initialize();
    void Show();
    void Close();
    void Hide();
    // Takes the find on display into the first free HUD cell, then saves the game; with every
    // cell full it says so and changes nothing.
    void Receive();
    bool IsActiveDialog() const { return gameObject()->activeSelf(); }

    static eng::GameObject* MakeTemplate(eng::Scene& scene, eng::GameObject* parent);
};
