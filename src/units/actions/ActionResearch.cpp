/*
 * Lifts the fog from the target sector, then may roll for the fogged sectors around it. The target
 * needs no roll; the finds carried matter in Do only for the neighbours.
 */
#include "units/actions/ActionResearch.h"

#include "engine/engine.h"
#include "map/MapManager.h"
#include "units/actions/ActionTargets.h"
#include "units/actions/ActionWorld.h"

bool ActionResearch::IsAddActions(ITroll& t) { return HasScoutActions(t); }

bool ActionResearch::IsAvailable(ITroll& t) {
    Sector* s = GetSector();
    return s && s->walkPlace->IsFog() && IsAvForTroll(t);
}

int ActionResearch::NeighbourhoodChance(const ITroll& t) {
    // Chances do not add up: a spyglass and a loupe together give 60, not 80.
    if (t.inventory.HasFind(FindKinds::SpyGlass) || t.inventory.HasFind(FindKinds::RangerCoat)) return 60;
    if (t.inventory.HasFind(FindKinds::Loupe)) return 20;
    return 0;
}

void ActionResearch::Do() {
    Sector& s = *GetSector();
    ActionWorld::Play(Sounds::ActionClearFog);
    ClearFogThen(s, ShowAgainLater());
    s.UpdateView();
    ProcessAfterAction();
    ActionWorld::Report(LevelTargetActions::ResearchSector);
    const int chance = NeighbourhoodChance(*troll);
    // With chance 0, or no map to ask, only the target is revealed.
    if (chance <= 0 || !MapManager::Instance || !MapManager::Instance->sectorsStructure) return;
    for (Sector* n : MapManager::Instance->sectorsStructure->GetNeighbours(s)) {
        // Villages keep their fog, and sectors already clear use up no roll.
        if (n->surface.surfaceType == SurfaceTypes::Village || !n->walkPlace->IsFog()) continue;
        if (eng::Engine::Current().gameRandom().Range(0, 100) <= chance) {
            n->walkPlace->ClearFog();
            n->UpdateView();
        }
    }
}
