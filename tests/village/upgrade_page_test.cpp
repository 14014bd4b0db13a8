// The upgrade page's animation in the real game: when its sound is heard and its cells refilled,
// a second start while one runs, and one level for three finds however the page is re-shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VillageGame.h"
#include "frame/base/Sounds.h"
#include "items/CellControllerUpgrade.h"
#include "village/screens/BuildingLiveHouseDialog.h"
#include "village/screens/BuildingParameterView.h"
#include "village/screens/VillageScreen.h"
#include "village/screens/BuildingUpgradeBlock.h"
#include "frame/ui/SmoothlyShowControl.h"
#include "village/screens/BuildingWallDialog.h"

namespace {

using villagetest::VillageGame;

// Raises a building by dropping the finds its upgrade page asks for, then steps the engine's clock
// and reads the result. The level rises as soon as the last find lies in its cell, while the
// sound, the refill of the cells and the fade between card layouts come later with engine time.
// The helpers therefore look at different places: the page's cells take the finds, the building's
// own inventory tells whether they wait, and the audio log tells when the sound began.
class UpgradePage : public VillageGame {
protected:
    ScreenManager& SM() { return *ScreenManager::Instance; }
    // The building's upgradeView must be a BuildingUpgradeBlock: a pointer cast to another type
    // gives null, which is dereferenced here.
    BuildingUpgradeBlock& Page(Building& b) { return *dynamic_cast<BuildingUpgradeBlock*>(b.upgradeView.get()); }
    // Fills each cell with the very kind it requires, so one call completes one level. The cells
    // must already be refilled from the step before.
    void DropStep(BuildingUpgradeBlock& page) {
        for (CellControllerUpgrade* cell : page.inventory->cells) cell->PlaceFind(Make(cell->requFind));
    }
    // A blocked cell is one still waiting for the animation, so a single one means the refill has
    // not happened.
    bool Refilled(Building& b) {
        for (const UpgradeCell& c : b.upgradeInventory.cells)
            if (c.isBlocked) return false;
        return true;
    }
    // When the upgrade's sound was heard, from `start`; negative when it was not.
    double UpgradeSoundAt(double start) {
        const std::string clip(SoundClipName(Sounds::BuildingUpgrade));
        // The first match wins, so a test clears the log before the upgrade it times; an older
        // play would be found instead and give a negative time.
        for (const auto& p : engine->audio().Played())
            if (!p.music && p.clip == clip) return p.time - start;
        return -1;
    }
};

}  // namespace

TEST_F(UpgradePage, TheSoundComesAfterAFifthOfASecondAndTheCellsRefillAtThreeQuarters) {
    Building& wall = B(BuildingTypes::WALL);
    wall.SwitchOn(true);
    wall.isLearnOpened = true;
    SM().OpenScreen(SM().villageScreen);
    SM().OpenScreen(SM().buildingWall, SM().villageScreen);
    BuildingUpgradeBlock& page = Page(wall);
    engine->audio().ClearPlayed();
    // Read before the drop, because placing the last find starts the animation at once.
    const double start = engine->time();
    DropStep(page);
    ASSERT_EQ(wall.level, 1);
    engine->RunFor(0.15);
    EXPECT_LT(UpgradeSoundAt(start), 0) << "not yet";
    engine->RunFor(0.1);
    EXPECT_NEAR(UpgradeSoundAt(start), 0.2, 0.02);
    // Started again half-way: the first run is dropped and the cells wait for the second.
    engine->RunFor(0.25);
    page.upgradeAnimation->Play();
    // The second run began at 0.5 s. This reaches 1.1 s, past the 0.75 s when the first run would
    // have refilled the cells but short of the second's 1.25 s.
    engine->RunFor(0.6);
    EXPECT_FALSE(Refilled(wall)) << "the first run no longer refills";
    // Now 1.3 s, just past the second run's refill.
    engine->RunFor(0.2);
    EXPECT_TRUE(Refilled(wall));
    engine->RunFor(2);
    EXPECT_EQ(wall.level, 1) << "still one level";
    // The refilled cells ask for the finds that lead on from level 1, not the ones already spent.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(wall.upgradeInventory.cells[i].requFind, wall.upgrade->GetRequirements(1, i));
}

TEST_F(UpgradePage, ThreeFindsAreOneLevelHoweverThePageIsShownAgainMeanwhile) {
    struct Case {
        const char* name;
        std::vector<std::string> steps;  // what happens during the wait for the refill
    };
    const Case cases[] = {
        {"left alone", {}},
        {"redrawn", {"update"}},
        {"shown again", {"show", "show"}},
        {"closed and shown", {"close", "show"}},
        {"house page and back", {"citizen", "upgrade"}},
        {"closed to the village and reopened", {"village", "open", "upgrade"}},
    };
    Building& house = B(BuildingTypes::SCOUTS);
    house.SwitchOn(true);
    house.isLearnOpened = true;
    auto* dialog = SM().buildingScouts;
    for (const Case& c : cases) {
        // Back to level 0, so every case starts from the same step on the same building.
        V().SetupBuilding(BuildingTypes::SCOUTS, 0, false);
        SM().OpenScreen(SM().villageScreen);
        SM().OpenScreen(dialog, SM().villageScreen);
        dialog->ShowUpgrade();
        BuildingUpgradeBlock& page = Page(house);
        DropStep(page);
        ASSERT_EQ(house.level, 1) << c.name;
        // Each step takes 0.1 s, so even the longest case, three steps, ends at 0.3 s, before the
        // refill is due. A word without a branch here would only wait.
        for (const std::string& s : c.steps) {
            if (s == "update") page.UpdateView();
            if (s == "show") page.Show();
            if (s == "close") page.Close();
            if (s == "citizen") dialog->ShowCitizen();
            if (s == "upgrade") dialog->ShowUpgrade();
            if (s == "village") dialog->CloseToVillage();
            if (s == "open") SM().OpenScreen(dialog, SM().villageScreen);
            engine->RunFor(0.1);
        }
        engine->RunFor(2);
        EXPECT_EQ(house.level, 1) << c.name;
        EXPECT_TRUE(Refilled(house)) << c.name;
        // Refilled reads the building's inventory; this reads the page's own cells, so the two
        // must agree after the page was re-shown.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(page.inventory->cells[i]->requFind, house.upgrade->GetRequirements(1, i)) << c.name;
        dialog->CloseToVillage();
    }
}

