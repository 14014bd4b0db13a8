// The events that act on the Vorlin alone: hurts, boosts and the pet.
#include "enemies/Enemy.h"
#include "enemies/EnemiesWalkersManager.h"
#include "localisation/LSM.h"
#include "map/IWalkPlace.h"
#include "map/MapEventScriptTerms.h"
#include "map/MapEventScripts.h"
#include "map/MapManager.h"
#include "map/Sector.h"
#include "units/ITroll.h"
#include "units/WalkersManager.h"

using namespace mapevents;

namespace {
// Passed to Cure whole, however little health is missing.
constexpr int kBerryHealth = 5;
constexpr int kTreeBonus = 2;
// Both trees give the same bonus, 2 for 7 turns.
constexpr int kTreeTurns = 7;
constexpr int kRushSteps = 5;

// Without a map, a walkers manager or a roster the count is 0, so the pet is not held back by this
// test.
int SlavesCount() {
    const MapManager* map = MapManager::Instance;
    const EnemiesWalkersManager* roster = map && map->walkersManager ? map->walkersManager->GetEnemyManager() : nullptr;
    return roster ? roster->GetSlavesCount() : 0;
}
}  // namespace

std::string MapEventNamedScript::GetDescription(ITroll& troll) { return troll.GetName() + LSM::S(text_); }

void MapEventHurtScript::Do(Sector&, ITroll& troll) {
    // The hurt comes before the redraw in both branches, so the panel shows the lowered health.
    troll.Hurt(1, true);
    if (isMood_) {
        troll.UpdateView();
        Mood(troll, false);
    } else {
        RedrawPanel(troll);
    }
}

// At 9 of 10 the berry may come, at 10 of 10 it may not.
bool MapEventHealthBerry::IsAv(Sector&, ITroll& troll) { return troll.parameters.health < troll.parameters.healthMax; }

void MapEventHealthBerry::Do(Sector&, ITroll& troll) {
    troll.parameters.Cure(kBerryHealth);
    RedrawPanel(troll);
}

std::string MapEventHealthBerry::GetDescription(ITroll& troll) {
    return LSM::S(LocalStrings::MAPEVENTS_HealthBerry_d) + troll.GetName_G();
}

bool MapEventStrengthTree::IsAv(Sector&, ITroll& troll) { return troll.parameters.attackPotion == 0; }

void MapEventStrengthTree::Do(Sector&, ITroll& troll) {
    troll.AddAttackBonus(kTreeBonus, kTreeTurns);
    RedrawPanel(troll);
}

bool MapEventDefenceTree::IsAv(Sector&, ITroll& troll) { return troll.parameters.defendPotion == 0; }

void MapEventDefenceTree::Do(Sector&, ITroll& troll) {
    troll.AddDefendBonus(kTreeBonus, kTreeTurns);
    RedrawPanel(troll);
}

// With a base of 6, a power of 5 lets the event in; 6 or more keeps it out.
bool MapEventRushOfSteps::IsAv(Sector&, ITroll& troll) { return troll.parameters.power < troll.parameters.powerBase; }

void MapEventRushOfSteps::Do(Sector&, ITroll& troll) {
    troll.parameters.IncreasePower(kRushSteps);
    RedrawPanel(troll);
}

bool MapEventPet::IsAv(Sector& sector, ITroll&) { return SlavesCount() == 0 && IsEnemyRoom() && FirstFree(sector, 1); }

void MapEventPet::Do(Sector& sector, ITroll& troll) {
    if (Sector* target = FirstFree(sector, 1)) {
        // The scorpion is made like any other enemy and turned into a pet afterwards.
        EnemyOn(*target, EnemyKinds::Scorpion);
        // EnemyOn returns nothing, so the newcomer is fetched back from its sector. The test
        // covers the case that no enemy was made there.
        if (Enemy* pet = target->walkPlace->GetEnemy()) {
            // The redraw must follow the change, or the view would still show the state before it.
            pet->properties.Slave();
            pet->UpdateView();
        }
    }
    // The mood is good even when no free sector was left and no pet came.
    Mood(troll, true);
}
