// Building levels in the real game: upgrades through the cells, downgrades, the Vorlins' houses
// and the Tree's pearls.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "VillageGame.h"
#include "localisation/LSM.h"
#include "village/BuildingUpgradeTree.h"
#include "village/IBuildingUpgradeHooks.h"

namespace {

using villagetest::VillageGame;

// An upgrade page that plays its animation and leaves the refill to the test.
class PlayingPage : public IBuildingUpgradePage {
public:
    // Counts redraws and draws nothing, so the page can be attached without any real widgets
    // behind it.
    void UpdateView() override { ++redraws; }
    // The true result stands for an animation that has started: the cells then stay full after the
    // upgrade until FinishUpgrade is called, and the test chooses that moment.
    bool PlayUpgrade() override {
        ++plays;
        return true;
    }
    int redraws = 0;
    int plays = 0;
};

// Stands in for the animation on the Tree's page. The running count lets the pearl test show one
// play for each accepted pearl.
class CountingAnimation : public IBuildingUpgradeAnimation {
public:
    void Play() override { ++plays; }
    int plays = 0;
};

// The same kind of counter for the dialog's header, kept apart from the animation so that a
// missing call to either one shows up by itself.
class CountingHeader : public IBuildingInfoHeader {
public:
    void PlayUpgradeLevel() override { ++plays; }
    int plays = 0;
};

}  // namespace

class BuildingLevels : public VillageGame {};

// Walks one house from level 0 to 1 by placing finds cell by cell, and checks along the way what
// is refused, what is consumed and when the level changes.
TEST_F(BuildingLevels, ThreeFindsRaiseAHouseAndItsVorlinWhoHealsFive) {
    Building& house = B(BuildingTypes::BARRACKS);
    ITroll& warrior = Troll(TrollTypes::WARRIOR);
    const int healthMax0 = warrior.parameters.healthMax;
    // Leaves the warrior with 1 health, so the heal that comes with the new level can be measured:
    // 1 + 5 = 6, unless the new maximum is lower.
    warrior.Hurt(healthMax0 - 1, false);

    // A wrong find is refused and stays in play.
    ::Find* wood = Make(FindKinds::Wood);
    EXPECT_FALSE(house.upgradeInventory.PlaceFind(0, *wood));
    engine->Step();
    EXPECT_NE(eng::Handle<::Find>(wood).get(), nullptr) << "a refused find is not consumed";

    ::Find* stone = Make(FindKinds::Stone);
    // The handle is taken before the find is placed. Placing destroys the find, and after the next
    // step the handle reads as empty where a raw pointer would dangle.
    eng::Handle<::Find> stoneHandle(stone);
    ASSERT_TRUE(house.upgradeInventory.PlaceFind(0, *stone));
    engine->Step();
    EXPECT_FALSE(stoneHandle) << "a placed find is consumed";
    EXPECT_FALSE(house.upgradeInventory.PlaceFind(0, *Make(FindKinds::Stone))) << "the filled cell is blocked";
    ASSERT_TRUE(house.upgradeInventory.PlaceFind(1, *Make(FindKinds::Board)));
    // Two of the three cells are filled here. The level must wait for the last one.
    EXPECT_EQ(house.level, 0);
    ASSERT_TRUE(house.upgradeInventory.PlaceFind(2, *Make(FindKinds::Board)));

    EXPECT_EQ(house.level, 1);
    EXPECT_EQ(warrior.parameters.level, 1);
    EXPECT_GT(warrior.parameters.healthMax, healthMax0);
    EXPECT_EQ(warrior.parameters.health, std::min(warrior.parameters.healthMax, 1 + 5)) << "healed 5 up to the new maximum";
    // No page: the cells ask for the next step at once.
    const std::vector<UpgradeCell> step1 = {{FindKinds::Board, false}, {FindKinds::IronBar, false}, {FindKinds::IronBar, false}};
    // The comparison covers the isBlocked flags as well, so the new step must ask for the right
    // kinds and also be open to take them.
    EXPECT_EQ(std::vector<UpgradeCell>(house.upgradeInventory.cells.begin(), house.upgradeInventory.cells.end()), step1);
}

