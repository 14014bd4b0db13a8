// The hurricane: the Vorlin is carried to a free sector up to five rings away.
#include "engine/engine.h"
#include "engine/random.h"
#include "localisation/LSM.h"
#include "map/IWalkPlace.h"
#include "map/MapEventScriptTerms.h"
#include "map/MapEventScripts.h"
#include "map/Sector.h"
#include "units/ITroll.h"
#include "units/TrollWalker.h"
#include "units/actions/ActionWorld.h"

using namespace mapevents;

namespace {
constexpr int kRings = 5;

// Stricter than IsFree: a snow fire or a web also rules the sector out, beside a village or a
// walker.
bool IsLanding(const Sector& s) {
    const SurfaceTypes surface = s.surface.surfaceType;
    return surface != SurfaceTypes::Village && surface != SurfaceTypes::SnowFire && !s.walkPlace->walker && !s.walkPlace->isWeb;
}
}  // namespace

bool MapEventHurricaneScript::IsAv(Sector& sector, ITroll&) { return !sector.walkPlace->isWeb; }

void MapEventHurricaneScript::Do(Sector& sector, ITroll& troll) {
    // The fields still hold the result of the last run. With isSuccess left true the loop below
    // would not run at all and nobody would be moved.
    isSuccess = false;
    steps = 0;
    std::vector<Sector*> candidates;
    for (Sector* s : Rings(sector, kRings))
        if (IsLanding(*s)) candidates.push_back(s);
    // With nowhere to land the event ends here: no move, no change of mood, and steps stays 0.
    if (candidates.empty()) return;
    // Every candidate may be drawn, the last one too.
    const int index = eng::Engine::Current().gameRandom().Range(0, static_cast<int>(candidates.size()));
    // With three candidates the index is 0, 1 or 2, as the upper bound is left out.
    Sector* target = candidates[static_cast<size_t>(index)];
    // The target is the same on each pass and has already passed the tests of TryMoveTroll, so the
    // first try moves the walker and the loop ends with steps at 1.
    while (!isSuccess && steps < stepsMax) {
        TryMoveTroll(*target, troll);
        ++steps;
    }
}

void MapEventHurricaneScript::TryMoveTroll(Sector& target, ITroll& troll) {
    if (target.surface.surfaceType == SurfaceTypes::Village || target.walkPlace->walker) return;
    isSuccess = true;
    ClearFogAndRedraw(target);
    // The walker gets its new sector before it is moved, and the map is centred and the actions
    // shown after that.
    troll.walker->SetSector(&target);
    troll.walker->MoveToStartPosition();
    Mood(troll, false);
    ActionWorld::CenterMap(target);
    ActionWorld::ShowActionsIfSelected(troll);
}

std::string MapEventHurricaneScript::GetDescription(ITroll& troll) {
    return LSM::S(LocalStrings::MAPEVENTS_Hurricane_d1) + troll.GetName_A() + LSM::S(LocalStrings::MAPEVENTS_Hurricane_d2);
}
