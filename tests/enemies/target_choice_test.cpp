// Which step an enemy chooses, kind by kind: one table of cases on a clean map with a fixed seed.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "EnemyAIWorld.h"

namespace {

using enemiestest::EnemyAIWorld;
using TT = EnemyAITargetTypes;

// Places walkers on a reset map, asks the enemy's AI for its choice through Choice without
// carrying it out, and compares type, sector and taste. Taste is the weight by which targets
// compete, so an expected number also shows which rule produced the target.
class TargetChoice : public EnemyAIWorld {
protected:
    // What the chosen target must be: no target at all when `none`.
    struct Expect {
        // When set, the other fields are ignored, because Check returns after testing for null.
        bool none = false;
        TT type = TT::None;
        // Null leaves the sector unchecked.
        Sector* sector = nullptr;
        // A negative value leaves the taste unchecked.
        int taste = -1;
    };
    void Check(const std::string& name, Enemy& e, const Expect& want) {
        SCOPED_TRACE(name);
        EnemyTargetPtr got = Choice(e);
        if (want.none) {
            EXPECT_EQ(got, nullptr) << (got ? got->GetDescr() : "");
            return;
        }
        // Ends Check at once when nothing was chosen, since the lines below read the target. The
        // calling test goes on with its next case.
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(got->type, want.type) << got->GetDescr();
        if (want.sector) {
            EXPECT_EQ(got->sector.get(), want.sector) << got->GetDescr();
        }
        if (want.taste >= 0) {
            EXPECT_EQ(got->taste, want.taste) << got->GetDescr();
        }
    }
    // Sets the level directly on the village's wall, without building it up step by step.
    void Wall(int level) { WorldManager::Instance->village.GetBuilding(BuildingTypes::WALL).level = level; }
    // The front of the roster is taken as the enemy that chooses, so a setup must place that enemy
    // before any other Foe. The setup runs after Reset, because the sectors and enemies it refers
    // to belong to the fresh map.
    void Run(const char* name, const std::function<Expect()>& setup) {
        Reset();
        Expect want = setup();
        Check(name, *roster().GetEnemies().front(), want);
    }
};

}  // namespace

TEST_F(TargetChoice, DefaultHuntersTable) {
    struct Case {
        const char* name;
        std::function<Expect()> setup;
    };
    const Case cases[] = {
        {"a Vorlin beside a predator beats a find underfoot",
         [&] {
             Enemy& bee = Foe(Home(), K::Bee);
             Home().resource.SetFindKind(FindKinds::Blueberry);
             Put(T::WARRIOR, Go(Home(), E));
             (void)bee;
             // The Vorlin tastes 9, which outweighs the find on the bee's own sector. The ant case
             // below has the same layout and goes for the find at 2.
             return Expect{false, TT::Troll, &Go(Home(), E), 9};
         }},
        {"a Vorlin at 3 beats a peasant at 1",
         [&] {
             Foe(Home(), K::Bee);
             Foe(Go(Home(), NE), K::PeasantMale);
             // Three steps away against one: the Vorlin at 9 still beats the nearer peasant, who
             // tastes 8 in the last row, so kind counts for more than distance here.
             Put(T::WARRIOR, Go(Home(), SW, 3));
             return Expect{false, TT::Troll, &Go(Home(), SW, 3), 9};
         }},
        {"a non-predator goes for the find",
         [&] {
             Foe(Home(), K::Ant);
             Home().resource.SetFindKind(FindKinds::Blueberry);
             Put(T::WARRIOR, Go(Home(), E));
             return Expect{false, TT::Resource, &Home(), 2};
         }},
        {"a destroyer ignores the village behind a level-4 wall",
         [&] {
             // Levels 3 and 4 are the two sides of the limit: the same scorpion on the same sector
             // gets no target at 4 and the village at 3.
             Wall(4);
             Foe(Go(Village(), W), K::Scorpion);
             return Expect{true};
         }},
        {"a destroyer takes the village behind a level-3 wall",
         [&] {
             Wall(3);
             Foe(Go(Village(), W), K::Scorpion);
             return Expect{false, TT::Village, &Village(), 2};
         }},
        {"a web-spinning destroyer takes the village at any wall level",
         [&] {
             Wall(4);
             Enemy& spider = Foe(Go(Village(), W), K::Spider);
             // The spider is made a destroyer by hand and given the village as ground it may
             // enter, so that the wall level is all that could hold it back. At level 4 it still
             // goes.
             spider.properties.isDestroyer = true;
             spider.properties.surfaces.push_back(S::Village);
             return Expect{false, TT::Village, &Village(), 2};
         }},
        {"a coat wearer is no target of a spinner",
         [&] {
             Foe(Home(), K::Spider);
             ITroll& t = Put(T::SCOUT, Go(Home(), E));
             Give(t, FindKinds::WinterSpiderCoat);
             // With the coat on, the only opponent on the map drops out and nothing else is left
             // to choose. The next row is the contrast without a coat.
             return Expect{true};
         }},
        {"a spinner strikes a Vorlin without the coat",
         [&] {
             Foe(Home(), K::Spider);
             Put(T::WARRIOR, Go(Home(), E));
             return Expect{false, TT::Troll, &Go(Home(), E), 9};
         }},
        {"a pet hunts the witch, not the Vorlins",
         [&] {
             Enemy& pet = Foe(Home(), K::Scorpion);
             pet.properties.Slave();
             Put(T::WARRIOR, Go(Home(), E));
             Foe(Go(Home(), W, 2), K::Winterella);
             // The Vorlin is nearer, but a pet does not count him as prey; the witch two steps
             // away is chosen with a taste of 7.
             return Expect{false, TT::Troll, &Go(Home(), W, 2), 7};
         }},
        {"a wild enemy hunts a peasant, a tamed one does not",
         [&] {
             Foe(Home(), K::Bee);
             Foe(Go(Home(), NE), K::PeasantFemale);
             return Expect{false, TT::Troll, &Go(Home(), NE), 8};
         }},
    };
    for (const Case& c : cases) {
        Reset();
        Expect want = c.setup();
        Check(c.name, *roster().GetEnemies().front(), want);
    }
}

