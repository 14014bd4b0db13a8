// Enemy assaults on the village in the real game: which building loses a level, and the report.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "VillageGame.h"
#include "enemies/Enemy.h"
#include "localisation/LSM.h"
#include "map/MapWorld.h"
#include "village/screens/VillageDestroyInfo.h"

namespace {

using villagetest::VillageGame;

struct Case {
    const char* name;
    // The order matters only for pairing with `hidden`; the draw's index follows the village's own
    // order.
    std::vector<std::pair<BuildingTypes, int>> levels;  // everything else stays at 0
    // Matched to `levels` by index, and may be shorter: {true} hides just the first building
    // listed.
    std::vector<bool> hidden;                            // unused entries are shown
    std::vector<int> draws;                              // the scripted random integers
    // Read only when `none` is false, so the WALL of a `none` case is a filler.
    BuildingTypes lowered;                               // WALL with `none` for nothing lowered
    bool none;
    int candidates;  // how many the draw was asked to choose from (0: no draw)
};

}  // namespace

class VillageAssault : public VillageGame {
protected:
    // Replaces the engine's source with a new one that returns `ints` in order and records each
    // asked range in `asked`. The engine owns it, so the returned reference holds only until the
    // next Script call.
    maptest::ScriptedSource& Script(std::vector<int> ints) {
        auto source = std::make_unique<maptest::ScriptedSource>();
        for (int v : ints) source->ints.push_back(v);
        auto& s = *source;
        engine->gameRandom().SetSource(std::move(source));
        return s;
    }
};

