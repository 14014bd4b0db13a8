#pragma once
// The later levels played headless: the roster and the map at hand, a level entered as a
// finished one brings it, turns ended through the clock's hand-off, and a fresh run of the game
// that must read the main file back equal.
#include <deque>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "campaign/LevelPlay.h"
#include "enemies/EnemiesWalkersManager.h"
#include "frame/base/IHud.h"
#include "frame/flow/GameStateGathering.h"
#include "items/FindsManager.h"
#include "map/WorldManager.h"
#include "save/SaveXml.h"
#include "save/lEnemies.h"
#include "save/lGameState.h"
#include "support/ScriptedRolls.h"
#include "units/WalkersManager.h"

namespace test {

class LateCampaignPlay : public LevelPlay {
protected:
    EnemiesWalkersManager& Roster() { return *MapManager::Instance->walkersManager->GetEnemyManager(); }
    WalkersManager& Walkers() { return *MapManager::Instance->walkersManager; }
    Village& TheVillage() { return WorldManager::Instance->village; }
    Sector& VillageSector() { return *Map().GetCentralSector(); }

    // Level n (1-based) becomes current the way a finished level brings it: set up, and its
    // dialog read to the end, its task closed, its after-dialog second run.
    void Enter(int n) {
        Levels().SetupLevel(n - 1);
        ReadDialog();
    }
    // The set-up only, the dialog not yet shown.
    void EnterBeforeDialog(int n) { Levels().SetupLevel(n - 1); }
    // The open dialog, or the one the HUD's button opens, read to its end, its task closed and
    // its after-dialog second run.
    void ReadDialog() {
        if (GameManager::Instance->gameState != GameStates::SceneDialog) HudLink::ShowCurrentDialog();
        FinishSceneDialog();
        CloseTask();
        engine->RunFor(1.1);
    }

    void Report(LevelTargetActions a) { Levels().ProcessAction(a); }
    void EndTurnAndWait() {
        EndTurn();
        // A finished level may open the next one's dialog at once.
        ASSERT_TRUE(engine->RunUntil(
            [] {
                const GameStates s = GameManager::Instance->gameState;
                return s == GameStates::PlayerTurn || s == GameStates::SceneDialog;
            },
            60));
    }
    void Roll(std::deque<int> v) { engine->gameRandom().SetSource(std::make_unique<ScriptedRolls>(std::move(v))); }

    void ClearRoster() {
        Roster().ClearEnemiesAndDens();
        engine->Step();
    }
    int Count(EnemyKinds kind) { return Roster().GetEnemyCount(kind); }
    std::vector<Sector*> OnRing(int ring) {
        std::vector<Sector*> out;
        for (Sector* s : Map().GetAllSectors())
            if (s->position.radius == ring) out.push_back(s);
        return out;
    }
    // A free sector of a ring, for creatures a case puts by hand.
    Sector& FreeOn(int ring) {
        for (Sector* s : OnRing(ring))
            if (!s->walkPlace->walker && s->surface.IsAvForVorlinMoving()) return *s;
        throw std::runtime_error("no free sector");
    }
    Enemy* Put(EnemyKinds kind, Sector& s) { return Walkers().CreateEnemy(&s, kind); }
    Enemy* Put(EnemyKinds kind, int ring) { return Put(kind, FreeOn(ring)); }
    ::Find* Give(ITroll& t, FindKinds kind) {
        ::Find* f = FindsManager::Instance->CreateFind(kind);
        t.inventory.AddFindAtFreeCell(f);
        return f;
    }
    Sector* SectorWith(FindKinds kind) {
        for (Sector* s : Map().GetAllSectors())
            if (s->resource.findKind == kind) return s;
        return nullptr;
    }
    Sector* SectorOf(WalkerTypes type) {
        for (Sector* s : Map().GetAllSectors())
            if (const IMapWalker* w = s->walkPlace->walker.get(); w && w->walkerType == type) return s;
        return nullptr;
    }

    // A Vorlin of the band on a free neighbour of a sector, with a full turn's steps.
    ITroll& NextTo(TrollTypes kind, Sector& s) {
        ITroll& t = Of(kind);
        for (Sector* n : Map().GetNeighbours(s))
            if (n && !n->walkPlace->walker && n->surface.IsAvForVorlinMoving()) {
                t.walker->SetSector(n);
                break;
            }
        t.parameters.power = t.parameters.powerBase;
        return t;
    }
    // The first of the band neither dead nor held by a web or frost: the enemies' turns may have
    // taken some.
    TrollTypes FreeToAct() {
        for (TrollTypes k : {TrollTypes::SCOUT, TrollTypes::WARRIOR, TrollTypes::FINDER}) {
            const TrollParameters& p = Of(k).parameters;
            if (!p.IsDead() && !p.isWeb && !p.isFrozen) return k;
        }
        ADD_FAILURE() << "the whole band is down";
        return TrollTypes::SCOUT;
    }

    // The main file names level n (1-based); a fresh run of the game loads it equal; play goes
    // on from it, its dialog read when it opens by itself.
    void SavedAndReloaded(int level) {
        const lGameState written = ReadSaveTree(Main());
        ASSERT_EQ(written.level->numLevel, level - 1);
        Launch();
        StartToMainMenu();
        ASSERT_EQ(LevelNum(), level - 1);
        lGameState reloaded;
        GatherGameState(reloaded);
        EXPECT_EQ(FirstDifference(reloaded, written), "") << "level " << level << " reloads equal";
        ContinueFromMenu();
        engine->RunUntil([] { return GameManager::Instance->gameState == GameStates::SceneDialog; }, 3);
    }
};

}  // namespace test
