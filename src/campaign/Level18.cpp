// Level 18: the Scout's book adventure. The map is emptied and the band waits in the village
// while the adventure is played; only its end finishes the level.
#include <memory>

#include "campaign/LateLevelSteps.h"
#include "campaign/LevelSetups.h"
#include "campaign/LevelTargets.h"
#include "enemies/EnemiesWalkersManager.h"
#include "textquest/TQManager.h"
#include "textquest/TQQuest1.h"
#include "units/ITroll.h"

using namespace LateLevelSteps;

namespace {

// Out of any web, up to five steps more, and standing in the village at once.
void ReplaceVorlin(ITroll* troll, Sector* village) {
    if (!troll) return;
    troll->parameters.FreeFromWeb(nullptr);
    troll->parameters.IncreasePower(5);
    troll->SetupPosition(village);
    troll->UpdateView();
}

}  // namespace

void Level18Setup::SetupQuest() {
    if (TQManager::Instance) TQManager::Instance->StartNewQuest(std::make_unique<TQQuest1>());
}

void Level18Setup::SetupEnemiesAfterDialog() {
    // No report: the level does not count these.
    if (EnemiesWalkersManager* roster = Roster()) roster->ClearEnemiesAndDens();
    Sector* village = VillageSector();
    if (!village) return;
    for (TrollTypes kind : {TrollTypes::FINDER, TrollTypes::SCOUT, TrollTypes::WARRIOR}) ReplaceVorlin(Troll(kind), village);
}

void Level18Target::CheckTarget(LevelTargetActions action) {
    if (action == LevelTargetActions::QuestFinished) isReached = true;
}