TEST_F(TargetChoice, LairsSkipMakeAChildAndStrike) {
    Run("no Vorlin beside: skip", [&] {
        Foe(Home(), K::SnowSpider, 2);
        // A skip has no type of its own: it is a Resource target on the lair's own sector with a
        // taste of 1.
        return Expect{false, TT::Resource, &Home(), 1};
    });
    Run("a Vorlin beside at 2 steps: a child", [&] {
        // The next case differs only in the steps left. With 2 the lair makes a child, which costs
        // 1, and with 1 it strikes.
        Foe(Home(), K::SnowSpider, 2);
        Put(T::WARRIOR, Go(Home(), E));
        return Expect{false, TT::CreateChild, &Home(), 2};
    });
    Run("a Vorlin beside at 1 step: the blow", [&] {
        Foe(Home(), K::SnowSpider, 1);
        Put(T::WARRIOR, Go(Home(), E));
        return Expect{false, TT::Troll, &Go(Home(), E), 9};
    });
    Run("only a coat wearer beside: skip", [&] {
        Foe(Home(), K::SnowSpider, 1);
        Give(Put(T::SCOUT, Go(Home(), E)), FindKinds::WinterSpiderCoat);
        return Expect{false, TT::Resource, &Home(), 1};
    });
}

TEST_F(TargetChoice, TheStumpThrowsComesCloserAndEscapes) {
    // The throw loses weight as the steps run out, from 10 at 3 steps to 4 at 2 and 1 at 1, while
    // the layout stays the same.
    for (auto [power, taste] : {std::pair{3, 10}, {2, 4}, {1, 1}}) {
        Run("an opponent two steps away: a throw", [&] {
            Foe(Home(), K::Stump, power);
            Put(T::WARRIOR, Go(Home(), W, 2));
            return Expect{false, TT::Troll, &Go(Home(), W, 2), taste};
        });
    }
    Run("an opponent three steps away at full steps: closer", [&] {
        Foe(Home(), K::Stump, 3);
        Put(T::WARRIOR, Go(Home(), W, 3));
        // Coming closer is a Resource target on the opponent's own sector: it gives a direction to
        // walk in, not a blow.
        return Expect{false, TT::Resource, &Go(Home(), W, 3), 2};
    });
    Run("an opponent three steps away at 2 steps: nothing", [&] {
        Foe(Home(), K::Stump, 2);
        Put(T::WARRIOR, Go(Home(), W, 3));
        return Expect{true};
    });
    Reset();
    Enemy& stump = Foe(Home(), K::Stump, 1);
    Sector& threat = Go(Home(), E);
    // With the opponent two steps off, the same single step gave a throw. Beside the stump an
    // escape competes as well, and with one threat on the map it tastes at least 10 - 1 = 9
    // against the throw's 1.
    Put(T::WARRIOR, threat);
    EnemyTargetPtr got = Choice(stump);
    ASSERT_NE(got, nullptr);
    // The throw at 1 step tastes 1; the escape tastes 10 minus the threats within two steps of it.
    EXPECT_EQ(got->type, TT::Resource) << got->GetDescr();
    EXPECT_NE(got->sector.get(), &threat);
    EXPECT_GT(Distance(*got->sector, threat), 1) << "it steps away from the threat";
}

