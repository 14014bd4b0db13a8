#include "items/ToolCheck.h"

#include <array>
#include <string_view>

#include "items/Find.h"
#include "items/FindFeatures.h"
#include "localisation/LSM.h"
#include "map/MapManager.h"
#include "units/ActionDictionary.h"
#include "units/ITroll.h"
#include "units/TrollsManager.h"

namespace {

// The text keys of the actions' names, "ACTIONS_<name>_h", in the order of ActionTypes.
constexpr std::array<std::string_view, 26> kActionNames{
    "Go",    "Attack",    "Fish",      "Mine",         "Hack",     "Hand",          "Torch",   "Research", "Hill",
    "Fireball", "Tame",   "RemWeb",    "BlindResearch", "Bow",     "GoToFog",       "Talk",    "Bomb",     "HeavyArmor",
    "Exchange", "Trap",   "Terramorph", "ResearchQuest", "PrincessArmor", "UnTorch", "FinderArmor", "ScoutActions"};

std::string ActionName(ActionTypes action) {
    int i = static_cast<int>(action);
    if (i < 0 || i >= static_cast<int>(kActionNames.size())) return std::string();
    return LSM::S("ACTIONS_" + std::string(kActionNames[i]) + "_h");
}

const sAction& ActionRow(ActionTypes action) {
    auto* map = MapManager::Instance;
    return map && map->actionDictionary ? map->actionDictionary->GetSAction(action) : ActionDictionary::Row(action);
}

}  // namespace

ToolVerdict CheckTool(const ITroll& troll, const Find& find) {
    ToolVerdict v;
    if (!find.instrument || !find.instrument->structure) return v;
    ActionTypes action = find.instrument->structure->action;
    const sAction& row = ActionRow(action);
    const sTrollSettings& settings =
        TrollsManager::Instance ? TrollsManager::Instance->GetTrollSettings(troll.trollType) : troll.GetSettings();
    v.isTool = true;
    v.isListed = settings.ContainsAction(action);
    v.isAllowed = v.isListed && troll.parameters.level >= row.minLevel;
    v.isNeedAlarm = row.isNeedAlarm;
    v.actionName = ActionName(action);
    return v;
}
