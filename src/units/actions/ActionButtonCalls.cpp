/*
 * Turns a button's tap into the action or into a message that explains the refusal. Press depends
 * on Refresh, which binds the action to its Vorlin and works out its state anew, so a tap is
 * judged by the game as it is now and not as it was when the button was drawn.
 */
#include "units/actions/ActionButtonCalls.h"

#include <string>

#include "engine/log.h"
#include "items/FindRecords.h"
#include "localisation/LSM.h"
#include "units/ITroll.h"
#include "units/TrollWalker.h"
#include "units/actions/IAction.h"
#include "units/actions/ActionWorld.h"

namespace {
std::string Named(const IAction& action) { return std::to_string(static_cast<int>(action.actionType)); }
}  // namespace

bool ActionButtonCalls::Refresh(IAction& action, ITroll* troll) {
    action.SetupType();
    action.SetTroll(troll);
    if (!troll || !action.GetSector()) {
        // Hiding it here keeps an `Allowed` left from an earlier refresh from surviving.
        action.state = ActionStates::Hide;
        return false;
    }
    action.SetupState();
    return true;
}

void ActionButtonCalls::Press(IAction& action, ITroll* troll) {
    if (!Refresh(action, troll)) {
        eng::Log::Warning("An action button was pressed without its Vorlin or its sector; nothing done");
        return;
    }
    switch (action.state) {
        case ActionStates::Allowed:
            // Closing comes first because Do may show the actions again, as a bomb does when it
            // lands at once; closing afterwards would shut them.
            ActionWorld::CloseActions();
            action.Do();
            return;
        case ActionStates::NoPower:
            ActionWorld::Play(Sounds::ButtonClick);
            ActionWorld::Message(LocalStrings::MESSAGE_Tired_h, LocalStrings::MESSAGE_Tired_d, false);
            return;
        case ActionStates::NoInstrument:
            ActionWorld::Play(Sounds::ButtonClick);
            // For a torch this state means too many torches, not a missing tool, so it has its own
            // text.
            if (action.actionType == ActionTypes::Torch) {
                ActionWorld::Message(LocalStrings::MESSAGE_TooMuchTorches_h, LocalStrings::MESSAGE_TooMuchTorches_d,
                                     false);
            } else {
                const sFind* find = action.GetInstrument();
                // With no instrument known, the text ends without a name.
                ActionWorld::Message(LSM::S(LocalStrings::MESSAGE_NoInstrument_h),
                                     LSM::S(LocalStrings::MESSAGE_NoInstrument_d) + (find ? find->fName() : ""),
                                     false);
            }
            return;
        case ActionStates::Hide:
            eng::Log::Warning("The action " + Named(action) + " no longer applies when pressed; nothing done");
            return;
    }
}