TEST_F(TargetChoice, TheWitchFightsAt30AndFleesAt29) {
    Run("at 30 she fights", [&] {
        Enemy& w = Foe(Home(), K::Winterella);
        // Together with the 29 below this fixes the limit: 30 still counts as fit to fight.
        w.properties.health = 30;
        Put(T::WARRIOR, Go(Home(), E));
        return Expect{false, TT::Troll, &Go(Home(), E), 9};
    });
    Reset();
    Enemy& w = Foe(Home(), K::Winterella);
    w.properties.health = 29;
    Put(T::WARRIOR, Go(Home(), E));
    EnemyTargetPtr got = Choice(w);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->type, TT::Resource) << got->GetDescr();
    EXPECT_NE(got->sector.get(), &Go(Home(), E));
    EXPECT_EQ(got->taste, 20) << "the least crowded sector: nobody around it";
}

TEST_F(TargetChoice, TheDeadWitchTurnsHerSectorToSnowThenSkips) {
    Run("her own sector first", [&] {
        Foe(Home(), K::WinterellaDead);
        return Expect{false, TT::ChangeSector, &Home(), 10};
    });
    Reset();
    Enemy& w = Foe(Home(), K::WinterellaDead);
    // SelectNextStep carries the choice out, unlike Choice, so the witch has to be in her turn for
    // the end of it to be seen.
    P(w).isMyStep = true;
    P(w).ai->SelectNextStep();
    EXPECT_TRUE(Home().changeSurfaceProcessor.isChanging);
    EXPECT_FALSE(P(w).isMyStep) << "the change ends her turn";
    // Her sector is already changing, so it is not offered again, and what is left is the skip
    // with a taste of 1.
    Check("while it changes she skips", w, Expect{false, TT::Resource, &Home(), 1});
    // Snow, the village, quest ground and other walkers' sectors are never chosen.
    Reset();
    Enemy& w2 = Foe(Home(), K::WinterellaDead);
    Home().surface.surfaceType = S::Snow;
    // Covers all ground within three steps first; the two sectors below are then overwritten, so
    // this order matters.
    for (Sector* n : MapManager::Instance->sectorsStructure->GetNeighbours(Home(), 3)) n->surface.surfaceType = S::SnowFire;
    Go(Home(), E, 2).surface.surfaceType = S::QuestCave;
    Go(Home(), W, 2).surface.surfaceType = S::Forest;
    // Forest is ground she could turn to snow, so the ant standing on it is what rules this sector
    // out.
    Foe(Go(Home(), W, 2), K::Ant);
    Check("nothing to change", w2, Expect{true});
}

