// A whole game headless through the action buttons' calls: walking into fog, picking up, a torch,
// research with a ranger's coat, a melee kill, a den bombed and a trap, then a save and a new run
// that continues it.
#include <algorithm>
#include <deque>
#include <map>

#include "ActionsGame.h"
#include "engine/random.h"
#include "frame/flow/GameManager.h"
#include "units/actions/ActionAttack.h"
#include "units/actions/ActionBomb.h"
#include "units/actions/ActionGo.h"
#include "units/actions/ActionGoToFog.h"
#include "units/actions/ActionResearch.h"
#include "units/actions/ActionTake.h"
#include "units/actions/ActionTorch.h"
#include "units/actions/ActionTrap.h"

namespace unitstest {
namespace {

using F = FindKinds;
using T = TrollTypes;
using R = LevelTargetActions;

// Every draw is 60 until the script runs out: every research roll succeeds at the 60 chance.
struct Sixties : eng::RandomSource {
    int asked = 0;
    eng::MersenneSource rest{3};
    int NextInt(int min, int max) override {
        ++asked;
        return max > 60 && min <= 60 ? 60 : rest.NextInt(min, max);
    }
    float NextUnit() override { return rest.NextUnit(); }
};

class ActionGameTest : public ActionsGame {
protected:
    ActionGameTest() { clearStage = false; }

    std::vector<Sector*> Ring1() { return Map().GetNeighbours(*Map().GetCentralSector()); }
    Sector* FirstFoggedWalkable(const std::vector<Sector*>& among, const std::vector<Sector*>& taken) {
        for (Sector* s : among)
            if (s->walkPlace->IsFog() && s->surface.IsAvForVorlinMoving() && !s->walkPlace->walker &&
                std::find(taken.begin(), taken.end(), s) == taken.end())
                return s;
        return nullptr;
    }
    int Hears(R action) { return static_cast<int>(std::count(heard.begin(), heard.end(), action)); }

