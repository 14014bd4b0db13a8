/*
 * Passes the actions' requests on to the map screen, the level, the weather, the quests and the
 * enemies. A call that has a hook tries the hook first and otherwise uses the subsystem's own
 * answer or does nothing. Most subsystems are reached through an instance pointer that is tested
 * before use, so actions can also run with only part of the game set up. The hooks are static and
 * so shared by all actions.
 */
#include "units/actions/ActionWorld.h"

#include "frame/base/ICurrentLevel.h"
#include "enemies/Enemy.h"
#include "engine/engine.h"
#include "frame/base/IHud.h"
#include "frame/services/SoundManager.h"
#include "localisation/LSM.h"
#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/Sector.h"
#include "map/MapEventsManager.h"
#include "map/QuestManager.h"
#include "map/WeatherManager.h"
#include "map/kinds/WeatherTypes.h"

ActionHooks ActionWorld::hooks;

// Gives an empty pointer when no engine is running, so a holder can test whether the scene root's
// anchor still exists without touching the engine.
std::weak_ptr<eng::Anchor> RunningEngineLife() {
    if (!eng::Engine::HasCurrent()) return {};
    return eng::Engine::Current().scene().root().anchor();
}

namespace {
// The walkers manager hangs off the map, so both pointers are tested; callers treat a null roster
// as a map without enemies.
EnemiesWalkersManager* Roster() {
    if (!MapManager::Instance || !MapManager::Instance->walkersManager) return nullptr;
    return MapManager::Instance->walkersManager->GetEnemyManager();
}

}  // namespace

void ActionWorld::Report(LevelTargetActions action) {
    CurrentLevel::Report(action);
}

void ActionWorld::Message(LocalStrings header, LocalStrings text, bool isGood) {
    Message(LSM::S(header), LSM::S(text), isGood);
}

void ActionWorld::Message(const std::string& header, const std::string& text, bool isGood) {
    // The null argument leaves the box without an action of its own for the OK key.
    HudLink::OpenModalDialog(header, text, nullptr, isGood);
}

void ActionWorld::Play(Sounds sound) { PlaySound(sound); }

void ActionWorld::PlayLater(Sounds sound, float delay) {
    if (SoundManager::Instance) SoundManager::Instance->Play(sound, delay);
}

void ActionWorld::CloseActions() {
    if (hooks.closeActions) hooks.closeActions();
}

void ActionWorld::ShowActionsIfSelected(ITroll& troll) {
    if (hooks.showActionsIfSelected) hooks.showActionsIfSelected(troll);
}

void ActionWorld::ShowActionsForCurrentTroll() {
    if (hooks.showActionsForCurrentTroll) hooks.showActionsForCurrentTroll();
}

void ActionWorld::OpenExchangeInventory(ITroll& giver, ITroll& receiver) {
    if (hooks.openExchangeInventory) hooks.openExchangeInventory(giver, receiver);
}

void ActionWorld::CenterMap(Sector& sector) {
    if (hooks.centerMap) hooks.centerMap(sector);
}

void ActionWorld::ShowSelection(Sector& sector, SelectionMarks mark) {
    if (hooks.showSelection) hooks.showSelection(sector, mark);
}

int ActionWorld::LevelNum() {
    const ILevelRules* level = CurrentLevel::Get();
    return level ? level->Number() : -1;
}

bool ActionWorld::IsLevelWithWeather() {
    // A set hook decides alone; the weather manager is not asked as well.
    return hooks.isLevelWithWeather ? hooks.isLevelWithWeather() : WeatherManager::IsAvWeather();
}

bool ActionWorld::IsAvChangingSector() {
    if (hooks.isAvChangingSector) return hooks.isAvChangingSector();
    // The current level may cap how many sectors the band restores.
    const ILevelRules* level = CurrentLevel::Get();
    // Without a current level there is no cap, so the change is allowed.
    return !level || level->IsAvChangingSector();
}

FindKinds ActionWorld::WeatherWish() { return WeatherManager::Instance ? WeatherManager::Instance->wishes.wish : FindKinds::None; }

void ActionWorld::ImproveWeather() {
    if (WeatherManager::Instance) WeatherManager::Instance->weather.ImproveWeather();
}

void ActionWorld::OpenQuestDialog(Sector& sector) {
    if (hooks.openQuestDialog)
        hooks.openQuestDialog(sector);
    else if (QuestManager::Instance)
        QuestManager::Instance->OpenQuestDialog(sector);
}

void ActionWorld::CheckMapEvent(Sector& sector, ITroll& troll) {
    if (hooks.checkMapEvent)
        hooks.checkMapEvent(sector, troll);
    else if (MapEventsManager::Instance)
        MapEventsManager::Instance->CheckMapEvent(sector, troll);
}

Enemy* ActionWorld::EnemyOn(const Sector& sector) { return sector.walkPlace->GetEnemy(); }

bool ActionWorld::IsDying(const Enemy& enemy) {
    // Without death animations a dead enemy stays on the roster until its death check removes it.
    return enemy.properties.IsDead();
}

void ActionWorld::CheckDeath(Enemy& enemy) {
    // The hook replaces the whole check, including the test for an enemy already removed.
    if (hooks.checkDeath) {
        hooks.checkDeath(enemy);
        return;
    }
    // A removed enemy has had its death dealt with, so it must not go through the check again.
    if (enemy.isRemoved) return;
    if (EnemyActionsProcessor* p = enemy.walker.actionProcessor.get()) p->CheckDeath(false);
}

// Enemies are sent through CheckDeath so that the hook and the removed test apply to them too; any
// other walker runs its own check.
void ActionWorld::CheckDeathOf(IMapWalker& walker) {
    if (auto* e = dynamic_cast<EnemyWalker*>(&walker)) {
        CheckDeath(*e->enemy);
        return;
    }
    walker.CheckDead();
}

int ActionWorld::GetSlavesCount() {
    EnemiesWalkersManager* roster = Roster();
    return roster ? roster->GetSlavesCount() : 0;
}

void ActionWorld::KillSlaves() {
    if (EnemiesWalkersManager* roster = Roster()) roster->KillSlaves();
}

// Without a roster the answer is the None sound, so the caller needs no test of its own.
Sounds ActionWorld::GetEnemySoundEat(EnemyKinds kind) {
    EnemiesWalkersManager* roster = Roster();
    return roster ? roster->GetEnemySoundEat(kind) : Sounds::None;
}
