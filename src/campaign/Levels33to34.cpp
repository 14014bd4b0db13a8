// Level 33 closes the story: a second after its dialog the game ends and the titles play. The
// last save is made just before the end, with the dialog shown and the game still running, so a
// later start carries on from there.
#include "campaign/LevelSetups.h"
#include "frame/base/AchivActions.h"
#include "frame/base/IHud.h"
#include "frame/base/ITurnFlow.h"
#include "frame/services/AchivManager.h"

void Level33Setup::SetupEnemiesAfterDialog() {
    if (AchivManager::Instance) AchivManager::Instance->ProcessAction(AchivActions::GameIsEnded);
    TurnFlow::Save();
    TurnFlow::FinishGame();
    HudLink::OpenTitles();
}