    struct Kept {
        int x, y, power;
        std::vector<int> bag;
    };
    Kept Keep(ITroll& t) {
        const lTroll& r = t.GetSaveStructure();
        return {r.x, r.y, t.parameters.power, r.inventory};
    }
};

}  // namespace

TEST_F(ActionGameTest, ANewGamePlayedThroughTheActionsSavesAndLoadsBackWhatTheyDid) {
    ITroll& finder = Of(T::FINDER);
    ITroll& scout = Of(T::SCOUT);
    ITroll& warrior = Of(T::WARRIOR);
    ITroll& princess = Of(T::PRINCESS);
    ASSERT_EQ(finder.walker->GetSector(), Map().GetCentralSector());

    // The Finder walks into the fog and picks up what lies there.
    Sector* n1 = FirstFoggedWalkable(Ring1(), {});
    ASSERT_NE(n1, nullptr);
    n1->resource.findKind = F::Grass;
    Press<ActionGoToFog>(*n1, finder);
    EXPECT_EQ(finder.walker->GetSector(), n1);
    EXPECT_FALSE(n1->walkPlace->IsFog());
    Press<ActionTake>(*n1, finder);
    EXPECT_EQ(Count(finder, F::Grass), 1);
    EXPECT_TRUE(n1->resource.IsEmtpy());

    // The Scout, in a ranger's coat, researches a fogged sector: every fogged sector around it
    // (but the village) is revealed by its 60 roll. Then it walks there.
    Give(scout, F::RangerCoat);
    Give(scout, F::Torch);
    Sector* n2 = FirstFoggedWalkable(Ring1(), {n1});
    ASSERT_NE(n2, nullptr);
    std::vector<Sector*> foggedAround;
    for (Sector* s : Map().GetNeighbours(*n2))
        if (s->walkPlace->IsFog() && s->surface.surfaceType != SurfaceTypes::Village) foggedAround.push_back(s);
    auto sixties = std::make_unique<Sixties>();
    Sixties& rolls = *sixties;
    engine->gameRandom().SetSource(std::move(sixties));
    Press<ActionResearch>(*n2, scout);
    EXPECT_EQ(rolls.asked, static_cast<int>(foggedAround.size()));
    EXPECT_FALSE(n2->walkPlace->IsFog());
    for (Sector* s : foggedAround) EXPECT_FALSE(s->walkPlace->IsFog());
    EXPECT_EQ(scout.walker->GetSector(), Map().GetCentralSector()) << "research does not move";
    Press<ActionGo>(*n2, scout);
    EXPECT_EQ(scout.walker->GetSector(), n2);

    // The Warrior kills an enemy next to the village with a sword.
    Give(warrior, F::SwordSteel);
    Sector* n3 = nullptr;
    for (Sector* s : Ring1())
        if (s != n1 && s != n2 && !s->walkPlace->walker) n3 = s;
    ASSERT_NE(n3, nullptr);
    n3->walkPlace->ClearFog();
    Enemy* ant = MapManager::Instance->walkersManager->CreateEnemy(n3, EnemyKinds::Ant);
    ant->properties.health = ant->properties.healthMax = 2;
    Press<ActionAttack>(*n3, warrior);
    engine->Step();
    EXPECT_EQ(n3->walkPlace->walker.get(), nullptr) << "the dead enemy has left the map";
    EXPECT_TRUE(MapManager::Instance->walkersManager->GetEnemyManager()->GetEnemies().empty());

    // The Princess walks into fog for her trap.
    Sector* n4 = FirstFoggedWalkable(Ring1(), {n1, n2, n3});
    ASSERT_NE(n4, nullptr);
    Press<ActionGoToFog>(*n4, princess);
    EXPECT_EQ(princess.walker->GetSector(), n4);

    EndTurn();
    engine->RunFor(1.0);

    // Next turn: the torch, the bomb on a den next to the Finder, the trap.
    Press<ActionTorch>(*n2, scout);
    EXPECT_TRUE(n2->walkPlace->isTorch);
    EXPECT_EQ(Count(scout, F::Torch), 0);

    Give(finder, F::QuartzBomb);
    Sector* denAt = nullptr;
    for (Sector* s : Map().GetNeighbours(*n1))
        if (s->surface.surfaceType != SurfaceTypes::Village && !s->walkPlace->walker) denAt = s;
    ASSERT_NE(denAt, nullptr);
    denAt->walkPlace->ClearFog();
    Den* den = MapManager::Instance->walkersManager->CreateDen(denAt, EnemyKinds::Ant);
    den->properties.health = 15;
    Press<ActionBomb>(*denAt, finder);
    // The bomb lands when it has flown (and a den's figure fades out before it leaves the map).
    EXPECT_TRUE(engine->RunUntil([&] { return denAt->walkPlace->walker.get() == nullptr; }, 3));
    EXPECT_EQ(denAt->walkPlace->walker.get(), nullptr);
    EXPECT_EQ(Count(finder, F::QuartzBomb), 0);

    Give(princess, F::Trap);
    Press<ActionTrap>(*n4, princess);
    EXPECT_TRUE(n4->walkPlace->isTrap);

    EXPECT_EQ(Hears(R::EnemyDestroed), 1);
    EXPECT_EQ(Hears(R::DenDestroed), 1);
    EXPECT_EQ(Hears(R::TakeRes), 1);
    EXPECT_EQ(Hears(R::ResearchSector), 1);
    EXPECT_EQ(Hears(R::Trap), 1);

    // Saved, and continued by a new run of the program.
    std::map<T, Kept> vorlins;
    for (T k : {T::FINDER, T::WARRIOR, T::SCOUT, T::PRINCESS}) vorlins[k] = Keep(Of(k));
    std::vector<int> fog;
    for (Sector* s : Map().GetAllSectors()) fog.push_back(s->walkPlace->IsFog());
    const int torchX = n2->position.x, torchY = n2->position.y, trapX = n4->position.x, trapY = n4->position.y;
    GameManager::Instance->Save();

    Launch();
    StartToMainMenu();
    ContinueFromMenu();
    engine->Step();
    for (T k : {T::FINDER, T::WARRIOR, T::SCOUT, T::PRINCESS}) {
        SCOPED_TRACE(static_cast<int>(k));
        const Kept now = Keep(Of(k));
        EXPECT_EQ(now.x, vorlins[k].x);
        EXPECT_EQ(now.y, vorlins[k].y);
        EXPECT_EQ(now.power, vorlins[k].power);
        EXPECT_EQ(now.bag, vorlins[k].bag);
    }
    EXPECT_EQ(Count(Of(T::FINDER), F::Grass), 1);
    EXPECT_EQ(Count(Of(T::SCOUT), F::RangerCoat), 1);
    EXPECT_TRUE(At(torchX, torchY).walkPlace->isTorch);
    EXPECT_TRUE(At(trapX, trapY).walkPlace->isTrap);
    std::vector<int> fogNow;
    for (Sector* s : Map().GetAllSectors()) fogNow.push_back(s->walkPlace->IsFog());
    EXPECT_EQ(fogNow, fog);
    EXPECT_TRUE(MapManager::Instance->walkersManager->GetEnemyManager()->GetEnemies().empty());
    EXPECT_TRUE(MapManager::Instance->walkersManager->GetEnemyManager()->GetDens().empty());
}

}  // namespace unitstest
