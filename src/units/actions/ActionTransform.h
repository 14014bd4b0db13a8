#pragma once
// Turns the snowy sector the Vorlin stands on back into living land with a carried scroll, which
// stays in the bag. The press opens the surface choice, which stays open on this action until
// `ChooseSurface` is called (the sector view's surface choice calls it); the choice costs 5 steps.
#include "engine/handle.h"
#include "map/kinds/SurfaceTypes.h"
#include "units/actions/IAction.h"

class TrollWalker;

class ActionTransform : public IAction {
public:
    static constexpr int kCost = 5;

    void Do() override;
    void SetupType() override { actionType = ActionTypes::Terramorph; }
    bool IsAvailable(ITroll& t) override;
    void SetupState() override { OwnSectorState(); }

    // The sector starts changing to `surface` and the Vorlin pays. False, with nothing changed,
    // without an open choice, for a surface that is no living land, or when the Vorlin or the
    // sector has changed meanwhile.
    bool ChooseSurface(SurfaceTypes surface);
    bool IsChoiceOpen() const { return static_cast<bool>(choiceWalker_); }

private:
    eng::Handle<TrollWalker> choiceWalker_;
    eng::Handle<Sector> choiceSector_;
};