// Covers the path where a page is attached: the level rises at once, but the refill waits for
// FinishUpgrade. It then covers a page destroyed before its animation ends.
TEST_F(BuildingLevels, WithAPageTheCellsWaitForItsAnimationThenRefillOnce) {
    Building& wall = B(BuildingTypes::WALL);
    auto* page = engine->scene().CreateObject("TestPage")->AddComponent<PlayingPage>();
    // The page has to be attached before the step is filled, because the upgrade runs as soon as
    // the last cell is full.
    wall.upgradeView = page;
    FillStep(wall);
    EXPECT_EQ(wall.level, 1);
    EXPECT_EQ(page->plays, 1);
    EXPECT_TRUE(wall.upgradeInventory.IsCellsFull()) << "the cells wait for the animation";
    // A page shown meanwhile with its cells full does not upgrade again.
    wall.upgradeInventory.CheckUnandedUpdate();
    EXPECT_EQ(wall.level, 1);
    // Plays the part of the animation's end: the cells now ask for the finds of the next step,
    // starting with an open Stone cell.
    wall.upgradeInventory.FinishUpgrade();
    EXPECT_EQ(wall.upgradeInventory.cells[0], (UpgradeCell{FindKinds::Stone, false}));
    wall.upgradeInventory.cells[0].isBlocked = true;  // a find placed in the new step
    // A second call with no upgrade waiting must change nothing. Another refill here would clear
    // the flag set above and lose the player's find.
    wall.upgradeInventory.FinishUpgrade();
    EXPECT_TRUE(wall.upgradeInventory.cells[0].isBlocked) << "the refill happens once per upgrade";

    // A page that goes away mid-animation: the next page's own refill ends that upgrade, and the
    // next full step upgrades again.
    wall.SetupUpgradeCells();
    FillStep(wall);
    ASSERT_EQ(wall.level, 2);
    eng::Destroy(page->gameObject());
    // The step lets the destruction take effect, after which upgradeView reads as empty.
    engine->Step();
    ASSERT_FALSE(wall.upgradeView);
    wall.SetupUpgradeCells();
    // The flag must be down before the next full step, so that the step counts as a new upgrade
    // and takes the wall from 2 to 3.
    EXPECT_FALSE(wall.upgradeInventory.isNeedToFinishUpgrade);
    FillStep(wall);
    EXPECT_EQ(wall.level, 3);
}

// Level 0 is the floor for the level itself, but the rest of the downgrade still runs: the Vorlin
// is healed to his maximum and the cells are set up afresh.
TEST_F(BuildingLevels, ADowngradeAtZeroStillHealsAndRefillsDiscardingPlacedFinds) {
    Building& house = B(BuildingTypes::BARRACKS);
    ITroll& warrior = Troll(TrollTypes::WARRIOR);
    warrior.Hurt(warrior.parameters.healthMax - 1, false);
    ASSERT_TRUE(house.upgradeInventory.PlaceFind(0, *Make(FindKinds::Stone)));
    house.Downgrade();
    EXPECT_EQ(house.level, 0);
    EXPECT_EQ(warrior.parameters.level, 0);
    EXPECT_EQ(warrior.parameters.health, warrior.parameters.healthMax) << "healed from 1";
    // The cell asks for Stone again and is open, although a stone was placed in it before the
    // downgrade.
    EXPECT_EQ(house.upgradeInventory.cells[0], (UpgradeCell{FindKinds::Stone, false})) << "the stone is lost";

    // From level 2 one level goes.
    house.SetLevel(2);
    house.Downgrade();
    EXPECT_EQ(house.level, 1);
    EXPECT_EQ(warrior.parameters.level, 1);
    // The step from level 1 is Board, IronBar, IronBar, so an IronBar in cell 1 shows that the
    // cells follow the new level.
    EXPECT_EQ(house.upgradeInventory.cells[1], (UpgradeCell{FindKinds::IronBar, false}));
}

