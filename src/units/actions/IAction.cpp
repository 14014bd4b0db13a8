/*
 * Holds the rules that the action classes share: who may act, how a button's state is worked out,
 * how steps are paid and how the buttons come back afterwards. A derived class supplies
 * IsAvailable and Do, and picks one of the state helpers when the plain rule does not suit it. The
 * sector, Vorlin and kind must be set before the state is worked out, since the helpers read all
 * three. Callbacks that run later hold their own copy of the Vorlin.
 */
#include "units/actions/IAction.h"

#include "items/FindsDictionary.h"
#include "items/FindsManager.h"
#include "map/IWalkPlace.h"
#include "map/Sector.h"
#include "units/ITroll.h"
#include "units/TrollWalker.h"
#include "units/actions/ActionWorld.h"

bool IAction::IsBound(const ITroll& t) {
    const TrollParameters& p = t.parameters;
    return p.IsDead() || p.isWeb || p.isFrozen;
}

void IAction::Setup(Sector* target) { sector = target; }

bool IAction::IsAvForTroll(ITroll& t) {
    if (IsBound(t)) return false;
    if (t.actions.IsAvailableAction(actionType)) return true;
    // Reached only when the Vorlin's own list lacks the action, so an override of IsAddActions can
    // grant more but never take one away.
    return IsAddActions(t);
}

bool IAction::IsAddActions(ITroll&) { return false; }

void IAction::SetupState() {
    if (!troll || !GetSector() || !IsAvailable(*troll)) {
        state = ActionStates::Hide;
        return;
    }
    // Steps equal to the price are enough: at a walk price of 2, a Vorlin with 2 steps gets
    // Allowed and one with 1 step gets NoPower.
    state = IsActionSafeForPower() ? ActionStates::Allowed : ActionStates::NoPower;
}

void IAction::ProcessAfterAction() {
    ActionWorld::CloseActions();
    SpendSteps(WalkPrice());
    if (!troll) return;
    // The camera goes to where the Vorlin stands now, which need not be the target sector. A dead
    // or unplaced Vorlin is not centred on, but its view is still updated.
    if (Sector* at = troll->walker->GetSector(); at && !troll->parameters.IsDead()) ActionWorld::CenterMap(*at);
    troll->UpdateView();
}

void IAction::ShowActionsForTrollWithPause() {
    if (troll) StartRoutine("ShowActionsForTrollWithPause", ShowLater(troll));
}

// The Vorlin is passed in at the start, so binding the button to another one during the pause does
// not change whose buttons are shown.
eng::Routine IAction::ShowLater(ITroll* t) {
    co_await eng::Wait(0.4);
    ActionWorld::ShowActionsIfSelected(*t);
}

const sFind* IAction::GetInstrument() const {
    if (!FindsManager::Instance) return nullptr;
    const FindsDictionary& table = *FindsManager::Instance->dictionary;
    return table.GetSFind(table.GetInstrumentForAction(actionType));
}

const std::string& IAction::GetSprite() const { return GetSAction().spriteOn; }

const std::string& IAction::GetSpriteByState() const { return ActionDictionary::Image(actionType, state); }

bool IAction::IsAvBaseAction(ITroll& t) const { return !IsBound(t) && t.actions.IsAvBaseAction(actionType); }

bool IAction::IsAvInstrAction(ITroll& t) const { return !IsBound(t) && t.actions.IsAvInstrumentActions(actionType); }

bool IAction::IsAllowedForDefautClass(ITroll& t) const { return t.GetSettings().ContainsAction(actionType); }

bool IAction::IsActionSafeForPower() const { return troll && GetSector() && troll->parameters.power >= WalkPrice(); }

bool IAction::IsTrollAtSector() const { return troll && GetSector() && troll->walker->GetSector() == GetSector(); }

void IAction::ShowActionsForTrollIfSelected() {
    if (troll) ActionWorld::ShowActionsIfSelected(*troll);
}

void IAction::CheckMapEvent() {
    if (troll && GetSector()) ActionWorld::CheckMapEvent(*GetSector(), *troll);
}

TrollWalker& IAction::Walker() const { return *troll->walker; }

int IAction::WalkPrice() const { return GetSector() ? GetSector()->walkPlace->walkPrice : 0; }

void IAction::SpendSteps(int steps) const {
    if (troll) troll->parameters.DecreasePower(steps);
}

void IAction::ClearFogThen(Sector& s, std::function<void()> after) {
    s.walkPlace->ClearFog();
    AfterSectorAnimation(s, std::move(after));
}

void IAction::AfterSectorAnimation(Sector& s, std::function<void()> after) {
    // With a view the callback is only stored, and it takes the place of one still waiting there;
    // without a view no animation would ever call it, so it runs here.
    if (s.view)
        s.walkPlace->ActionAfterAnimation = std::move(after);
    else if (after)
        after();
}

std::function<void()> IAction::ShowAgainLater() {
    ITroll* t = troll;
    eng::Handle<TrollWalker> w(t ? t->walker.get() : nullptr);
    // Captures nothing of the action itself. The plain pointer cannot tell whether the Vorlin
    // still exists, so the walker's handle is tested before it is used.
    return [t, w] {
        if (w) ActionWorld::ShowActionsIfSelected(*t);
    };
}

bool IAction::IsOpponentInReach(ITroll& t) {
    Sector* s = GetSector();
    return s && IsAvForTroll(t) && !s->walkPlace->IsFog() && !s->storm.isStorm &&
           s->walkPlace->HasOpponentForWalker(*t.walker);
}

bool IAction::HasScoutActions(const ITroll& t) { return t.actions.IsAvailableAction(ActionTypes::ScoutActions); }

void IAction::TargetRuleState(bool targetTest, bool isFireball) {
    state = ActionStates::Hide;
    Sector* s = GetSector();
    if (!troll || !s) return;
    if (IsAvailable(*troll)) {
        state = IsActionSafeForPower() ? ActionStates::Allowed : ActionStates::NoPower;
        if (state == ActionStates::Allowed && !(isFireball && s->storm.isStorm))
            ActionWorld::ShowSelection(*s, SelectionMarks::Enemy);
        return;
    }
    // Reached when the action is not available. The button still shows if the kind lists the
    // action and a target is there, and lack of steps outranks the missing find: 1 step against a
    // price of 2 gives NoPower, 2 steps give NoInstrument.
    if (IsAllowedForDefautClass(*troll) && !s->walkPlace->IsFog() && targetTest && (isFireball || !s->storm.isStorm))
        state = IsActionSafeForPower() ? ActionStates::NoInstrument : ActionStates::NoPower;
}

void IAction::MarkedState(SelectionMarks mark) {
    // The base version is named outright because overrides of SetupState call this method; a
    // virtual call would come back here without end.
    IAction::SetupState();
    if (state == ActionStates::Allowed) ActionWorld::ShowSelection(*GetSector(), mark);
}

void IAction::OwnSectorState() {
    state = ActionStates::Hide;
    if (!troll || !GetSector()) return;
    // IsAvForTroll is tested here as well because a class's IsAvailable may leave it out, as the
    // surface change does.
    if (IsAvForTroll(*troll) && IsTrollAtSector() && IsAvailable(*troll))
        state = IsActionSafeForPower() ? ActionStates::Allowed : ActionStates::NoPower;
}
