// Levels 25 to 27: the Princess joins, the evil wizard walks out, and his storm and wish.
#include "campaign/LateLevelSteps.h"
#include "campaign/LevelManager.h"
#include "campaign/LevelSetupSteps.h"
#include "campaign/LevelSetups.h"
#include "frame/base/IHud.h"
#include "map/WeatherManager.h"

// Prepares Levels 25 to 27, mostly by placing dens and enemies once the dialog is over. The dens
// carry the finds, while loose enemies carry none. Level 25 also adds a marker on top of the witch
// levels' village, so the base step runs first, and Level 27 sets its own weather.
void Level25Setup::SetupVillageBuildings() {
    WitchLevelSetup::SetupVillageBuildings();
    // Her house stays off until the dialog's last line; her at-home mark is already on.
    LevelSetupSteps::SwitchAtHomeMarkers({BuildingTypes::PRINCESS}, true);
}

void Level25Setup::SetupEnemiesAfterDialog() {
    SetupDen(EnemyKinds::Scorpion, 5, false, FindKinds::GoldBar);
    SetupDen(EnemyKinds::Slug, 5, false, FindKinds::Rope);
    SetupEnemy(EnemyKinds::Scorpion, 4, FindKinds::None);
    SetupEnemy(EnemyKinds::SnowSpiderLittle, 4, FindKinds::None);
    SetupEnemy(EnemyKinds::SnowSpiderLittle, 4, FindKinds::None);
    SetupEnemy(EnemyKinds::Spider, 4, FindKinds::None);
}

void Level25Setup::Fix() {
    if (!LevelManager::Instance || !LevelManager::Instance->curLevel) return;
    // The flag is cleared before the dialog is asked for, so it counts as not shown yet and can
    // play again from the village screen.
    LevelManager::Instance->curLevel->isDialogShowed = false;
    HudLink::OpenVillageScreen();
    HudLink::ShowCurrentDialog();
}

void Level26Setup::SetupEnemiesAfterDialog() {
    SetupDen(EnemyKinds::SnowSpiderLittle, 5, false, FindKinds::GoldBar);
    SetupDen(EnemyKinds::Slug, 5, false, FindKinds::Sapphire);
    SetupEnemy(EnemyKinds::Scorpion, 5, FindKinds::None);
    SetupEnemy(EnemyKinds::SnowSpiderLittle, 4, FindKinds::None);
}

void Level27Setup::SetupEnemiesAfterDialog() {
    SetupDen(EnemyKinds::Slug, 5, false, FindKinds::GoldBar);
    SetupEnemy(EnemyKinds::Slug, 3, FindKinds::None);
    SetupEnemy(EnemyKinds::Slug, 4, FindKinds::None);
}

void Level27Setup::SetupWeather() {
    if (!WeatherManager::Instance) return;
    WeatherManager::Instance->weather.Setup(WeatherTypes::Clouds);
    // Leaves no find as the wish; Level 28 later puts an Acorn there.
    WeatherManager::Instance->wishes.Setup(FindKinds::None);
}
