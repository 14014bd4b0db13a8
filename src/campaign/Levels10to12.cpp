// Levels 10 to 12: the crystal and the Tree, a quiet turn, and the sapphire bow.
#include "campaign/LateLevelSteps.h"
#include "campaign/LevelSetupSteps.h"
#include "campaign/LevelEnemyGenerator.h"
#include "campaign/LevelManager.h"
#include "campaign/LevelSetups.h"
#include "campaign/LevelTargets.h"
#include "engine/engine.h"
#include "frame/base/AchivActions.h"
#include "frame/base/IHud.h"
#include "frame/services/AchivManager.h"
#include "localisation/LSM.h"
#include "units/ITroll.h"
#include "village/Village.h"

using namespace LateLevelSteps;

namespace {

using E = MapEventTypes;
// Shared by Levels 10, 11 and 12, so an entry added here reaches all three. Neither spider ambush
// is in it: Level 11 appends the first and Level 12 appends both.
const std::vector<MapEventTypes> kLevel10Events = {E::EnemyTrail, E::FogWitch,     E::BeeAmbush,   E::Hurricane, E::Map,
                                                   E::Trap,       E::Treasure,     E::StrengthTree, E::DefenceTree,
                                                   E::HealthBerry, E::FrostyPaw,   E::HotPaw,      E::RushOfSteps};

// Appends to a copy, so the shared list keeps its 13 entries: Level 11 ends with 14 and Level 12
// with 15. Duplicates are not filtered out.
std::vector<MapEventTypes> EventsWith(std::initializer_list<MapEventTypes> more) {
    std::vector<MapEventTypes> out = kLevel10Events;
    out.insert(out.end(), more);
    return out;
}

// The match is exact: a Tree at level 0 or at level 2 both give false, and so does a missing
// village.
bool IsTreeAtLevel1() {
    Village* village = TheVillage();
    return village && village->GetBuilding(BuildingTypes::TREE).GetLevel() == 1;
}

}  // namespace

void Level10Setup::SetupEnemies() {
    SetupEnemy(EnemyKinds::SnowSpider, 6, FindKinds::Pearl);
    SetupDen(EnemyKinds::Ant, 2, false);
    SetupDen(EnemyKinds::Bee, 3, false);
    SetupDen(EnemyKinds::Scorpion, 4, false);
    // Called after the placements, so the troll's actions are worked out with the new spider and
    // dens already on the map.
    HudLink::ShowActionsForCurrentTroll();
}

void Level10Setup::SetupVillageBuildings() { SwitchGrownVillage(true); }
void Level11Setup::SetupVillageBuildings() { SwitchGrownVillage(true); }
void Level12Setup::SetupVillageBuildings() { SwitchGrownVillage(false); }

void Level10Setup::SetupMapFinds() {
    // The tables go into resources first, because that member is all HandOutFinds is given to work
    // from.
    resources = WildFindTables(false);
    LevelSetupSteps::HandOutFinds(resources);
}
void Level11Setup::SetupMapFinds() {
    resources = WildFindTables(false);
    LevelSetupSteps::HandOutFinds(resources);
}
void Level12Setup::SetupMapFinds() {
    resources = WildFindTables(false);
    LevelSetupSteps::HandOutFinds(resources);
}

void Level10Setup::SetupMapEvents() { avMapEvents = kLevel10Events; }
void Level11Setup::SetupMapEvents() { avMapEvents = EventsWith({E::SpidersAmbush}); }
void Level12Setup::SetupMapEvents() { avMapEvents = EventsWith({E::SpidersAmbush, E::SnowSpidersAmbush}); }

void Level11Setup::CheckAfterLoad() {
    Village* village = TheVillage();
    // Level 10 is won with the Tree at exactly level 1, so a loaded Level 11 is brought to that
    // same state, whether the Tree was below or above it.
    if (village && village->GetBuilding(BuildingTypes::TREE).GetLevel() != 1)
        village->GetBuilding(BuildingTypes::TREE).SetLevel(1);
}

