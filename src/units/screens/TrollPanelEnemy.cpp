/*
 * Fills an enemy's card from its live properties: Show stores the enemy, refreshes the card and
 * turns it on, and a later UpdateView reads the stored handle again.
 */
#include "units/screens/TrollPanelEnemy.h"

#include "enemies/EnemiesWalkersManager.h"
#include "enemies/Enemy.h"
#include "localisation/LSM.h"
#include "map/MapManager.h"
#include "units/WalkersManager.h"
#include "village/screens/BuildingParameterView.h"

void TrollPanelEnemy::Show(Enemy& e) {
    enemy = &e;
    UpdateView();
    gameObject()->SetActive(true);
}

void TrollPanelEnemy::Hide() {
    enemy = nullptr;
    gameObject()->SetActive(false);
}

void TrollPanelEnemy::UpdateView() {
    Enemy* e = enemy.get();
    if (!e || !properties) return;
    const EnemyProperties& p = e->properties;
    if (properties->health) properties->health->Setup(p.health, p.healthMax, false, false, 0);
    if (properties->attack) properties->attack->Setup(p.GetAttackWithBonus(), false, false, 0);
    EnemiesWalkersManager* roster = MapManager::Instance && MapManager::Instance->walkersManager
                                        ? MapManager::Instance->walkersManager->GetEnemyManager()
                                        : nullptr;
    // The name comes from the map's enemy roster, looked up by kind; without a map manager or
    // walkers manager the label keeps its old text.
    if (properties->tName && roster) properties->tName->SetText(LSM::S(roster->GetSEnemy(p.kind).name));
}