// An upgrade and a downgrade both heal a living Vorlin, so both are tried on a dead one.
TEST_F(BuildingLevels, ADeadVorlinStaysDeadWhenItsHouseChangesLevel) {
    ITroll& scout = Troll(TrollTypes::SCOUT);
    // The damage equals the whole health, which brings it down to 0 and kills the scout.
    scout.Hurt(scout.parameters.health, true);
    ASSERT_TRUE(scout.parameters.isDead);
    FillStep(B(BuildingTypes::SCOUTS));
    EXPECT_EQ(B(BuildingTypes::SCOUTS).level, 1);
    EXPECT_TRUE(scout.parameters.isDead);
    EXPECT_EQ(scout.parameters.health, 0) << "not healed: the saved health would load as a living Vorlin";
    B(BuildingTypes::SCOUTS).Downgrade();
    EXPECT_TRUE(scout.parameters.isDead);
    EXPECT_EQ(scout.parameters.health, 0);
}

TEST_F(BuildingLevels, TheHouseRevivesItsVorlinAtTheCostOfALevel) {
    Building& house = B(BuildingTypes::SCOUTS);
    // Starts at 2 so that the level paid for the revival can be seen: the house and its scout both
    // end at 1.
    house.SetLevel(2);
    ITroll& scout = Troll(TrollTypes::SCOUT);
    scout.Hurt(scout.parameters.health, true);
    house.livingRoom->Resurrect(true);
    EXPECT_FALSE(scout.parameters.isDead);
    EXPECT_EQ(house.level, 1);
    EXPECT_EQ(scout.parameters.level, 1);
}

TEST_F(BuildingLevels, ThreePearlsRaiseTheTreeTheLivesOfAllAndHealThreeVorlins) {
    Building& tree = B(BuildingTypes::TREE);
    // The Tree takes its pearls through the cells of this page and not through upgradeInventory,
    // hence the cast to the Tree's own upgrade type.
    BuildingTreeDescriptionPage& page = static_cast<BuildingUpgradeTree&>(*tree.upgrade).upgradeBlock;
    auto* animation = engine->scene().CreateObject("TreeAnimation")->AddComponent<CountingAnimation>();
    auto* header = engine->scene().CreateObject("TreeHeader")->AddComponent<CountingHeader>();
    page.upgradeAnimation = animation;
    page.info = header;
    // The order matters: the Princess is last, at index 3, and the check below uses i < 3 to pick
    // out the Vorlins who are healed.
    const TrollTypes kinds[] = {TrollTypes::FINDER, TrollTypes::WARRIOR, TrollTypes::SCOUT, TrollTypes::PRINCESS};
    // Houses at their top, so there is room to heal; each Vorlin down to 1.
    for (BuildingTypes h : {BuildingTypes::FINDERS, BuildingTypes::BARRACKS, BuildingTypes::SCOUTS, BuildingTypes::PRINCESS})
        B(h).SetLevel(B(h).upgrade->GetMaxLevel());
    for (TrollTypes k : kinds) Troll(k).Hurt(Troll(k).parameters.health - 1, false);

    EXPECT_FALSE(page.PlaceFind(0, *Make(FindKinds::Rope))) << "only a pearl";
    for (int pearl = 1; pearl <= 3; ++pearl) {
        SCOPED_TRACE(pearl);
        // Taken again for each pearl, since the one before has already moved both the maximum and
        // the health.
        int maxBefore[4], healthBefore[4];
        for (int i = 0; i < 4; ++i) {
            maxBefore[i] = Troll(kinds[i]).parameters.healthMax;
            healthBefore[i] = Troll(kinds[i]).parameters.health;
        }
        // A pearl may go into any free cell; the cells then follow the Tree's level.
        const int cell = pearl == 1 ? 2 : pearl - 1;
        // Pearl 1 goes into cell 2, pearl 2 into cell 1 and pearl 3 into cell 2 again, which is
        // free because the first pearl was shown in cell 0.
        ASSERT_TRUE(page.PlaceFind(cell, *Make(FindKinds::Pearl)));
        EXPECT_EQ(tree.level, pearl);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(page.cells[i].isBlocked, i < pearl) << "cell " << i;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(Troll(kinds[i]).parameters.healthMax, maxBefore[i] + 1) << "every Vorlin's lives grow";
            // The maximum has already grown by 1 when the heal is applied, so the cap is the new
            // maximum. With room enough, the health runs 1, 6, 11, 16.
            const int cured = i < 3 ? std::min(maxBefore[i] + 1, healthBefore[i] + 5) : healthBefore[i];
            EXPECT_EQ(Troll(kinds[i]).parameters.health, cured) << "the Princess is not healed";
        }
        EXPECT_EQ(animation->plays, pearl);
        EXPECT_EQ(header->plays, pearl);
        EXPECT_TRUE(BoxShown());
        EXPECT_EQ(BoxHeader(), LSM::S(LocalStrings::MESSAGE_TreeUpgrade1Level_h)) << "one message at every level";
        EXPECT_EQ(BoxText(), LSM::S(LocalStrings::MESSAGE_TreeUpgrade1Level_d));
        EXPECT_EQ(Box().header->color().WithAlpha(1), Box().colorGood);
    }
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(page.PlaceFind(i, *Make(FindKinds::Pearl))) << "no fourth pearl";
    EXPECT_EQ(tree.level, 3);
    // Here 0 marks a filled cell and 1 a free one, the reverse of isBlocked.
    EXPECT_EQ(tree.upgrade->GetUpgradeState(), (std::vector<int>{0, 0, 0}));
}

