// Levels 30 to 32: the dead witch out of the storms, the Scorpion King's tomb, the pit, and the
// last battle in which she takes over her creatures until none is left.
#include "campaign/LevelManager.h"
#include "campaign/DialogScripts.h"
#include "campaign/FinalLevelSteps.h"
#include "campaign/LateLevelSteps.h"
#include "campaign/LevelSetups.h"
#include "campaign/LevelTargets.h"
#include "campaign/SectorTransforms.h"
#include "enemies/Den.h"
#include "enemies/EnemiesWalkersManager.h"
#include "enemies/Enemy.h"
#include "localisation/LSM.h"
#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/QuestManager.h"
#include "map/Sector.h"
#include "map/SectorsStructure.h"
#include "units/WalkersManager.h"
#include "units/actions/ActionWorld.h"

using namespace LateLevelSteps;

// --- Level 30 -------------------------------------------------------------------------------

void Level30Setup::SetupEnemiesAfterDialog() {
    SetupEnemy(EnemyKinds::Slug, 3, FindKinds::None);
    SetupEnemy(EnemyKinds::Slug, 3, FindKinds::None);
    SetupDen(EnemyKinds::Stump, 4, true, FindKinds::Sapphire);
}

// Frees the first enslaved Scorpion King in the roster and redraws him. The return ends the search
// there: with two enslaved kings, one call frees one.
void Level30Setup::Fix() {
    if (!Roster()) return;
    for (Enemy* e : Roster()->GetEnemies())
        if (e->properties.kind == EnemyKinds::ScorpionKing && e->properties.isSlave) {
            e->properties.FreeFromSlave();
            e->UpdateView();
            return;
        }
}

bool Level30Target::IsWinterellaKilled() { return !FinalLevelSteps::IsWitchOnMap(); }

bool Level30Target::IsQuestResolved() {
    // Without a quest manager the quest counts as resolved, so its absence cannot hold the level
    // back.
    return !QuestManager::Instance || !QuestManager::Instance->mapQuests.IsQuest(SurfaceTypes::QuestCave);
}

// A changed sector is merely counted. The other three actions work the result out afresh, so
// isReached can fall back to false if the witch stands on the map again at a later check.
void Level30Target::CheckTarget(LevelTargetActions action) {
    switch (action) {
        case LevelTargetActions::ChangeSector: ++changedSectorsNum; return;
        case LevelTargetActions::EndTurn:
        case LevelTargetActions::EnemyDestroed:
        case LevelTargetActions::QuestFinished:
            // The dialog brings the witch and the tomb: before it neither is there to be beaten.
            if (LevelManager::IsCurrentDialogShowed()) isReached = IsWinterellaKilled() && IsQuestResolved();
            return;
        default: return;
    }
}

// --- Level 31 -------------------------------------------------------------------------------

void Level31Setup::SetupEnemiesAfterDialog() {
    SetupEnemy(EnemyKinds::Stump, 5, FindKinds::None);
    SetupEnemy(EnemyKinds::Stump, 5, FindKinds::None);
    SetupEnemy(EnemyKinds::SnowSpiderRunner, 5, FindKinds::None);
    SetupDen(EnemyKinds::Stump, 4, true, FindKinds::GoldBar);
    SetupDen(EnemyKinds::Slug, 4, true, FindKinds::Quartz);
}

// Runs the script directly on a temporary object, with no dialog line or delay involved.
void Level31Setup::Fix() { MessageScriptL31Hole{}.Do(); }

void Level31Target::TryToCreateWinterella() const { FinalLevelSteps::TryToCreateWinterella(winterellaCreationProb); }

void Level31Target::CheckTarget(LevelTargetActions action) {
    // One destroyed storm reaches the target at once, with no look at the other storms, the witch
    // or the dialog.
    if (action == LevelTargetActions::StormDestroyed) {
        isReached = true;
        return;
    }
    // The turn's end matters while she is off the map and the dialog has been shown; with her on
    // the map nothing is tried.
    if (action != LevelTargetActions::EndTurn || FinalLevelSteps::IsWitchOnMap() || !LevelManager::IsCurrentDialogShowed()) return;
    // The storms are looked at first, so she is not called up in the very turn that finds the sky
    // clear and ends the level.
    if (FinalLevelSteps::IsAllStormsDestroyed()) isReached = true;
    else TryToCreateWinterella();
}

// --- Level 32 -------------------------------------------------------------------------------

namespace {

// An enemy of the plain walker type that no Vorlin leads, whatever its health.
Enemy* FreeEnemyOn(const Sector& s) {
    // The walker type is tested before the enemy is fetched. Winterella has a walker type of her
    // own, so she does not pass as a free enemy here, and IsAllEnemiesDead and RebornWinterella
    // leave her out.
    const IMapWalker* w = s.walkPlace->walker.get();
    if (!w || w->walkerType != WalkerTypes::Enemy) return nullptr;
    Enemy* e = s.walkPlace->GetEnemy();
    return e && !e->properties.isSlave ? e : nullptr;
}

// The type tag is what justifies the cast to DenWalker, so it has to be tested first. A den is
// returned whatever its health.
Den* DenOn(const Sector& s) {
    IMapWalker* w = s.walkPlace->walker.get();
    return w && w->walkerType == WalkerTypes::Den ? static_cast<DenWalker*>(w)->den : nullptr;
}

}  // namespace

