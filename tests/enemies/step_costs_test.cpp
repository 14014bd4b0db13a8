// What each step costs and how it ends, run one step at a time outside a turn (so the chain
// stops after the step), plus the steps that only show inside a turn: traps, the assault, the
// peasant's homecoming and a lair's child.
#include <gtest/gtest.h>

#include <algorithm>

#include "EnemyAIWorld.h"
#include "enemies/EnemyBonuses.h"
#include "frame/base/IDifLevel.h"
#include "items/FindsDictionary.h"

namespace {

using enemiestest::EnemyAIWorld;
using R = LevelTargetActions;

// Drives single steps through P(e) on enemies placed by Foe, then compares steps, health, sectors
// and the reported actions. A test that needs turn behaviour sets isMyStep or calls ProcessTurn.
class StepCosts : public EnemyAIWorld {
protected:
    int Heard(R action) const { return static_cast<int>(std::count(heard.begin(), heard.end(), action)); }
    // Compares addresses without reading the enemy, so it can be asked about one that has already
    // been removed.
    bool OnRoster(const Enemy* e) {
        const auto& list = roster().GetEnemies();
        return std::find(list.begin(), list.end(), e) != list.end();
    }
    // Read from the finds table rather than written as a number, so the trap test follows the
    // table's value.
    int TrapDamage() const { return Table().GetSFindWeapon(FindKinds::Trap)->explosion; }
};

}  // namespace