TEST_F(VillageAssault, OneLevelGoesFromTheWallOrElseFromOneRandomBuiltBuilding) {
    using T = BuildingTypes;
    const Case cases[] = {
        {"the wall at 2 takes it, whatever else stands", {{T::WALL, 2}, {T::FINDERS, 3}}, {}, {}, T::WALL, false, 0},
        {"a hidden wall at 1 still takes it", {{T::WALL, 1}, {T::MARKET, 1}}, {true}, {}, T::WALL, false, 0},
        {"only the Tree and the Princess's house built: nothing", {{T::TREE, 2}, {T::PRINCESS, 1}}, {}, {}, T::WALL, true, 0},
        {"one hidden built building is a candidate", {{T::FARM, 1}, {T::TREE, 1}}, {true}, {0}, T::FARM, false, 1},
        // In the village's order the barracks come before the Scout's house, though its kind
        // number is higher: the draw's index follows the village's order.
        {"draw 0 of barracks and scouts", {{T::SCOUTS, 1}, {T::BARRACKS, 1}}, {}, {0}, T::BARRACKS, false, 2},
        {"draw 1 of barracks and scouts", {{T::SCOUTS, 1}, {T::BARRACKS, 1}}, {}, {1}, T::SCOUTS, false, 2},
        {"the last candidate can be drawn",
         {{T::MARKET, 2}, {T::FINDERS, 1}, {T::WORKSHOP, 3}, {T::PRINCESS, 3}}, {}, {2}, T::MARKET, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one village, so levels and hidden buildings left by the case before are
        // reset first.
        for (BuildingTypes t : Village::kOrder) {
            V().SetupBuilding(t, 0, false);
            B(t).SwitchOn(true);
        }
        for (size_t i = 0; i < c.levels.size(); ++i) {
            B(c.levels[i].first).SetLevel(c.levels[i].second);
            if (i < c.hidden.size() && c.hidden[i]) B(c.levels[i].first).SwitchOn(false);
        }
        // Taken after the case's levels are set, so the assault is the only change measured.
        std::vector<int> before;
        for (BuildingTypes t : Village::kOrder) before.push_back(B(t).level);
        // Scripted only after the setup, so `asked` records the assault's draws and nothing
        // earlier.
        auto& script = Script(c.draws);
        auto enemy = std::make_unique<Enemy>();
        V().ProcessEnemyAttack(enemy.get());

        const AttackResult& result = V().attackProcessor.GetAttackResults();
        for (size_t i = 0; i < Village::kOrder.size(); ++i) {
            const BuildingTypes t = Village::kOrder[i];
            // Every building is compared, not just the lowered one, so a second loss would fail
            // too. With the wall at 2 and the Finders at 3, the wall must read 1 and the Finders
            // still 3.
            const int expected = (!c.none && t == c.lowered) ? before[i] - 1 : before[i];
            EXPECT_EQ(B(t).level, expected) << static_cast<int>(t);
        }
        if (c.none) {
            EXPECT_TRUE(result.destroyedBuildings.empty());
            EXPECT_EQ(BoxText(), LSM::S(LocalStrings::MESSAGE_AttackVillageNoBuildingForCrush));
        } else {
            // An assert, because the next line reads element 0.
            ASSERT_EQ(result.destroyedBuildings.size(), 1u);
            EXPECT_EQ(result.destroyedBuildings[0], &B(c.lowered));
            EXPECT_EQ(BoxText(), LSM::S(LocalStrings::MESSAGE_AttackVillageBuildingCrushed) + B(c.lowered).GetName());
        }
        if (c.candidates == 0) {
            EXPECT_TRUE(script.asked.empty()) << "no draw";
        } else {
            ASSERT_EQ(script.asked.size(), 1u);
            // The range runs from 0 to the number of candidates. In the last case the market, the
            // Finder's house and the workshop count and the Princess's house does not: (0, 3) is
            // asked, and a draw of 2 picks the market.
            EXPECT_EQ(script.asked[0], std::make_pair(0, c.candidates));
        }
        EXPECT_TRUE(BoxShown());
        EXPECT_EQ(BoxHeader(), LSM::S(LocalStrings::MESSAGE_AttackOnVillage_h));
        // The alpha is forced to 1 so that only the colour is compared, not how far the header has
        // faded in.
        EXPECT_EQ(Box().header->color().WithAlpha(1), Box().colorBad);
        EXPECT_EQ(result.enemy.get(), enemy.get());
        // The result keeps a handle, not ownership: destroying the enemy must turn it null instead
        // of leaving it dangling.
        enemy.reset();
        EXPECT_EQ(result.enemy.get(), nullptr) << "an attacker removed after the assault reads as gone";
    }
}

TEST_F(VillageAssault, TheWallTakesEveryAssaultUntilItIsDown) {
    V().GetBuilding(BuildingTypes::WALL).SetLevel(2);
    B(BuildingTypes::WORKSHOP).SetLevel(1);
    // One roll is enough: the wall takes the first two assaults without a draw (2 to 1 to 0), and
    // only the third picks among the other buildings, where the workshop is the single candidate.
    Script({0});
    V().ProcessEnemyAttack(nullptr);
    V().ProcessEnemyAttack(nullptr);
    EXPECT_EQ(B(BuildingTypes::WALL).level, 0);
    EXPECT_EQ(B(BuildingTypes::WORKSHOP).level, 1);
    V().ProcessEnemyAttack(nullptr);
    EXPECT_EQ(B(BuildingTypes::WORKSHOP).level, 0) << "with the wall down the workshop goes";
}

TEST_F(VillageAssault, ADamagedHouseLowersItsVorlinAndRefillsItsStep) {
    Building& house = B(BuildingTypes::BARRACKS);
    house.SetLevel(2);
    // Must follow SetLevel: the cells are set for the current level, and at level 2 the first one
    // asks for the gold bar placed next.
    house.SetupUpgradeCells();
    ASSERT_TRUE(house.upgradeInventory.PlaceFind(0, *Make(FindKinds::GoldBar)));
    ITroll& warrior = Troll(TrollTypes::WARRIOR);
    // Leaves exactly 1 health, the starting point of the sum checked below.
    warrior.Hurt(warrior.parameters.health - 1, false);
    Script({0});
    V().ProcessEnemyAttack(nullptr);
    EXPECT_EQ(house.level, 1);
    EXPECT_EQ(warrior.parameters.level, 1);
    // The 1 health left plus 5, capped by the maximum of the lowered level: a maximum of 4 would
    // give 4, one of 8 would give 6.
    EXPECT_EQ(warrior.parameters.health, std::min(warrior.parameters.healthMax, 1 + 5));
    // The step is set up anew for level 1, so the cell asks for a board and is empty.
    EXPECT_EQ(house.upgradeInventory.cells[0], (UpgradeCell{FindKinds::Board, false})) << "the gold bar is lost";
}

TEST_F(VillageAssault, TheReportCardShowsTheLoweredBuildingOrThatNothingWas) {
    // The card is built by hand with only the three parts this test reads, so no dialog has to be
    // opened.
    eng::GameObject* o = engine->scene().CreateObject("DestroyInfo");
    auto* card = o->AddComponent<VillageDestroyInfo>();
    card->buildingName = engine->scene().CreateObject("Name")->AddComponent<eng::Label>();
    card->description = engine->scene().CreateObject("Text")->AddComponent<eng::Label>();
    // Starts with a picture name, so the check for an empty one proves that Setup cleared it.
    card->buildingImage = engine->scene().CreateObject("Picture")->AddComponent<eng::Image>("old");
    // Nothing that an assault can lower is built yet, so this gives the report without a building.
    V().ProcessEnemyAttack(nullptr);
    card->Setup(V().attackProcessor.GetAttackResults());
    EXPECT_EQ(card->building, nullptr);
    EXPECT_EQ(card->buildingName->text(), "");
    EXPECT_EQ(card->description->text(), LSM::S(LocalStrings::MESSAGE_AttackVillageNoBuildingForCrush));
    EXPECT_EQ(card->buildingImage->picture(), "");

    // The same card is set up again, which shows that the empty report leaves nothing behind.
    B(BuildingTypes::WALL).SetLevel(3);
    V().ProcessEnemyAttack(nullptr);
    card->Setup(V().attackProcessor.GetAttackResults());
    EXPECT_EQ(card->building, &B(BuildingTypes::WALL));
    EXPECT_EQ(card->buildingName->text(), B(BuildingTypes::WALL).GetName());
    // The card has the name in its own label, so its text is the bare message, while the message
    // box appends the name to it.
    EXPECT_EQ(card->description->text(), LSM::S(LocalStrings::MESSAGE_AttackVillageBuildingCrushed));
}