void Level12Setup::SetupEnemiesAfterDialog() {
    SetupDen(EnemyKinds::Scorpion, 5, false);
    SetupDen(EnemyKinds::Spider, 5, false);
    SetupDen(EnemyKinds::Spider, 5, false);
    SetupEnemy(EnemyKinds::Scorpion, 3, FindKinds::None);
    SetupEnemy(EnemyKinds::Spider, 4, FindKinds::None);
    SetupEnemy(EnemyKinds::Bee, 4, FindKinds::None);
    SetupEnemy(EnemyKinds::Spider, 3, FindKinds::None);
    // Reported only once the three dens and four enemies have been placed; Level12Target counts
    // the report in isEnemySpowned.
    if (LevelManager::Instance) LevelManager::Instance->ProcessAction(LevelTargetActions::SpawnEnemiesFromScript);
    ILevelSetup::SetupEnemiesAfterDialog();
}

void Level10Target::CheckTarget(LevelTargetActions action) {
    if (action == LevelTargetActions::TakeCrystal) {
        HudLink::OpenModalDialog(LSM::S(LocalStrings::MESSAGE_OnGetCrystal_h), LSM::S(LocalStrings::MESSAGE_OnGetCrystal_d),
                                 nullptr, true);
        // Taking the crystal does not win the level. It only points the player at the Tree, whose
        // level is tested on later reports.
        if (Village* village = TheVillage()) village->GetBuilding(BuildingTypes::TREE).SwitchAttention(true);
        HudLink::UpdateView();
        return;
    }
    if (action != LevelTargetActions::EndTurn && action != LevelTargetActions::BuildingCompleted) return;
    // Tested before the den countdown, so no further den is added while the Tree stands at level
    // 1.
    if (IsTreeAtLevel1()) {
        isReached = true;
        if (AchivManager::Instance) AchivManager::Instance->ProcessAction(AchivActions::QuestTreeIsResolved);
        return;
    }
    // The order of the two tests matters: a completed building leaves before ++step, so only ended
    // turns are counted. If stepsForNewDen were 3, the first two turns would return here and the
    // third would go on to place a den.
    if (action != LevelTargetActions::EndTurn || ++step < stepsForNewDen) return;
    static constexpr EnemyKinds kDens[] = {EnemyKinds::Ant, EnemyKinds::Spider, EnemyKinds::Scorpion, EnemyKinds::Bee};
    auto& random = eng::Engine::Current().gameRandom();
    // The index relies on Range leaving out its upper bound: 0 to 3 fits the four kinds, while 4
    // would read past the array. By the same rule the ring below is 1 to 4.
    const EnemyKinds kind = kDens[random.Range(0, 4)];
    const int ring = random.Range(1, 5);
    LevelEnemyGenerator::SetupDen(kind, ring, true);
    // Starts the countdown again, so dens keep coming at the same interval until the Tree is
    // grown.
    step = 0;
}

void Level11Target::CheckTarget(LevelTargetActions action) {
    // There is no task to fulfil: the first ended turn completes the level.
    if (action == LevelTargetActions::EndTurn) isReached = true;
}

void Level12Target::CheckTarget(LevelTargetActions action) {
    switch (action) {
        case LevelTargetActions::SpawnEnemiesFromScript: ++isEnemySpowned; return;
        case LevelTargetActions::CreateSaphireBow: ++isBowCreated; break;
        case LevelTargetActions::EndTurn:
            // Second way to the goal: the scout may already hold the bow without a creation report
            // having been counted. The isBowCreated test keeps the counter from rising again on
            // each later turn.
            if (const ITroll* scout = Troll(TrollTypes::SCOUT);
                isBowCreated <= 0 && scout && scout->inventory.HasFind(FindKinds::BowSaphire))
                ++isBowCreated;
            break;
        default: return;
    }
    // Worked out afresh on each report that gets here. A bow made before the dialog was shown
    // leaves isBowCreated at 1 and isReached false; the next ended turn after the dialog then
    // completes the level.
    isReached = isBowCreated >= 1 && LevelManager::IsCurrentDialogShowed();
}
