#pragma once
// One thing one Vorlin can do to one sector, owned by an action button. The button binds it to a
// sector (`Setup`), and each time the Vorlin's actions are shown sets its kind, its Vorlin and its
// state; a press in the `Allowed` state runs `Do` (see `ActionButtonCalls`). Nothing of an action
// is saved: it reads and changes the Vorlin, the sector and the rest of the game.
#include <functional>
#include <string>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "units/ActionDictionary.h"
#include "units/kinds/ActionTypes.h"
#include "units/kinds/ActionStates.h"
#include "units/actions/ActionWorld.h"

class ITroll;
class Sector;
class sFind;
class TrollWalker;

class IAction : public eng::Component {
public:
    ActionStates state = ActionStates::Allowed;
    // The sector whose panel holds the button.
    eng::Handle<Sector> sector;
    // The Vorlin whose actions are shown.
    ITroll* troll = nullptr;
    ActionTypes actionType = ActionTypes::None;

    // The virtual operations, in their fixed order.
    virtual void Do() = 0;
    virtual void SetupType() = 0;
    // Whether the action applies to the Vorlin on the target sector now, steps aside.
    virtual bool IsAvailable(ITroll& t) = 0;
    // Dead, webbed or frozen: no; else a base or instrument action; else `IsAddActions`.
    virtual bool IsAvForTroll(ITroll& t);
    virtual bool IsAddActions(ITroll& t);
    // The plain rule: available gives `Allowed` with enough steps, `NoPower` without; else `Hide`.
    virtual void SetupState();
    // The ending of an action that costs the target's walk price: buttons closed, steps down by
    // the walk price (never below 0), the Vorlin redrawn.
    virtual void ProcessAfterAction();
    // Shows the Vorlin's buttons again 0.4 s later, unless the button is hidden meanwhile.
    virtual void ShowActionsForTrollWithPause();

    void Setup(Sector* target);
    void SetTroll(ITroll* t) { troll = t; }
    Sector* GetSector() const { return sector.get(); }

    // The first find, in the item table's order of instruments, that grants this action; the
    // `None` record when none does (nullptr only without an item table).
    const sFind* GetInstrument() const;
    const std::string& GetSprite() const;
    const std::string& GetSpriteByState() const;
    const sAction& GetSAction() const { return ActionDictionary::Row(actionType); }

    bool IsAvBaseAction(ITroll& t) const;
    bool IsAvInstrAction(ITroll& t) const;
    bool IsAllowedForDefautClass(ITroll& t) const;
    bool IsActionSafeForPower() const;
    bool IsTrollAtSector() const;
    void ShowActionsForTrollIfSelected();
    void CheckMapEvent();

protected:
    // Dead, in a web or frozen.
    static bool IsBound(const ITroll& t);
    TrollWalker& Walker() const;
    int WalkPrice() const;
    // Never below 0.
    void SpendSteps(int steps) const;
    // Clears the fog; `after` runs when the sector's fog view finishes, or at once without a view.
    void ClearFogThen(Sector& s, std::function<void()> after);
    // `after` runs when the sector's web, poison or fog animation ends, or at once without a view.
    static void AfterSectorAnimation(Sector& s, std::function<void()> after);
    // The callback that shows this action's Vorlin's buttons again, if the Vorlin is still there.
    std::function<void()> ShowAgainLater();

    // Has the action, and an opponent stands on the target, neither under fog nor in a storm.
    bool IsOpponentInReach(ITroll& t);
    // A ranger's coat's actions: research and web removal for any kind that lists them.
    static bool HasScoutActions(const ITroll& t);

    // The target rule with a missing instrument: `targetTest` is the class's own test of a target
    // on the sector; the fireball skips the storm test and marks only without a storm.
    void TargetRuleState(bool targetTest, bool isFireball);
    // The plain rule, and on `Allowed` the mark on the target.
    void MarkedState(SelectionMarks mark);
    // Own sector only: has the action, stands there and available; then the plain rule.
    void OwnSectorState();

private:
    eng::Routine ShowLater(ITroll* t);
};