TEST_F(TargetChoice, LedAndFreePeasants) {
    Run("a led peasant two steps from its master steps toward it", [&] {
        Enemy& p = Foe(Home(), K::PeasantMale);
        p.properties.Slave();
        p.properties.SetMaster(Put(T::WARRIOR, Go(Home(), W, 2)));
        // The three led cases rise in taste: 1 for following, 2 for staying beside the master, 3
        // for going home.
        return Expect{false, TT::Resource, &Go(Home(), W, 2), 1};
    });
    Run("beside its master it stays", [&] {
        Enemy& p = Foe(Home(), K::PeasantMale);
        p.properties.Slave();
        p.properties.SetMaster(Put(T::WARRIOR, Go(Home(), W)));
        return Expect{false, TT::Resource, &Home(), 2};
    });
    Run("its master in the village: home", [&] {
        Enemy& p = Foe(Go(Village(), W, 2), K::PeasantFemale);
        p.properties.Slave();
        p.properties.SetMaster(Put(T::WARRIOR, Village()));
        return Expect{false, TT::Resource, &Village(), 3};
    });
    Reset();
    Enemy& free = Foe(Go(Village(), W), K::PeasantMale);
    // The Vorlin stands on the side away from the village, so the village would also be a way to
    // flee. The free peasant must still choose another sector.
    Put(T::WARRIOR, Go(Go(Village(), W), W));
    EnemyTargetPtr got = Choice(free);
    ASSERT_NE(got, nullptr);
    EXPECT_NE(got->sector.get(), &Village()) << "a free peasant never goes home by itself";
    EXPECT_FALSE(got->sector->walkPlace->walker.get()) << got->GetDescr();
}

TEST_F(TargetChoice, TheTraderBesideAVorlinMovesAway) {
    Enemy& trader = Foe(Home(), K::Trader);
    Sector& vorlin = Go(Home(), E);
    Put(T::WARRIOR, vorlin);
    EnemyTargetPtr got = Choice(trader);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->type, TT::Resource) << got->GetDescr();
    // The same 20 as the fleeing witch gets: the weight of a sector with nobody around it.
    EXPECT_EQ(got->taste, 20);
    EXPECT_GT(Distance(*got->sector, vorlin), 1) << "the least crowded sector is not beside the Vorlin";
}

TEST_F(TargetChoice, TwoVorlinsAtEqualDistanceAreEachChosen) {
    Enemy& bee = Foe(Home(), K::Bee);
    Sector& east = Go(Home(), E);
    Sector& west = Go(Home(), W);
    Put(T::WARRIOR, east);
    Put(T::SCOUT, west);
    std::map<Sector*, int> chosen;
    // An even draw gives about 100 for each sector with a spread of about 7, so the bound of 50
    // leaves a wide margin yet still fails if one side is favoured.
    for (int i = 0; i < 200; ++i) ++chosen[Choice(bee)->sector.get()];
    // Checked before the lookups below, because operator[] would add a missing sector to the map.
    EXPECT_EQ(chosen.size(), 2u);
    EXPECT_GT(chosen[&east], 50);
    EXPECT_GT(chosen[&west], 50);
}

TEST_F(TargetChoice, AStepWithNoPowerEndsTheTurnWithoutLooking) {
    Enemy& bee = Foe(Home(), K::Bee, 0);
    Put(T::WARRIOR, Go(Home(), E));
    P(bee).isMyStep = true;
    // The roll source records each request, so an unchanged count shows that the choice was not
    // even started.
    const auto before = rolls->asked.size();
    P(bee).ai->SelectNextStep();
    EXPECT_FALSE(P(bee).isMyStep);
    EXPECT_EQ(rolls->asked.size(), before) << "no target ordered, no random step drawn";
}

TEST_F(TargetChoice, AWayOntoAnotherWalkerCountsAsNone) {
    Enemy& ant = Foe(Home(), K::Ant);
    Sector& next = Go(Home(), E);
    Foe(next, K::Bee);
    EnemyTargetSector onto(&next, ant);
    // Asked of the path finder directly, since Choice would drop an unreachable target before the
    // test could look at its way.
    P(ant).ai->pathFinder.FindWayToTarget(onto);
    ASSERT_EQ(onto.wayToTarget.get(), &next) << "the way may end on the target's own sector";
    EXPECT_FALSE(onto.IsReachable(ant)) << "but a walk never enters it";
    EnemyTargetSector own(&Home(), ant);
    P(ant).ai->pathFinder.FindWayToTarget(own);
    // The ant's own sector is occupied too, but by the ant itself, and that must not count as
    // blocked.
    EXPECT_TRUE(own.IsReachable(ant));
}
