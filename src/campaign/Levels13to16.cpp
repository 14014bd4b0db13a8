// Levels 13 to 16: the little snow spiders, the trader's clearing, his chase and the Book.
#include "campaign/LateLevelSteps.h"
#include "campaign/LevelSetupSteps.h"
#include "campaign/LevelEnemyGenerator.h"
#include "campaign/LevelManager.h"
#include "campaign/LevelSetups.h"
#include "campaign/LevelTargets.h"
#include "enemies/EnemiesWalkersManager.h"
#include "frame/base/IHud.h"
#include "localisation/LSM.h"
#include "map/IWalkPlace.h"
#include "map/Sector.h"
#include "map/SectorsStructure.h"
#include "units/actions/ActionWorld.h"

using namespace LateLevelSteps;

namespace {

// Call it after the placements. Level13Target ignores ended turns and kills until this report
// arrives, since a map with no spiders on it yet would look like a won one.
void ReportSpawn() {
    if (LevelManager::Instance) LevelManager::Instance->ProcessAction(LevelTargetActions::SpawnEnemiesFromScript);
}

// The first trader in roster order.
Enemy* GetTrader() {
    if (EnemiesWalkersManager* roster = Roster())
        for (Enemy* e : roster->GetEnemies())
            if (e->properties.kind == EnemyKinds::Trader) return e;
    // Null stands for both a missing roster and a roster without a trader; callers cannot tell the
    // two apart.
    return nullptr;
}

int GetTradersCount() {
    EnemiesWalkersManager* roster = Roster();
    // Zero also covers a missing roster. Level14Target checks the roster before it calls, so there
    // zero does mean that no trader is left.
    return roster ? roster->GetEnemyCount(EnemyKinds::Trader) : 0;
}

}  // namespace

void WinterLevelSetup::SetupVillageBuildings() { SwitchGrownVillage(true); }

void WinterLevelSetup::SetupMapFinds() {
    // Fill resources before handing out, as HandOutFinds takes its finds from there.
    resources = WildFindTables(false);
    LevelSetupSteps::HandOutFinds(resources);
}

void WinterLevelSetup::SetupMapEvents() {
    using E = MapEventTypes;
    // Assigned as a whole, so running the setup again replaces the events instead of doubling
    // them.
    avMapEvents = std::vector<MapEventTypes>{E::EnemyTrail,   E::FogWitch,     E::BeeAmbush,   E::SpidersAmbush,
                                             E::Hurricane,    E::Map,          E::Trap,        E::Treasure,
                                             E::SnowSpidersAmbush, E::ScorpionsAmbush, E::Pet, E::StrengthTree,
                                             E::DefenceTree,  E::HealthBerry,  E::FrostyPaw,   E::HotPaw,
                                             E::RushOfSteps};
}

void Level13Setup::SetupEnemiesAfterDialog() {
    // One spider for each number, seven in all, with the number as its ring. Level13Target needs
    // each of them dead or tamed.
    for (int ring : {5, 4, 3, 4, 5, 2, 2}) SetupEnemy(EnemyKinds::SnowSpiderLittle, ring, FindKinds::None);
    ReportSpawn();
    ILevelSetup::SetupEnemiesAfterDialog();
}

void Level14Setup::SetupEnemiesAfterDialog() {
    const std::pair<EnemyKinds, int> dens[] = {{EnemyKinds::SnowSpiderLittle, 3}, {EnemyKinds::Scorpion, 3},
                                               {EnemyKinds::SnowSpiderLittle, 3}, {EnemyKinds::SnowSpiderLittle, 6},
                                               {EnemyKinds::SnowSpiderLittle, 3}};
    for (auto [kind, ring] : dens) SetupDen(kind, ring, true);
    // The trader comes last and on ring 1. The four others and the five dens above must go before
    // Level14Target is reached; he must stay.
    const std::pair<EnemyKinds, int> band[] = {{EnemyKinds::Scorpion, 4}, {EnemyKinds::SnowSpiderLittle, 4},
                                               {EnemyKinds::Scorpion, 3}, {EnemyKinds::SnowSpiderLittle, 4},
                                               {EnemyKinds::Trader, 1}};
    for (auto [kind, ring] : band) SetupEnemy(kind, ring, FindKinds::None);
    ReportSpawn();
    ILevelSetup::SetupEnemiesAfterDialog();
}