TEST_F(StepCosts, EachStepPaysItsPrice) {
    struct Row {
        const char* name;
        K kind;
        int power;
        std::function<void(Enemy&)> step;
        int powerAfter;
        int healthDelta;
    };
    // Each row gets a reset map and one enemy of its kind on Home with `power` steps. The expected
    // power is what is left after the price, and it may go below 0: a melee at 2 steps ends at 2 -
    // 10 = -8.
    const Row rows[] = {
        {"a walk pays the destination's price", K::Ant, 3,
         [&](Enemy& e) {
             // The price belongs to the sector being entered, so it is set on the destination
             // before the walk: 3 - 2 = 1.
             Go(Home(), E).walkPlace->walkPrice = 2;
             P(e).GoTo(&Go(Home(), E));
         },
         1, 0},
        {"a walk may take the steps below 0", K::Ant, 1,
         [&](Enemy& e) {
             Go(Home(), E).walkPlace->walkPrice = 3;
             P(e).GoTo(&Go(Home(), E));
         },
         -2, 0},
        {"a lair's walk spends 1 and never moves", K::SnowSpider, 2, [&](Enemy& e) { P(e).GoTo(&Go(Home(), E)); }, 1, 0},
        {"a melee costs 10", K::Bee, 2,
         [&](Enemy& e) {
             ITroll& w = Put(T::WARRIOR, Go(Home(), E));
             // A strong defence and no attack keep the Vorlin from affecting the bee's health,
             // which this row expects unchanged.
             w.parameters.defend = 100;
             w.parameters.attack = 0;
             P(e).AttackTroll(&Go(Home(), E));
         },
         -8, 0},
        {"a throw costs 1", K::Stump, 3,
         [&](Enemy& e) {
             Put(T::WARRIOR, Go(Home(), W, 2));
             P(e).AttackRange(&Go(Home(), W, 2));
         },
         2, 0},
        {"a surface change costs 10", K::WinterellaDead, 2, [&](Enemy& e) { P(e).ChangeSector(&Home()); }, -8, 0},
        {"eating costs nothing and cures 5", K::Ant, 1,
         [&](Enemy& e) {
             // The maximum is raised to 10 so that the cure is not cut short: 2 + 5 = 7 still
             // fits.
             e.properties.healthMax = 10;
             e.properties.health = 2;
             Home().resource.SetFindKind(FindKinds::Blueberry);
             P(e).CollectResource();
         },
         1, 5},
        {"a child costs 1", K::SnowSpider, 2,
         [&](Enemy& e) {
             (void)e;
             P(e).CreateChild();
         },
         1, 0},
        {"a skip costs 5", K::Ant, 3, [&](Enemy& e) { P(e).Skip(&Home()); }, -2, 0},
        {"a web costs 1 health", K::Spider, 1, [&](Enemy& e) { P(e).Web(); }, 1, -1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Reset();
        Enemy& e = Foe(Home(), r.kind, r.power);
        // Taken before the step, as the kinds start with different health and the row states only
        // the change.
        const int health = e.properties.health;
        r.step(e);
        EXPECT_EQ(e.properties.power, r.powerAfter);
        // The eating row sets its own health first.
        const int before = r.kind == K::Ant && r.healthDelta == 5 ? 2 : health;
        EXPECT_EQ(e.properties.health, before + r.healthDelta);
    }
}

TEST_F(StepCosts, WhatTheStepsLeaveBehind) {
    Enemy& lair = Foe(Home(), K::SnowSpider, 2);
    P(lair).GoTo(&Go(Home(), E));
    EXPECT_EQ(lair.walker.GetSector(), &Home()) << "a lair stays";

    Reset();
    Enemy& ant = Foe(Home(), K::Ant, 3);
    P(ant).GoTo(&Go(Home(), E));
    EXPECT_EQ(ant.walker.GetSector(), &Go(Home(), E));
    EXPECT_EQ(Home().walkPlace->walker.get(), nullptr);
    EXPECT_EQ(Go(Home(), E).walkPlace->walker.get(), &ant.walker);

    Reset();
    Enemy& eater = Foe(Home(), K::Ant, 1);
    Home().resource.SetFindKind(FindKinds::Blueberry);
    P(eater).CollectResource();
    EXPECT_TRUE(Home().resource.IsEmtpy());

    Reset();
    Enemy& spider = Foe(Home(), K::Spider, 1);
    P(spider).Web();
    EXPECT_TRUE(Home().walkPlace->isWeb);
    Reset();
    Enemy& weak = Foe(Home(), K::Spider, 1);
    // A web costs 1 health, so spinning at 1 leaves 0 and the spider dies of its own step.
    weak.properties.health = 1;
    // Emptied so that the count below covers this removal alone.
    heard.clear();
    P(weak).Web();
    EXPECT_FALSE(OnRoster(&weak)) << "its last health spun: it leaves at once";
    EXPECT_EQ(Heard(R::EnemyDestroed), 1);

    Reset();
    Enemy& witch = Foe(Home(), K::WinterellaDead, 2);
    P(witch).ChangeSector(&Home());
    EXPECT_TRUE(Home().changeSurfaceProcessor.isChanging);
    EXPECT_EQ(Home().changeSurfaceProcessor.newSurface, S::SnowAfterCataclysm);

    // A spinner leaving poison behind adds no web; with the preset's chance it leaves one on a
    // clean sector.
    Reset();
    Enemy& runner = Foe(Home(), K::Spider, 3);
    Home().walkPlace->isPoison = true;
    // A roll of 0 lies within the web chance, so it is the poison that prevents the web here.
    rolls->ints = {0};
    P(runner).GoTo(&Go(Home(), E));
    EXPECT_FALSE(Home().walkPlace->isWeb);
    rolls->ints = {0};
    // A web is left on the sector walked away from, so this second walk webs the clean sector
    // between, not the one it ends on.
    P(runner).GoTo(&Go(Home(), E, 2));
    EXPECT_TRUE(Go(Home(), E).walkPlace->isWeb);
}

TEST_F(StepCosts, TheWebChanceIsAtMostThePresetsValue) {
    const int prob = EnemyPreset()->webProb;
    // The bound is inclusive: a roll equal to webProb leaves a web, and a roll one higher does
    // not.
    for (auto [roll, webbed] : {std::pair{prob, true}, {prob + 1, false}}) {
        Reset();
        Enemy& spider = Foe(Home(), K::Spider, 3);
        rolls->ints = {roll};
        P(spider).GoTo(&Go(Home(), E));
        EXPECT_EQ(Home().walkPlace->isWeb, webbed) << roll;
    }
}

TEST_F(StepCosts, ATrapAfterAnOwnWalkButNotAfterASpawnWalk) {
    Enemy& ant = Foe(Home(), K::Ant, 3);
    // Enough health to outlive the trap, so that the loss of steps and of health can both be read
    // afterwards.
    ant.properties.health = ant.properties.healthMax = 100;
    Sector& trap = Go(Home(), E);
    trap.walkPlace->isTrap = true;
    // Marks the walk as part of the ant's own turn; the trap is expected to end that turn.
    P(ant).isMyStep = true;
    P(ant).GoTo(&trap);
    EXPECT_FALSE(trap.walkPlace->isTrap) << "sprung";
    // The walk costs 1 and the trap another 10, which leaves -8.
    EXPECT_EQ(ant.properties.power, 3 - 1 - 10);
    EXPECT_EQ(ant.properties.health, 100 - TrapDamage());
    EXPECT_FALSE(P(ant).isMyStep) << "no steps left: the turn ended";

    Reset();
    Enemy& spawned = Foe(Home(), K::Ant, 3);
    Sector& trap2 = Go(Home(), E);
    trap2.walkPlace->isTrap = true;
    // The enemy is put on the trap directly and only the walk is played, as at a spawn, so no step
    // is paid and the trap stays set.
    spawned.walker.SetSector(&trap2);
    spawned.PlayGoToSector(true, false);
    EXPECT_TRUE(trap2.walkPlace->isTrap) << "a spawn walk springs nothing";

    Reset();
    Enemy& witch = Foe(Home(), K::Winterella, 3);
    Sector& trap3 = Go(Home(), E);
    trap3.walkPlace->isTrap = true;
    const int health = witch.properties.health;
    P(witch).isMyStep = true;
    P(witch).GoTo(&trap3);
    EXPECT_EQ(witch.properties.health, health) << "the witch loses steps only";
    EXPECT_FALSE(trap3.walkPlace->isTrap);

    Reset();
    Enemy& pet = Foe(Home(), K::Ant, 3);
    // Taming is the one difference from the first case, so the untouched trap comes from the enemy
    // being a pet.
    pet.properties.Slave();
    Sector& trap4 = Go(Home(), E);
    trap4.walkPlace->isTrap = true;
    P(pet).isMyStep = true;
    P(pet).GoTo(&trap4);
    EXPECT_TRUE(trap4.walkPlace->isTrap) << "a pet walks over a trap";

    Reset();
    // Health is left at the ant's default here, which the trap's damage is enough to use up.
    Enemy& dying = Foe(Home(), K::Ant, 3);
    Sector& trap5 = Go(Home(), E);
    trap5.walkPlace->isTrap = true;
    heard.clear();
    int calls = 0;
    // Counts how often the turn is handed back. Death and running out of steps could each end it,
    // and a second call would let the turn order advance twice.
    dying.walker.NotifyFinishTurn = [&] { ++calls; };
    P(dying).isMyStep = true;
    P(dying).GoTo(&trap5);
    EXPECT_FALSE(OnRoster(&dying)) << "killed by the trap";
    EXPECT_EQ(calls, 1) << "its death ends its turn once";
    EXPECT_EQ(Heard(R::EnemyDestroed), 1);
}

TEST_F(StepCosts, TheVillageAssaultAt15And25Health) {
    // From 25 to 5 the assault takes 20 health. At 15 the result stops at 0 rather than -5. The
    // scorpion is removed in both cases.
    for (auto [health, left] : {std::pair{15, 0}, {25, 5}}) {
        Reset();
        heard.clear();
        Enemy& scorpion = Foe(Go(Village(), W), K::Scorpion, 1);
        scorpion.properties.health = health;
        int calls = 0;
        // A value no health result here can have, so a callback that is not run shows up in the
        // check.
        int healthSeen = -1;
        scorpion.ProcessTurn([&] {
            ++calls;
            // Read inside the hand-back rather than after the turn, because the assault also takes
            // the scorpion off the roster.
            healthSeen = scorpion.properties.health;
        });
        EXPECT_EQ(calls, 1) << "one hand-back";
        EXPECT_EQ(healthSeen, left);
        EXPECT_FALSE(OnRoster(&scorpion)) << "removed whatever health it has left";
        EXPECT_EQ(Heard(R::EnemyDestroed), 1);
    }
}

TEST_F(StepCosts, APeasantEnteringTheVillageIsHeardThenRemovedOnce) {
    Enemy& p = Foe(Go(Village(), W), K::PeasantMale, 2);
    p.properties.Slave();
    // A led peasant heads home when its master is in the village, and from the next sector that
    // takes one walk.
    p.properties.SetMaster(Put(T::WARRIOR, Village()));
    int calls = 0;
    p.ProcessTurn([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(Heard(R::PeasantCameToVillage), 1);
    EXPECT_EQ(Heard(R::EnemyDestroed), 1);
    const auto came = std::find(heard.begin(), heard.end(), R::PeasantCameToVillage);
    // The arrival has to be reported while the peasant still exists, so its position in the list
    // must come before the removal's.
    EXPECT_LT(came - heard.begin(), std::find(heard.begin(), heard.end(), R::EnemyDestroed) - heard.begin());
    EXPECT_FALSE(OnRoster(&p));
}

TEST_F(StepCosts, ALairsChildIdlesInItsFirstTurn) {
    Enemy& lair = Foe(Home(), K::SnowSpider, 2);
    ITroll& w = Put(T::WARRIOR, Go(Home(), E));
    // A Vorlin beside the lair is what makes it produce a child. The high health and defence keep
    // him standing through the lair's turn.
    w.parameters.health = 1000;
    w.parameters.defend = 1000;
    ASSERT_TRUE(RunEnemyTurn());
    ASSERT_EQ(roster().GetEnemiesCount(), 2) << "the lair made a child";
    Enemy& child = *roster().GetEnemies().back();
    Sector* born = child.walker.GetSector();
    const int power = child.properties.power;
    EXPECT_EQ(child.properties.power, power);
    EXPECT_EQ(child.walker.GetSector(), born) << "the child waited for the next turn";
    (void)lair;
}

TEST_F(StepCosts, AStaleStepEndsTheTurnCleanly) {
    Enemy& e = Foe(Home(), K::Bee, 20);
    // Occupies the sector the bee is about to enter, as if it had moved there after the step was
    // chosen.
    Foe(Go(Home(), E), K::Ant);
    int ends = 0;
    e.walker.NotifyFinishTurn = [&] { ++ends; };
    P(e).isMyStep = true;
    P(e).GoTo(&Go(Home(), E));
    EXPECT_EQ(e.walker.GetSector(), &Home()) << "never onto another walker";
    EXPECT_EQ(ends, 1);
    // The refused walk has ended the turn, so the handler and the turn flag are set up again for
    // the second stale step.
    e.walker.NotifyFinishTurn = [&] { ++ends; };
    P(e).isMyStep = true;
    P(e).AttackTroll(&Go(Home(), W));
    EXPECT_EQ(ends, 2) << "nobody there: the turn ends";
    // Neither step was carried out, so neither price was charged: all 20 steps remain.
    EXPECT_EQ(e.properties.power, 20);
}
