#pragma once
// Hands finds to another Vorlin on a neighbouring sector. Every Vorlin has it. The press opens the
// exchange between the two; each find handed over (`HandOver`, which the unit panel's exchange
// strip calls) costs the giver 1 step.
#include "engine/handle.h"
#include "units/actions/IAction.h"

class TrollWalker;

class ActionExchange : public IAction {
public:
    void Do() override;
    void SetupType() override { actionType = ActionTypes::Exchange; }
    bool IsAvailable(ITroll& t) override;
    // Never `NoPower`: the step test is part of the availability.
    void SetupState() override;

    // Hands the find of the giver's bag slot to the first free cell of the other Vorlin's bag.
    // False, with nothing changed, when no exchange is open, a Vorlin has left, the slot is empty
    // or the other bag is full.
    bool HandOver(int slot);
    // The hand-over itself, also the unit panel's: the receiver must be a living Vorlin next to
    // the giver with room in its bag (else the message box says the bag is full, nothing moves).
    static bool HandOverFind(ITroll& giver, ITroll& receiver, int slot);
    bool IsExchangeOpen() const { return static_cast<bool>(from_); }
    void CloseExchange();

    static bool IsVorlinOnSector(const Sector& s);

private:
    eng::Handle<TrollWalker> from_;
    eng::Handle<TrollWalker> to_;
    static bool AreNeighbours(const ITroll& a, const ITroll& b);
};