void Level13Target::CheckTarget(LevelTargetActions action) {
    if (action == LevelTargetActions::SpawnEnemiesFromScript) {
        ++isEnemySpowned;
        return;
    }
    if (action != LevelTargetActions::EndTurn && action != LevelTargetActions::EnemyDestroed) return;
    // Without a spawn report the search below would find no spider and complete the level at once.
    if (isEnemySpowned <= 0 || !Map()) return;
    // The walker slots, not the roster: a spider removed in this very report still stands there.
    for (const Sector* s : Map()->GetAllSectors()) {
        const Enemy* e = s->walkPlace->GetEnemy();
        // One wild little snow spider anywhere keeps the level open. Pets and other kinds of enemy
        // do not matter here.
        if (e && e->properties.kind == EnemyKinds::SnowSpiderLittle && !e->properties.isSlave) return;
    }
    // As the killed spider is still seen during its own report, the death of the last one does not
    // lead here. The next ended turn, or another kill, does.
    isReached = true;
}

void Level14Target::CheckTarget(LevelTargetActions action) {
    switch (action) {
        case LevelTargetActions::SpawnEnemiesFromScript: ++isEnemySpowned; return;
        // Talking only shows his message; it neither moves the goal nor removes him.
        case LevelTargetActions::TalkWithTrader:
            HudLink::OpenModalDialog(LSM::S(LocalStrings::MESSAGE_TraderFear_h), LSM::S(LocalStrings::MESSAGE_TraderFear_d),
                                     nullptr, false);
            return;
        case LevelTargetActions::EndTurn:
        case LevelTargetActions::EnemyDestroed:
        case LevelTargetActions::DenDestroed: break;
        default: return;
    }
    EnemiesWalkersManager* roster = Roster();
    if (!roster) return;
    // Only the trader may stay: alone, or with one pet. Any other single enemy is not him.
    const int enemies = roster->GetEnemiesCount();
    const int traders = roster->GetEnemyCount(EnemyKinds::Trader);
    const int pets = roster->GetSlavesCount();
    // The trader alone gives 1 enemy and passes. With a pet there are 2 enemies and 1 pet, which
    // passes too. With a wild scorpion there are 2 enemies and 0 pets, which does not. Any den
    // left fails all three cases.
    if (roster->GetDensCount() == 0 && traders == 1 && (enemies == 1 || (enemies == 2 && pets == 1))) isReached = true;
    // The rest keeps exactly one trader on the map, and only at the end of a turn. Before the
    // dialog he has not been placed yet, so a replacement then would make a second one.
    if (action != LevelTargetActions::EndTurn || isReached || !LevelManager::IsCurrentDialogShowed()) return;
    const int count = GetTradersCount();
    // A lost trader returns on ring 2. Surplus ones leave one per turn: three traders take two
    // ended turns to become one.
    if (count == 0) LevelEnemyGenerator::SetupEnemy(EnemyKinds::Trader, 2, FindKinds::None);
    else if (count > 1) roster->DestroyEnemy(GetTrader());
}

void Level15Target::CheckTarget(LevelTargetActions action) {
    if (action == LevelTargetActions::EndTurn) {
        Enemy* trader = GetTrader();
        // The isReached test matters after the talk: it has removed him, and without the test the
        // next ended turn would bring him back.
        if (!trader && !isReached) LevelEnemyGenerator::SetupEnemy(EnemyKinds::Trader, 2, FindKinds::None);
        // A trader placed just now is shown from the next end of turn on.
        if (Sector* s = trader ? trader->walker.GetSector() : nullptr) {
            // Repeated at each end of turn, so the player can follow him wherever he has walked.
            s->walkPlace->ClearFog();
            s->UpdateView();
            ActionWorld::CenterMap(*s);
        }
        return;
    }
    if (action != LevelTargetActions::TalkWithTrader) return;
    // Set before the sector lookup, so the talk completes the level even when no sector is found
    // for him; in that case no Book is laid.
    isReached = true;
    Enemy* trader = GetTrader();
    // Looked up while he still exists: the Book must lie where he stood, and he is destroyed only
    // as the last step.
    Sector* s = trader ? trader->walker.GetSector() : nullptr;
    if (!s) return;
    s->resource.SetFindKind(FindKinds::Book);
    s->UpdateView();
    if (EnemiesWalkersManager* roster = Roster()) roster->DestroyEnemy(trader);
}

// Tests only that no sector holds the Book any more, not who carries it. One Book left on the map
// keeps the level open, and without a map nothing is decided.
void Level16Target::CheckTarget(LevelTargetActions action) {
    if (action != LevelTargetActions::EndTurn || !Map()) return;
    for (const Sector* s : Map()->GetAllSectors())
        if (s->resource.findKind == FindKinds::Book) return;
    isReached = true;
}