TEST_F(BuildingLevels, ALevelScriptSettingTheTreeMarksItsCellsByLevel) {
    Building& tree = B(BuildingTypes::TREE);
    const auto& page = static_cast<BuildingUpgradeTree&>(*tree.upgrade).upgradeBlock;
    // No pearl is placed: the level alone decides the cells, so level 1 fills cell 0 and leaves
    // the other two free.
    tree.SetLevel(1);
    EXPECT_EQ(tree.upgrade->GetUpgradeState(), (std::vector<int>{0, 1, 1}));
    EXPECT_TRUE(page.cells[0].isBlocked);
    // Going back to 0 must free the cell again, not just add marks on the way up.
    tree.SetLevel(0);
    EXPECT_EQ(tree.upgrade->GetUpgradeState(), (std::vector<int>{1, 1, 1}));
}

TEST_F(BuildingLevels, ANewGameSetsEveryBuildingAtZeroButLeavesItsShownFlag) {
    B(BuildingTypes::MARKET).SwitchOn(true);
    B(BuildingTypes::MARKET).SetLevel(2);
    B(BuildingTypes::FARM).SwitchAttention(true);
    V().SetupBuilding(BuildingTypes::MARKET, 0, false);
    V().SetupBuilding(BuildingTypes::FARM, 1, true);
    EXPECT_EQ(B(BuildingTypes::MARKET).level, 0);
    EXPECT_TRUE(B(BuildingTypes::MARKET).isOn) << "only a switch or a load changes it";
    // The cells are set up for level 0 again, so nothing remains of the step that level 2 was
    // asking for.
    EXPECT_EQ(B(BuildingTypes::MARKET).upgradeInventory.cells[0], (UpgradeCell{FindKinds::Board, false}));
    EXPECT_EQ(B(BuildingTypes::FARM).level, 1);
    EXPECT_TRUE(B(BuildingTypes::FARM).isAttention);
    EXPECT_EQ(B(BuildingTypes::FARM).upgradeInventory.cells[0], (UpgradeCell{FindKinds::Rope, false}));
    EXPECT_TRUE(V().IsNews());
}

TEST_F(BuildingLevels, TheFarmsNewsRaisesItsAttentionButSavesOnlyTheFlag) {
    Building& farm = B(BuildingTypes::FARM);
    EXPECT_FALSE(V().IsNews());
    // Sets the flag of the room and leaves the building's own isAttention alone. IsAttention()
    // reports both, while the save carries the building's flag by itself.
    farm.farmRoom->isNews = true;
    EXPECT_TRUE(farm.IsAttention());
    EXPECT_TRUE(V().IsNews());
    EXPECT_FALSE(farm.GetSaveStructure().isAttention);
}
