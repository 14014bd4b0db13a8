/*
 * Gathers the kind's action list, the bag's answer and the action's row into one verdict, without
 * changing the Vorlin or the find.
 */
#include "units/ToolCheck.h"

#include "items/Find.h"
#include "items/FindFeatures.h"
#include "localisation/LSM.h"
#include "units/ActionDictionary.h"
#include "units/ITroll.h"

ToolVerdict CheckTool(const ITroll& troll, const Find& find) {
    ToolVerdict v;
    // A find that is no tool gets the default verdict: all flags false and no name.
    if (!find.instrument || !find.instrument->structure) return v;
    ActionTypes action = find.instrument->structure->action;
    v.isTool = true;
    // Listed but not allowed tells the caller that the level is short; not listed means the wrong
    // kind.
    v.isListed = troll.GetSettings().ContainsAction(action);
    v.isAllowed = troll.inventory.IsAvInstrument(find);
    v.isNeedAlarm = ActionDictionary::Row(action).isNeedAlarm;
    // The name the action's own row carries, as its button shows it.
    v.actionName = LSM::S(ActionDictionary::Row(action).name);
    return v;
}
