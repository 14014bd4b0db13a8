// Level 33 closes the story: a second after its dialog the game ends and the titles play. The
// last save stays the one made as that dialog closed, so a later start carries on from there.
#include "campaign/LevelSetups.h"
#include "frame/base/AchivActions.h"
#include "frame/base/IHud.h"
#include "frame/flow/GameManager.h"
#include "frame/services/AchivManager.h"

void Level33Setup::SetupEnemiesAfterDialog() {
    if (AchivManager::Instance) AchivManager::Instance->ProcessAction(AchivActions::GameIsEnded);
    if (GameManager::Instance) GameManager::Instance->FinishGame();
    HudLink::OpenTitles();
}
