// Level 19: the cataclysm. Fog falls over all but the village and the land of rings 3 to 5 turns
// to snow and snow fire; the first uncovered such sector ends the level.
#include "campaign/LateLevelSteps.h"
#include "campaign/LevelSetupSteps.h"
#include "campaign/LevelEnemyGenerator.h"
#include "campaign/LevelManager.h"
#include "campaign/LevelSetups.h"
#include "campaign/LevelTargets.h"
#include "campaign/SectorTransforms.h"
#include "frame/base/Settings.h"
#include "map/ISectorView.h"
#include "map/IWalkPlace.h"
#include "map/Sector.h"
#include "map/SectorsStructure.h"

using namespace LateLevelSteps;

namespace {

// One step of the cataclysm: a random sector with the first surface gets the second, and the flag
// tells whether its find is lost.
struct CataclysmStep {
    SurfaceTypes surface;
    SurfaceTypes newSurface;
    bool isDetroyFind;
};

constexpr SurfaceTypes M = SurfaceTypes::Mountains, F = SurfaceTypes::Forest, R = SurfaceTypes::River,
                       L = SurfaceTypes::Field, A = SurfaceTypes::SnowAfterCataclysm, X = SurfaceTypes::SnowFire;

// The 21 transforms in their order; a snow fire burns the find away.
constexpr CataclysmStep kCataclysm[] = {
    {M, A, false}, {M, A, false}, {M, A, false}, {M, A, false}, {M, A, false}, {M, X, true},  {F, A, false},
    {F, X, true},  {F, X, true},  {F, X, true},  {F, A, false}, {F, A, false}, {R, X, true},  {R, A, false},
    {R, X, true},  {R, X, true},  {L, X, true},  {L, A, false}, {L, X, true},  {L, A, false}, {L, X, true},
};

// Null also when the current level has a target of another type, so callers must test the result.
Level19Target* CurrentTarget() {
    if (!LevelManager::Instance || !LevelManager::Instance->curLevel) return nullptr;
    return dynamic_cast<Level19Target*>(LevelManager::Instance->curLevel->target.get());
}

void Fog() {
    Sector* village = VillageSector();
    if (!village) return;
    for (Sector* s : Map()->GetNeighbours(*village, 6)) {
        s->walkPlace->Fog();
        if (ISectorView* view = s->view.get()) view->UpdateFogInMoment();
    }
}

// Rings 3 to 5 as they stand now, walkers or not.
void TransformSector(const CataclysmStep& step) {
    // Gathered anew for each step, so sectors changed by earlier steps are judged by their present
    // surface.
    std::vector<Sector*> candidates;
    for (Sector* s : Map()->GetAllSectors())
        if (s->position.radius >= 3 && s->position.radius <= 5 && s->surface.surfaceType == step.surface)
            candidates.push_back(s);
    // The step is skipped unless more sectors than the minimum remain. Were the minimum 2, with 4
    // mountains in these rings, the first two mountain steps would run (4, then 3 candidates) and
    // the other four would be skipped. A minimum of zero or more also guarantees the draw below
    // has a candidate.
    if (static_cast<int>(candidates.size()) <= Settings::minSectorsCountPerType) return;
    Sector& s = *LevelEnemyGenerator::GetRandomSector(candidates);
    s.walkPlace->DelTorch();
    SectorTransforms::ChangeSector(s, step.newSurface, step.isDetroyFind, EnemyKinds::None, true);
}

}  // namespace

void Level19Setup::SetupMapFinds() {
    resources = WildFindTables(true);
    LevelSetupSteps::HandOutFinds(resources);
}

// Fog has to fall before the land changes, because an uncovered snow sector counts as found. The
// flag is set last, so the target ignores the map until the transforms are done.
void Level19Setup::SetupEnemiesAfterDialog() {
    if (!Map()) return;
    Fog();
    for (const CataclysmStep& step : kCataclysm) TransformSector(step);
    if (Level19Target* target = CurrentTarget()) target->isCataclysmDone = true;
}

// Rebuilds the flag after a load: the transforms belong to the step after the dialog, so a dialog
// already shown stands for a cataclysm already done.
void Level19Setup::CheckAfterLoad() {
    Level19Target* target = CurrentTarget();
    if (target && LevelManager::Instance->curLevel->isDialogShowed) target->isCataclysmDone = true;
}

void Level19Target::CheckTarget(LevelTargetActions action) {
    if (action != LevelTargetActions::ResearchSector && action != LevelTargetActions::GoToSector &&
        action != LevelTargetActions::EndTurn)
        return;
    if (!isCataclysmDone || !Map()) return;
    // The whole map is scanned, not just rings 3 to 5, so uncovered snow of these two kinds counts
    // wherever it lies.
    for (const Sector* s : Map()->GetAllSectors()) {
        const SurfaceTypes surface = s->surface.surfaceType;
        if (!s->walkPlace->IsFog() && (surface == SurfaceTypes::SnowAfterCataclysm || surface == SurfaceTypes::SnowFire)) {
            isReached = true;
            return;
        }
    }
}
