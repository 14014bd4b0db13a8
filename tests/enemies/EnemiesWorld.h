#pragma once
// The Vorlins' test world with the enemies' roster, a turn hand-back that counts, and a scripted
// random source for the dens' rolls.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "enemies/EnemiesWalkersManager.h"
#include "engine/scene.h"
#include "engine/templates.h"
#include "frame/base/ITurnFlow.h"
#include "localisation/LangManager.h"
#include "map/MapWorld.h"
#include "units/UnitsWorld.h"

namespace enemiestest {

// Counts the hand-backs of the enemies' turn.
class CountingFlow : public eng::Tracked, public ITurnFlow {
public:
    int handBacks = 0;
    bool IsPlayerTurn() const override { return false; }
    void FinishEnemyTurn() override { ++handBacks; }
    void SetGameState(GameStates) override {}
    void Save() override {}
    void FinishGame() override {}
};

// A view that counts its redraws and the ends of its enemy's own turns, and may act at each end.
class CountingView : public IEnemyView {
public:
    Enemy* enemy = nullptr;
    int redraws = 0;
    int turnsEnded = 0;
    std::function<void(Enemy&)> atTurnEnd;
    void Initialize(Enemy& e) override { enemy = &e; }
    void UpdateView() override { ++redraws; }
    void ShowInfo() override {
        ++turnsEnded;
        if (atTurnEnd) atTurnEnd(*enemy);
    }
};

inline constexpr const char* kCountedTemplate = "Test/CountedEnemy";

// Every ant made from now on carries a counting view.
inline void CountAnts(eng::Templates& templates, EnemiesWalkersManager& roster) {
    templates.Register(kCountedTemplate, [](eng::Scene& scene, eng::GameObject* parent) {
        eng::GameObject* o = scene.CreateObject("CountedEnemy", parent);
        o->AddComponent<Enemy>();
        o->AddComponent<CountingView>();
        return o;
    });
    roster.enemyBuilder->pathAnt = kCountedTemplate;
}

inline CountingView& ViewOf(Enemy& e) { return *e.gameObject()->GetComponent<CountingView>(); }

class EnemiesWorld : public unitstest::UnitsWorld {
protected:
    CountingFlow flow;
    maptest::ScriptedSource* rolls = nullptr;
    // Every report the campaign hears.
    std::vector<LevelTargetActions> heard;

    void SetUp() override {
        UnitsWorld::SetUp();
        Make<LangManager>("LangManager")->ChoseLocal(Locals::Eng);
        TurnFlow::Register(eng::Handle<ITurnFlow>(&flow, flow));
        auto source = std::make_unique<maptest::ScriptedSource>();
        rolls = source.get();
        engine.gameRandom().SetSource(std::move(source));
        DifficultManager::Instance->Select(DifKinds::Norm);
        LevelManager::Instance->listener = [this](LevelTargetActions a) { heard.push_back(a); };
    }
    void TearDown() override { TurnFlow::Register(nullptr); }
    using R = LevelTargetActions;

    WalkersManager& front() { return *MapManager::Instance->walkersManager; }
    EnemiesWalkersManager& roster() { return *front().GetEnemyManager(); }

    // A sector of that surface, fog cleared and nobody on it.
    Sector& Ground(int x, int y, SurfaceTypes surface = SurfaceTypes::Forest) {
        Sector& s = At(x, y);
        s.surface.surfaceType = surface;
        s.walkPlace->ClearFog();
        return s;
    }
    // Fills every neighbour of (x, y) with the surface.
    void Around(int x, int y, SurfaceTypes surface) {
        for (Sector* n : MapManager::Instance->sectorsStructure->GetNeighbours(At(x, y))) n->surface.surfaceType = surface;
    }
    // Takes no step of its own: with no ground it may enter, it has neither target nor random
    // step, so its turn ends at once and draws nothing.
    static Enemy& Idle(Enemy& e) {
        e.properties.surfaces.clear();
        return e;
    }
    // Runs the enemies' half-turn to its hand-back.
    bool RunEnemyTurn(double seconds = 10) {
        const int before = flow.handBacks;
        roster().ProcessTurn();
        return engine.RunUntil([&] { return flow.handBacks > before; }, seconds);
    }
};

// The same world, where every ant carries a counting view.
class CountedAntsWorld : public EnemiesWorld {
protected:
    void SetUp() override {
        EnemiesWorld::SetUp();
        CountAnts(engine.templates(), roster());
    }
    // An idle ant on the forest at (x, y).
    Enemy& Ant(int x, int y) {
        Enemy* e = front().CreateEnemy(&Ground(x, y), EnemyKinds::Ant);
        EXPECT_NE(e, nullptr);
        return Idle(*e);
    }
};

}  // namespace enemiestest
