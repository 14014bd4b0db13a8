#pragma once
// Sets a carried torch or crystal torch on the Vorlin's own sector. The map holds at most 15
// torches and 4 crystal torches. A Vorlin carrying both kinds chooses: the choice stays open on
// this action until `ChooseTorch` is called (the sector view's torch choice calls it).
#include "engine/handle.h"
#include "units/actions/IAction.h"

class TrollWalker;

class ActionTorch : public IAction {
public:
    void Do() override;
    void SetupType() override { actionType = ActionTypes::Torch; }
    bool IsAvailable(ITroll& t) override;
    void SetupState() override;

    // The kind chosen in the torch choice: tests both limits and the carried find again, and
    // refuses a kind at its limit with the too-many-torches box. Nothing without an open choice,
    // or when its Vorlin or sector has changed meanwhile.
    void ChooseTorch(bool crystal);
    bool IsChoiceOpen() const { return choiceOpen_; }

    static bool MayTorch();
    static bool MayTorchCrystal();

private:
    // Takes the find, sets the marker, redraws the sector.
    static void SetTorch(ITroll& t, Sector& s, bool crystal);

    bool choiceOpen_ = false;
    eng::Handle<TrollWalker> choiceWalker_;
    eng::Handle<Sector> choiceSector_;
};
