#pragma once
// The evil wizard's wish: the one find he wants for a better weather, and the wizard himself,
// looked up on the map when needed and forgotten once his enemy is destroyed.
#include "engine/handle.h"
#include "items/kinds/FindKinds.h"

class Enemy;

class WishWeatherProcessor {
public:
    FindKinds wish = FindKinds::None;
    // Empty until found, and again once that enemy is gone.
    eng::Handle<Enemy> wizard;

    void Setup(FindKinds newWish) { wish = newWish; }
    // A new wish from the level's list.
    void GenerateWish();
    // The level has weather and the wizard wishes for something.
    bool IsWish() const;
    // The first walker of the evil wizard's type in all-sectors order, when none is remembered.
    void InitWizard();
    // Redraws the remembered wizard, and with him his wish bubble.
    void UpdateView();
    void OnWishFinished();
};
