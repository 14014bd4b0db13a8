/*
 * Passes calls about enemies and dens to the roster component, which lives on an object below the
 * map's. Initialize finds or makes that roster and keeps a handle to it; while the handle is
 * empty, removals return false and the enemies' turn finishes at once. The Vorlins' animations are
 * reached through TrollsManager instead, so closing them needs no roster.
 */
#include "units/WalkersManager.h"

#include "frame/base/ICurrentLevel.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "frame/base/ITurnFlow.h"
#include "map/MapManager.h"
#include "units/ITroll.h"
#include "units/TrollWalker.h"
#include "units/TrollsManager.h"

namespace {
constexpr const char* kRosterObject = "EnemiesWalkersManager";

void Report(LevelTargetActions action) {
    CurrentLevel::Report(action);
}

// The roster, its builder, its assets and the kind tables share one object below the map's.
EnemiesWalkersManager* FindOrMakeRoster() {
    if (!eng::Engine::HasCurrent()) return nullptr;
    // Without a map manager the object is created directly in the scene.
    eng::GameObject* parent = MapManager::Instance ? MapManager::Instance->gameObject() : nullptr;
    eng::GameObject* o = parent ? parent->Find(kRosterObject) : nullptr;
    // An object queued for destruction can still be found by name; reusing it would lose the
    // roster when the object goes.
    if (!o || o->IsDestroyQueued())
        o = parent ? parent->CreateChild(kRosterObject) : eng::Engine::Current().scene().CreateObject(kRosterObject);
    return o->GetOrAddComponent<EnemiesWalkersManager>();
}
}  // namespace

void WalkersManager::Initialize() {
    EnemiesWalkersManager* roster = FindOrMakeRoster();
    enemies_ = roster;
    if (roster) roster->Initialize();
    else eng::Log::Error("no engine: the enemies' roster was not made");
}

bool WalkersManager::DestroyEnemy(Enemy* enemy) {
    // The report follows a successful removal, so a second call for the same enemy returns false
    // and is not counted twice.
    if (!Roster() || !Roster()->DestroyEnemy(enemy)) return false;
    Report(LevelTargetActions::EnemyDestroed);
    return true;
}

bool WalkersManager::DestroyDen(Den* den) {
    if (!Roster() || !Roster()->DestroyDen(den)) return false;
    Report(LevelTargetActions::DenDestroed);
    return true;
}

void WalkersManager::CloseAnimations() {
    if (!TrollsManager::Instance) return;
    for (TrollTypes t : {TrollTypes::FINDER, TrollTypes::WARRIOR, TrollTypes::SCOUT, TrollTypes::PRINCESS})
        if (ITroll* troll = TrollsManager::Instance->GetTroll(t)) troll->walker->CloseAnimations();
}

void WalkersManager::ProcessTurn() {
    if (Roster()) Roster()->ProcessTurn();
    // Without a roster nothing holds the turn.
    else TurnFlow::FinishEnemyTurn();
}
