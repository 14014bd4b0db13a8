// The events that change the fog: the enemy trail and the map uncover, the fog witch covers.
#include "enemies/Enemy.h"
#include "map/IWalkPlace.h"
#include "map/MapEventScriptTerms.h"
#include "map/MapEventScripts.h"
#include "map/Sector.h"

using namespace mapevents;

namespace {

bool IsTrail(const Sector& s) {
    const IMapWalker* w = s.walkPlace->walker.get();
    return w && (w->walkerType == WalkerTypes::Den || w->walkerType == WalkerTypes::Enemy) && s.walkPlace->IsFog();
}

// Only dens and untamed enemies let the witch's fog in; every other walker keeps it out.
bool LetsFogIn(const Sector& s) {
    const IMapWalker* w = s.walkPlace->walker.get();
    if (!w) return true;
    if (w->walkerType == WalkerTypes::Den) return true;
    if (w->walkerType != WalkerTypes::Enemy) return false;
    const Enemy* e = s.walkPlace->GetEnemy();
    return e && !e->properties.isSlave;
}

}  // namespace

bool MapEventEnemyTrailScript::IsAv(Sector& sector, ITroll&) {
    for (Sector* s : Rings(sector, radius))
        if (IsTrail(*s)) return true;
    return false;
}

void MapEventEnemyTrailScript::Do(Sector& sector, ITroll& troll) {
    for (Sector* s : Rings(sector, radius))
        if (IsTrail(*s)) ClearFogAndRedraw(*s);
    Mood(troll, true);
}

void MapEventFogWitchScript::Do(Sector& sector, ITroll& troll) {
    for (Sector* s : Rings(sector, 3)) {
        IWalkPlace& place = *s->walkPlace;
        if (s->surface.surfaceType == SurfaceTypes::Village || place.IsFog() || place.isTorch || place.isTorchCrystal) continue;
        if (!LetsFogIn(*s)) continue;
        place.Fog();
        s->UpdateView();
    }
    Mood(troll, false);
    ShowActionsAgain();
}

void MapEventMapScript::Do(Sector& sector, ITroll& troll) {
    for (Sector* s : Rings(sector, 1)) ClearFogAndRedraw(*s);
    Mood(troll, true);
    ShowActionsAgain();
}