TEST_F(UpgradePage, ReachingTheTopTheTwoCardsFadeIntoTheOne) {
    Building& wall = B(BuildingTypes::WALL);
    wall.SwitchOn(true);
    wall.isLearnOpened = true;
    V().SetupBuilding(BuildingTypes::TREE, 3, false);  // the wall's top waits for the Tree
    V().SetupBuilding(BuildingTypes::WALL, 3, false);
    SM().OpenScreen(SM().villageScreen);
    SM().OpenScreen(SM().buildingWall, SM().villageScreen);
    BuildingUpgradeBlock& page = Page(wall);
    // Below the top level the page uses the layout of two cards, and the single card is for the
    // top.
    ASSERT_TRUE(page.pages2->activeSelf());
    ASSERT_FALSE(page.pages1->activeSelf());
    DropStep(page);
    ASSERT_EQ(wall.level, 4);
    EXPECT_TRUE(page.pages1->activeSelf());
    // No time has passed since the drop, so isOpen and isClose tell which way a layout is fading,
    // not that it has finished.
    EXPECT_TRUE(page.smoothlyShowControlPage1->isOpen) << "the one card fades in";
    EXPECT_TRUE(page.pages2->activeSelf()) << "the two cards fade out first";
    EXPECT_TRUE(page.smoothlyShowControlPage2->isClose);
    engine->RunFor(0.5);
    EXPECT_TRUE(page.pages2->activeSelf());
    // 1.1 s after the drop; the fade-out must end between 0.5 s and here.
    engine->RunFor(0.6);
    EXPECT_FALSE(page.pages2->activeSelf()) << "off once faded";
    // A transparency of 1 means fully opaque.
    EXPECT_FLOAT_EQ(page.smoothlyShowControlPage1->transparency, 1);
    // Opened again, both layouts are opaque at once.
    SM().buildingWall->CloseToVillage();
    SM().OpenScreen(SM().buildingWall, SM().villageScreen);
    EXPECT_TRUE(page.pages1->activeSelf());
    EXPECT_FLOAT_EQ(page.smoothlyShowControlPage1->transparency, 1);
}

TEST_F(UpgradePage, AHouseCardMarksTheStatsThatGrewFromTheLevelBelow) {
    // The Scout by level: steps 2 3 3 3 3, health 2 2 3 4 4, defence 0 0 0 1 2, attack 0 0 1 1 1.
    struct Case {
        int level;
        int power, health, defence, attack;
        bool powerUp, healthUp, defenceUp, attackUp;
    };
    // A flag is true where the value exceeds the row above: at level 2 health goes from 2 to 3 and
    // attack from 0 to 1, while steps stay at 3. Level 0 has nothing below it, so nothing is
    // marked.
    const Case cases[] = {
        {0, 2, 2, 0, 0, false, false, false, false}, {1, 3, 2, 0, 0, true, false, false, false},
        {2, 3, 3, 0, 1, false, true, false, true},   {3, 3, 4, 1, 1, false, true, true, false},
        {4, 3, 4, 2, 1, false, false, true, false},
    };
    V().SetupBuilding(BuildingTypes::TREE, 0, false);  // the Tree adds to health
    Building& house = B(BuildingTypes::SCOUTS);
    auto& card = dynamic_cast<LivingHouseUpgradeLevelBonus&>(*Page(house).nextLevelView->bonus);
    auto check = [](BuildingParameterView& v, int value, bool up, const char* what, int level) {
        EXPECT_EQ(v.text->text(), std::to_string(value)) << what << " at " << level;
        // Growth is tested first, then zero: at level 2 attack 1 takes the bonus colour, at level
        // 3 the same 1 takes the normal one, and defence 0 at level 1 the passive one.
        const eng::Color want = up ? v.colorBonus : value <= 0 ? v.colorPassive : v.colorNorm;
        EXPECT_EQ(v.text->color(), want) << what << " at " << level;
    };
    for (const Case& c : cases) {
        // The level is passed to the card, so the house itself is not raised. One card serves all
        // rows, so a bonus colour from the previous level must also be taken back.
        card.Setup(&house, c.level);
        check(*card.power, c.power, c.powerUp, "steps", c.level);
        check(*card.health, c.health, c.healthUp, "health", c.level);
        check(*card.defence, c.defence, c.defenceUp, "defence", c.level);
        check(*card.attack, c.attack, c.attackUp, "attack", c.level);
    }
}
