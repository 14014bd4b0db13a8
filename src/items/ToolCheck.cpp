/*
 * Answers how a troll stands to a find used as a tool. The tool's action leads to the rest: the
 * troll's settings say whether it is listed, the inventory whether it is allowed, and the action's
 * row whether it needs an alarm.
 */
#include "items/ToolCheck.h"

#include <array>
#include <string_view>

#include "items/Find.h"
#include "items/FindFeatures.h"
#include "localisation/LSM.h"
#include "units/ActionDictionary.h"
#include "units/ITroll.h"

namespace {

// The text keys of the actions' names, "ACTIONS_<name>_h", in the order of ActionTypes.
constexpr std::array<std::string_view, 26> kActionNames{
    "Go",    "Attack",    "Fish",      "Mine",         "Hack",     "Hand",          "Torch",   "Research", "Hill",
    "Fireball", "Tame",   "RemWeb",    "BlindResearch", "Bow",     "GoToFog",       "Talk",    "Bomb",     "HeavyArmor",
    "Exchange", "Trap",   "Terramorph", "ResearchQuest", "PrincessArmor", "UnTorch", "FinderArmor", "ScoutActions"};

// The action's number indexes the table: 0 gives the key "ACTIONS_Go_h", 2 gives "ACTIONS_Fish_h".
// A number outside 0 to 25 gives an empty string instead of reading past the array.
std::string ActionName(ActionTypes action) {
    int i = static_cast<int>(action);
    if (i < 0 || i >= static_cast<int>(kActionNames.size())) return std::string();
    return LSM::S("ACTIONS_" + std::string(kActionNames[i]) + "_h");
}

}  // namespace

ToolVerdict CheckTool(const ITroll& troll, const Find& find) {
    ToolVerdict v;
    // A find without an instrument structure leaves with the verdict's defaults.
    if (!find.instrument || !find.instrument->structure) return v;
    ActionTypes action = find.instrument->structure->action;
    v.isTool = true;
    v.isListed = troll.GetSettings().ContainsAction(action);
    v.isAllowed = troll.inventory.IsAvInstrument(find);
    v.isNeedAlarm = ActionDictionary::Row(action).isNeedAlarm;
    v.actionName = ActionName(action);
    return v;
}
