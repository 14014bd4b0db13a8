#pragma once
// Plays a level as the player does: the Vorlins act through the action buttons' own calls on
// the sectors around them, and the clock waits until each action's pictures have played.
#include <gtest/gtest.h>

#include <vector>

#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/Sector.h"
#include "map/SectorsStructure.h"
#include "campaign/CampaignGame.h"
#include "units/TrollWalker.h"
#include "units/TrollsManager.h"
#include "units/actions/ActionButtonCalls.h"
#include "units/actions/ActionGo.h"
#include "units/actions/ActionGoToFog.h"
#include "units/actions/ActionResearch.h"
#include "units/actions/ActionTake.h"
#include "units/actions/IAction.h"
#include "units/actions/SectorActions.h"

namespace test {

class LevelPlay : public CampaignGame {
protected:
    SectorsStructure& Map() { return *MapManager::Instance->sectorsStructure; }
    ITroll& Of(TrollTypes kind) { return *TrollsManager::Instance->GetTroll(kind); }
    int LevelNum() { return Levels().curLevel ? Levels().curLevel->num : -1; }

    // A fresh panel of every action, bound to a sector, as a sector's buttons are.
    SectorActions& Panel(Sector& s) {
        auto* p = engine->scene().CreateObject("LevelPlayPanel")->AddComponent<SectorActions>();
        p->Initialize();
        p->Setup(&s);
        return *p;
    }
    // Presses the action of class T on the sector when its button would be allowed; the clock
    // then runs until the action's pictures are done.
    template <class T>
    bool PressIfAllowed(Sector& s, ITroll& t) {
        T& a = *Panel(s).Get<T>();
        if (!ActionButtonCalls::Refresh(a, &t) || a.state != ActionStates::Allowed) return false;
        ActionButtonCalls::Press(a, &t);
        engine->RunFor(1.5);
        return true;
    }
    // One move onto a known neighbouring sector, else scouting or walking into a fogged one;
    // false when nothing is allowed.
    bool MoveOrScoutOnce(ITroll& t) {
        Sector* at = t.walker->GetSector();
        if (!at) return false;
        for (Sector* n : Map().GetNeighbours(*at))
            if (n && PressIfAllowed<ActionGo>(*n, t)) return true;
        for (Sector* n : Map().GetNeighbours(*at))
            if (n && (PressIfAllowed<ActionResearch>(*n, t) || PressIfAllowed<ActionGoToFog>(*n, t))) return true;
        return false;
    }
};

}  // namespace test