void Level32Setup::SetupEnemiesAfterDialog() {
    for (int ring : {5, 3, 4}) SetupEnemy(EnemyKinds::SnowSpiderRunner, ring, FindKinds::None);
    for (int i = 0; i < 4; ++i) SetupEnemy(EnemyKinds::Stump, 6, FindKinds::None);
    SetupDen(EnemyKinds::Stump, 6, true);
    SetupDen(EnemyKinds::Stump, 6, false);
}

// She counts as dead when she is off the map, when her health is gone though her walker still
// stands, and when there is no map at all.
bool Level32Target::IsWinterellaDead() {
    if (!Map()) return true;
    for (const Sector* s : Map()->GetAllSectors())
        if (s->walkPlace->walker && s->walkPlace->walker->walkerType == WalkerTypes::Winterella)
            if (const Enemy* witch = s->walkPlace->GetEnemy(); witch && !witch->properties.IsDead()) return false;
    return true;
}

// Free enemies and dens must all be dead; enslaved enemies do not count. A missing map gives true,
// as in IsWinterellaDead, so CheckTarget does not start a rebirth without one.
bool Level32Target::IsAllEnemiesDead() {
    if (!Map()) return true;
    for (const Sector* s : Map()->GetAllSectors()) {
        if (const Enemy* e = FreeEnemyOn(*s); e && !e->properties.IsDead()) return false;
        if (const Den* den = DenOn(*s); den && !den->properties.IsDead()) return false;
    }
    return true;
}

void Level32Target::TryToCreateWinterella() const { FinalLevelSteps::TryToCreateWinterella(winterellaCreationProb); }

// The first sector in map order with a free enemy or a den becomes the host: its walker is
// destroyed and the witch is created in the same slot. CheckTarget calls this once she is dead, no
// storm is left and some creature still lives.
void Level32Target::RebornWinterella() {
    if (!Map() || !MapManager::Instance || !MapManager::Instance->walkersManager) return;
    WalkersManager& walkers = *MapManager::Instance->walkersManager;
    Sector* host = nullptr;
    for (Sector* s : Map()->GetAllSectors())
        if (FreeEnemyOn(*s) || DenOn(*s)) {
            host = s;
            break;
        }
    if (!host) return;
    // CheckTarget returns at once while this is up. Without it, a notice sent during the removal
    // of the last creature would find witch, enemies and storms all gone and win the level before
    // she is back.
    isRebirth = true;
    if (Den* den = DenOn(*host)) walkers.DestroyDen(den);
    else walkers.DestroyEnemy(FreeEnemyOn(*host));
    // Lowered before she is created, so her own later death is judged as usual.
    isRebirth = false;
    // The removed walker has left its slot: she takes it at once, and the saved game holds her.
    if (Enemy* witch = walkers.CreateEnemy(host, EnemyKinds::WinterellaDead)) witch->UpdateView();
    // The host may have been standing in fog, which must not cover her.
    host->walkPlace->ClearFog();
    host->UpdateView();
    // The blast holds her old picture a moment; with nothing to play the bang alone is heard.
    if (ISectorView* view = host->view.get(); !view || !view->PlayBlast(kBlastWitch, kBlastWitchChange))
        ActionWorld::Play(Sounds::CraftBoom);
    ActionWorld::CenterMap(*host);
    // Opened now rather than when the glide ends, so a replaced or stopped glide cannot lose it.
    ActionWorld::Message(LocalStrings::MESSAGE_WinterellaReborn_h, LocalStrings::MESSAGE_WinterellaReborn_d, false);
}

void Level32Target::CheckTarget(LevelTargetActions action) {
    if (action != LevelTargetActions::EndTurn && action != LevelTargetActions::EnemyDestroed &&
        action != LevelTargetActions::DenDestroed)
        return;
    if (isRebirth) return;
    // All three answers are taken before any branch acts, because a rebirth changes the map they
    // describe.
    const bool witchDead = IsWinterellaDead();
    const bool enemiesDead = IsAllEnemiesDead();
    const bool noStorm = FinalLevelSteps::IsAllStormsDestroyed();
    // Take two free enemies and no storm. This turn's end turns one into the witch; after she
    // falls, the next turn's end uses up the second. When she falls again nothing is left, and the
    // last line below reaches the target. While a storm remains, the turn's end tries to create
    // her instead and no creature is used up.
    if (action == LevelTargetActions::EndTurn && witchDead && !enemiesDead) {
        if (noStorm) RebornWinterella();
        else TryToCreateWinterella();
        return;
    }
    if (witchDead && enemiesDead && noStorm && LevelManager::IsCurrentDialogShowed()) isReached = true;
}
