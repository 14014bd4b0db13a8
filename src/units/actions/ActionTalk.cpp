/*
 * Starts a talk with whoever stands on the target sector, and the walker's type picks the outcome.
 * IsAvailable needs at least 1 power for all of them, but of the branches in Do only the peasant's
 * calls SpendSteps. SetupState turns availability straight into Allowed or Hide.
 */
#include "units/actions/ActionTalk.h"

#include "units/actions/ActionTargets.h"
#include "units/actions/ActionWorld.h"

using namespace actiontargets;

namespace {
bool IsPeasantThere(const Sector& s) {
    return IsType(s, WalkerTypes::PeasantMale) || IsType(s, WalkerTypes::PeasantFemale);
}
}  // namespace

bool ActionTalk::IsAvailable(ITroll& t) {
    Sector* s = GetSector();
    if (!s || s->walkPlace->IsFog() || IsBound(t) || t.parameters.power < 1) return false;
    if (IsType(*s, WalkerTypes::Trader) || IsType(*s, WalkerTypes::EvilWizard)) return true;
    if (!IsPeasantThere(*s)) return false;
    const Enemy* peasant = s->walkPlace->GetEnemy();
    // A peasant already following a Vorlin, or dead, cannot be won over again.
    return peasant && !peasant->properties.isSlave && !peasant->properties.IsDead();
}

void ActionTalk::SetupState() {
    state = troll && GetSector() && IsAvailable(*troll) ? ActionStates::Allowed : ActionStates::Hide;
}

void ActionTalk::Do() {
    Sector& s = *GetSector();
    ActionWorld::Play(Sounds::TrollVoicePressScout);
    if (IsType(s, WalkerTypes::Trader)) {
        ActionWorld::Report(LevelTargetActions::TalkWithTrader);
        ActionWorld::CloseActions();
    } else if (IsPeasantThere(s) && s.walkPlace->GetEnemy()) {
        Enemy& peasant = *s.walkPlace->GetEnemy();
        peasant.properties.master = troll->trollType;
        peasant.properties.Slave();
        peasant.walker.UpdateView();
        SpendSteps(1);
        troll->UpdateView();
        ActionWorld::Report(LevelTargetActions::TalkWithTrader);
        ShowActionsForTrollIfSelected();
    } else if (IsType(s, WalkerTypes::EvilWizard)) {
        TalkWithWizard();
    }
}

// Trades the wished find for better weather. Without weather on the level only the closing report
// is made; with it, a wish of None or one not carried brings the no-find message.
void ActionTalk::TalkWithWizard() {
    if (ActionWorld::IsLevelWithWeather()) {
        const FindKinds wish = ActionWorld::WeatherWish();
        if (wish != FindKinds::None && troll->inventory.HasFind(wish)) {
            if (ActionWorld::LevelNum() > kThanksAboveLevel)
                ActionWorld::Message(LocalStrings::MESSAGE_WizardWishTakeFind_h,
                                     LocalStrings::MESSAGE_WizardWishTakeFind_d, true);
            // The find is given up before the weather improves, so one find pays for one
            // improvement.
            troll->inventory.DeleteFind(wish);
            troll->UpdateView();
            ActionWorld::Report(LevelTargetActions::SatisfyWizard);
            ActionWorld::ImproveWeather();
        } else {
            ActionWorld::Message(LocalStrings::MESSAGE_WizardWishNoFind_h, LocalStrings::MESSAGE_WizardWishNoFind_d,
                                 false);
        }
    }
    // Reported on every path, whether the wish was met or not.
    ActionWorld::Report(LevelTargetActions::TalkWitWizard);
}
