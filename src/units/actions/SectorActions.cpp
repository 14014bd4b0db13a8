/*
 * Builds one action of each class for a sector's panel and refreshes their states when a Vorlin's
 * buttons are to be shown. Initialize must come before Setup and ShowActions, which loop over the
 * list it fills and do nothing while it is empty. ShowAround picks the sectors around a Vorlin,
 * asks the caller for each one's panel and refreshes it, in full nearby and for the bow alone
 * farther out.
 */
#include "units/actions/SectorActions.h"

#include <algorithm>

#include "map/MapManager.h"
#include "map/Sector.h"
#include "units/ITroll.h"
#include "units/TrollWalker.h"
#include "units/actions/ActionAttack.h"
#include "units/actions/ActionBomb.h"
#include "units/actions/ActionBow.h"
#include "units/actions/ActionButtonCalls.h"
#include "units/actions/ActionExchange.h"
#include "units/actions/ActionFireball.h"
#include "units/actions/ActionGo.h"
#include "units/actions/ActionGoToFog.h"
#include "units/actions/ActionHill.h"
#include "units/actions/ActionRemWeb.h"
#include "units/actions/ActionResearch.h"
#include "units/actions/ActionResearchQuest.h"
#include "units/actions/ActionTake.h"
#include "units/actions/ActionTalk.h"
#include "units/actions/ActionTame.h"
#include "units/actions/ActionTorch.h"
#include "units/actions/ActionTransform.h"
#include "units/actions/ActionTrap.h"
#include "units/actions/ActionUnTorch.h"

void SectorActions::Initialize() {
    // A second call would add another set of components to the same object.
    if (!actions.empty()) return;
    eng::GameObject* o = gameObject();
    actions = {o->AddComponent<ActionGo>(),        o->AddComponent<ActionGoToFog>(),  o->AddComponent<ActionResearch>(),
               o->AddComponent<ActionResearchQuest>(), o->AddComponent<ActionAttack>(), o->AddComponent<ActionBow>(),
               o->AddComponent<ActionFireball>(),  o->AddComponent<ActionBomb>(),     o->AddComponent<ActionTrap>(),
               o->AddComponent<ActionTame>(),      o->AddComponent<ActionTake>(),     o->AddComponent<ActionHill>(),
               o->AddComponent<ActionRemWeb>(),    o->AddComponent<ActionTorch>(),    o->AddComponent<ActionUnTorch>(),
               o->AddComponent<ActionExchange>(),  o->AddComponent<ActionTalk>(),     o->AddComponent<ActionTransform>()};
    // Sets the kinds at once, because a new action starts with the kind None.
    for (IAction* a : actions) a->SetupType();
}

void SectorActions::Setup(Sector* sector) {
    for (IAction* a : actions) a->Setup(sector);
}

void SectorActions::ShowActions(ITroll* troll) {
    for (IAction* a : actions) ActionButtonCalls::Refresh(*a, troll);
}

// Actions of other kinds keep the state and Vorlin they had from an earlier refresh.
void SectorActions::ShowActions(ITroll* troll, ActionTypes actionType) {
    for (IAction* a : actions) {
        a->SetupType();
        if (a->actionType == actionType) ActionButtonCalls::Refresh(*a, troll);
    }
}

std::vector<SectorActions*> SectorActions::ShowAround(ITroll& troll,
                                                      const std::function<SectorActions*(Sector&)>& panelFor) {
    std::vector<SectorActions*> shown;
    Sector* own = troll.walker->GetSector();
    // The own sector is tested here because the neighbour search below dereferences it.
    if (troll.parameters.IsDead() || !own || !MapManager::Instance || !MapManager::Instance->sectorsStructure)
        return shown;
    const SectorsStructure& map = *MapManager::Instance->sectorsStructure;
    std::vector<Sector*> near = map.GetNeighbours(*own);
    // The own sector joins the list at the front, which puts its panel first in the result and
    // also keeps it out of the second ring below.
    near.insert(near.begin(), own);
    for (Sector* s : near)
        if (SectorActions* panel = panelFor(*s)) {
            panel->ShowActions(&troll);
            shown.push_back(panel);
        }
    if (!ActionBow::IsLongRange(troll)) return shown;
    for (Sector* s : map.GetNeighbours(*own, 2)) {
        // Sectors already handled are passed over, so a panel shown in full is not refreshed again
        // for the bow or returned twice, even if the wider search also yields the first ring.
        if (std::find(near.begin(), near.end(), s) != near.end()) continue;
        if (SectorActions* panel = panelFor(*s)) {
            panel->ShowActions(&troll, ActionTypes::Bow);
            shown.push_back(panel);
        }
    }
    return shown;
}
