// The village screen, the building dialogs, the upgrade page and the house dialog in the real
// game: what each shows for each state, and the upgrade run through the page's own cells.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "VillageGame.h"
#include "engine/input.h"
#include "engine/screen_rect.h"
#include "engine/ui.h"
#include "engine/ui_builder.h"
#include "frame/ui/InterfaceCells.h"
#include "frame/ui/SmoothlyShowControl.h"
#include "items/CellController.h"
#include "items/CellsManager.h"
#include "items/screens/ItemScene.h"
#include "frame/services/DifficultManager.h"
#include "localisation/LSM.h"
#include "units/CellControllerTrollInventory.h"
#include "items/CellControllerUpgrade.h"
#include "map/MapManager.h"
#include "map/screens/MapScreen.h"
#include "map/SectorsStructure.h"
#include "units/TrollWalker.h"
#include "village/screens/BuildingCitizenInventory.h"
#include "village/screens/BuildingInfo.h"
#include "village/screens/BuildingLiveHouseDialog.h"
#include "village/screens/BuildingParameterView.h"
#include "village/screens/BuildingTreeDialog.h"
#include "village/screens/BuildingUpgradeBlock.h"
#include "village/screens/BuildingUpgradeCinema.h"
#include "campaign/LevelManager.h"
#include "village/screens/BuildingView.h"
#include "village/screens/BuildingWallDialog.h"
#include "village/screens/VillageScreen.h"

namespace {

using villagetest::VillageGame;
using K = FindKinds;

// Two ways of acting on the screens are offered. DropStep calls the cells directly and runs no
// frame, so a test can check the instant after the third find. Tap and DragStepFromTheHud go
// through the engine's input and do run frames, so game time has moved on when they return.
class VillageViews : public VillageGame {
protected:
    ScreenManager& SM() { return *ScreenManager::Instance; }
    // The cast is dereferenced unchecked here and in Page, so both are for a building whose view
    // really has that type; for another the cast gives null.
    BuildingView& View(BuildingTypes t) { return *dynamic_cast<BuildingView*>(B(t).buildingView.get()); }
    BuildingUpgradeBlock& Page(BuildingTypes t) { return *dynamic_cast<BuildingUpgradeBlock*>(B(t).upgradeView.get()); }
    // Drops the find each of the page's free cells asks for, as a drag onto it would.
    int DropStep(BuildingUpgradeBlock& page) {
        int dropped = 0;
        for (CellControllerUpgrade* cell : page.inventory->cells) {
            // A filled cell is blocked and its request is K::None, so it must be passed over
            // before Make is asked for a find of that kind. This is also why a second call during
            // the wait returns 0.
            if (cell->state == CellStates::BLOCKED) continue;
            ::Find* f = Make(cell->requFind);
            // A cell may be unblocked and still refuse, and such a find is neither placed nor
            // counted. The result is therefore the number of finds really taken: 3 for a whole
            // step, 0 when nothing could be given.
            if (!cell->IsAvailable(*f)) continue;
            cell->PlaceFind(f);
            ++dropped;
        }
        return dropped;
    }
    // Passes through the village each time, so the dialog is opened anew even when it was the
    // current screen, and the village is the screen it is opened from. Tests that check what an
    // opening does depend on this.
    void OpenFromVillage(DialogScreen* dialog) {
        SM().OpenScreen(SM().villageScreen);
        SM().OpenScreen(dialog, SM().villageScreen);
    }
    // Returns a copy, a snapshot that later drops do not change. To alter the cells a test must
    // write to upgradeInventory.cells itself.
    std::vector<UpgradeCell> Cells(BuildingTypes t) {
        return {B(t).upgradeInventory.cells.begin(), B(t).upgradeInventory.cells.end()};
    }
    // Level 1's scene dialog read to its end, then the start's own messages (the task among them).
    void ToTheVillageAsANewPlayer() {
        SM().OpenScreen(SM().villageScreen);
        // The village needs some running time before the state is read, as the scene dialog may
        // start with it. Without such a dialog the step is skipped and just the boxes are closed.
        engine->RunFor(0.5);
        if (GameManager::Instance->gameState == GameStates::SceneDialog) FinishSceneDialog();
        CloseBoxes();
    }
    void CloseBoxes() {
        // Boxes can follow one another, so each round gives the next one 1.5 s to appear and the
        // first round without a box ends the loop. Five rounds bound the wait at 7.5 s; a box that
        // appears later than that is left open.
        for (int i = 0; i < 5; ++i) {
            engine->RunFor(1.5);
            if (!BoxShown()) return;
            Box().Close();
        }
    }
    void Tap(const std::string& path) {
        eng::GameObject* o = Find(path);
        // A failed ASSERT in a helper returns from the helper alone. The calling test goes on, so
        // a wrong path shows up first here, with the path in the message, and then again in the
        // checks after the tap.
        ASSERT_NE(o, nullptr) << path;
        auto& in = engine->input();
        in.PressAt(eng::UiScreenRect(*o)->Center());
        // The step between press and release gives the press a frame of its own; the 0.3 s after
        // the release lets the tap's result take place before the caller looks.
        engine->Step();
        in.Release();
        engine->RunFor(0.3);
    }
    // The HUD's own row of find cells given the step's three finds, each dragged onto the page's
    // cell that asks for it; the HUD cells are returned.
    std::vector<ICellController*> DragStepFromTheHud(Building& b, BuildingUpgradeBlock& page) {
        InterfaceCells& hudCells = SM().interfaceBlock->cells;
        std::vector<ICellController*> cells;
        // Slot i of the HUD row gets the find that slot i of the building asks for, so the drags
        // below can pair the cells by index. All three requests are read before the first drop,
        // while the step is still unfilled; the helper needs a fresh step to start from.
        for (size_t i = 0; i < 3; ++i) {
            hudCells.CreateFind(b.upgradeInventory.cells[i].requFind, i);
            cells.push_back(hudCells.cells[i].get());
        }
        auto& in = engine->input();
        // The centre is worked out at each use and not stored, so a cell that has moved since the
        // last drag is still hit.
        auto at = [](eng::Component* c) { return eng::UiScreenRect(*c->gameObject())->Center(); };
        for (int i = 0; i < 3; ++i) {
            in.PressAt(at(cells[i]));
            engine->Step();
            engine->RunFor(0.3);
            // The pointer is moved and a frame run before the release, so the find is over the
            // page's cell when it is let go. The frame after the release lets the drop be handled
            // before the next drag begins.
            in.MoveTo(at(page.inventory->cells[i]));
            engine->Step();
            in.Release();
            engine->Step();
        }
        return cells;
    }
};

}  // namespace

TEST_F(VillageViews, ScoutHouseUpgradeFromItsPageRaisesOneLevelThenAsksForTheNextStep) {
    Building& house = B(BuildingTypes::SCOUTS);
    house.SwitchOn(true);
    // With this flag false the first opening brings up the description box. Tests that are not
    // about the description set it to true beforehand, so that no box stands over the dialog.
    house.isLearnOpened = false;
    auto* dialog = SM().buildingScouts;
    OpenFromVillage(dialog);
    ASSERT_TRUE(BoxShown()) << "the first opening describes the building";
    EXPECT_EQ(BoxHeader(), house.GetName());
    EXPECT_TRUE(house.isLearnOpened);
    Box().Close();
    engine->RunFor(0.5);

    const int level = house.level;
    // A house dialog opens on its citizen page, so the upgrade page has to be asked for before its
    // cells can be used. The wall's dialog needs no such call.
    dialog->ShowUpgrade();
    BuildingUpgradeBlock& page = Page(BuildingTypes::SCOUTS);
    ASSERT_TRUE(page.gameObject()->activeInHierarchy());
    ASSERT_EQ(DropStep(page), 3);
    EXPECT_EQ(house.level, level + 1) << "the level rises at once";
    EXPECT_TRUE(dialog->info->upgradeBlock->level->IsFlipping()) << "the badge turns";
    // {K::None, true} is how a filled slot looks: it asks for nothing and is blocked. All three
    // stay so from the third find until the refill.
    for (const UpgradeCell& c : Cells(BuildingTypes::SCOUTS)) EXPECT_EQ(c, (UpgradeCell{K::None, true}));
    // The same three cells again while they wait: nothing more.
    EXPECT_EQ(DropStep(page), 0);
    // The two runs bracket the refill delay. No frame has passed since the drop, so the first
    // check is at 0.7 s, before 0.75, and the next at 0.8 s, after it. A changed delay needs both
    // numbers changed.
    engine->RunFor(0.7);
    EXPECT_EQ(Cells(BuildingTypes::SCOUTS)[0].requFind, K::None) << "not before 0.75 s";
    engine->RunFor(0.1);
    for (int i = 0; i < 3; ++i) {
        // GetRequirements(n, i) is what slot i asks for while the building stands at level n. A
        // house that went from 0 to 1 must now ask for GetRequirements(1, i), hence level + 1, as
        // level was read before the drop.
        EXPECT_EQ(Cells(BuildingTypes::SCOUTS)[i], (UpgradeCell{house.upgrade->GetRequirements(level + 1, i), false}));
        // The building's own cells and the page's cells are checked separately, since the page
        // could go on showing the old step after the data had moved to the next one.
        EXPECT_EQ(page.inventory->cells[i]->requFind, house.upgrade->GetRequirements(level + 1, i));
        EXPECT_EQ(page.inventory->cells[i]->state, CellStates::FREE);
    }
    EXPECT_EQ(house.level, level + 1) << "three finds, one level";

    dialog->CloseToVillage();
    EXPECT_EQ(SM().currentScreen, static_cast<DialogScreen*>(SM().villageScreen));
    EXPECT_EQ(View(BuildingTypes::SCOUTS).mainImage->picture(), "Buildings/SCOUTS/Level" + std::to_string(level + 1));
    OpenFromVillage(dialog);
    EXPECT_FALSE(BoxShown()) << "a second opening shows no description";
}

TEST_F(VillageViews, ClosingRightAfterTheLastFindRefillsOnceAndAShownFullPageUpgradesOnce) {
    Building& wall = B(BuildingTypes::WALL);
    wall.SwitchOn(true);
    wall.isLearnOpened = true;
    auto* dialog = SM().buildingWall;
    OpenFromVillage(dialog);
    BuildingUpgradeBlock& page = Page(BuildingTypes::WALL);
    ASSERT_EQ(DropStep(page), 3);
    ASSERT_EQ(wall.level, 1);
    // 0.1 s is well inside the 0.75 s wait, so the refill is still due when the dialog closes.
    // Closing has to do it at once, which the checks right after it confirm without running a
    // frame.
    engine->RunFor(0.1);
    dialog->CloseToVillage();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Cells(BuildingTypes::WALL)[i], (UpgradeCell{wall.upgrade->GetRequirements(1, i), false}));
    // Runs far past the moment when the delayed refill would have come. If it still fired after
    // the one done at closing, the level or the cells could change a second time.
    engine->RunFor(2);
    EXPECT_EQ(wall.level, 1);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Cells(BuildingTypes::WALL)[i].isBlocked) << "refilled exactly once";

    // Cells filled while no page showed them: the wall's opening completes that step once,
    // though it runs both of its checks.
    for (int i = 0; i < 3; ++i) wall.upgradeInventory.cells[i] = {K::None, true};
    OpenFromVillage(dialog);
    // No find was dropped here: opening the page found three filled slots and raised the wall from
    // 1 to 2. The next opening must leave it at 2, because the slots no longer count as filled.
    EXPECT_EQ(wall.level, 2);
    dialog->CloseToVillage();
    OpenFromVillage(dialog);
    EXPECT_EQ(wall.level, 2);
}

TEST_F(VillageViews, AtTheTopTheCellsStayBlockedAndASaveMidUpgradeLoadsTheNextStep) {
    Building& wall = B(BuildingTypes::WALL);
    wall.SwitchOn(true);
    wall.isLearnOpened = true;
    // Level 3 is one step below the wall's top, so the three finds below take it to 4, where no
    // further step exists.
    V().SetupBuilding(BuildingTypes::WALL, 3, false);
    OpenFromVillage(SM().buildingWall);
    BuildingUpgradeBlock& page = Page(BuildingTypes::WALL);
    ASSERT_EQ(DropStep(page), 3);
    ASSERT_EQ(wall.level, 4);
    // One second is past the 0.75 s refill delay, so slots that are still blocked show that there
    // was no refill, and not merely that it has yet to come.
    engine->RunFor(1);
    for (const UpgradeCell& c : Cells(BuildingTypes::WALL)) EXPECT_EQ(c, (UpgradeCell{K::None, true}));
    EXPECT_TRUE(page.pages1->activeSelf()) << "one card at the top";
    EXPECT_FALSE(page.pages2->activeSelf());
    EXPECT_EQ(page.upgradeText->text(), LSM::S(LocalStrings::LABEL_Wall_IsMaxLevel));
    EXPECT_EQ(DropStep(page), 0) << "the top takes no finds";
    engine->RunFor(2);
    for (const UpgradeCell& c : Cells(BuildingTypes::WALL)) EXPECT_EQ(c, (UpgradeCell{K::None, true}));

    // Below the top: a record written between the upgrade and the refill restores the next step.
    V().SetupBuilding(BuildingTypes::WALL, 1, false);
    ASSERT_EQ(DropStep(page), 3);
    // Taken with no frame run since the drop, so the record holds level 2 together with three
    // filled slots. Loading it must give the slots of GetRequirements(2, i), or the wall would be
    // left with cells that take nothing.
    const lSavedBuilding saved = wall.GetSaveStructure();
    // Sets the wall back to level 0 before loading, so that a right result can come only from the
    // record and not from what the building still held.
    V().SetupBuilding(BuildingTypes::WALL, 0, false);
    wall.Setup(saved);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Cells(BuildingTypes::WALL)[i], (UpgradeCell{wall.upgrade->GetRequirements(2, i), false}));
}

TEST_F(VillageViews, AGatedHouseShowsOneCardAndItsUpgradeButtonReportsTheGate) {
    // The Finder's house at 2 with the Tree at 0: its third level waits for the Tree.
    Building& house = B(BuildingTypes::FINDERS);
    house.SwitchOn(true);
    house.isLearnOpened = true;
    V().SetupBuilding(BuildingTypes::FINDERS, 2, false);
    V().SetupBuilding(BuildingTypes::TREE, 0, false);
    // Makes sure the gate is really shut. If the requirements changed so that level 3 no longer
    // waited for the Tree, the checks below would be about another state.
    ASSERT_FALSE(house.upgrade->IsAvNextLevel());
    auto* dialog = SM().buildingFinders;
    OpenFromVillage(dialog);
    EXPECT_EQ(dialog->info->upgradeBlock->buttonUpgrade->image()->picture(), "UI/Village/ButtonUpgradeInactive");
    dialog->ShowUpgrade();
    EXPECT_TRUE(BoxShown());
    EXPECT_EQ(BoxHeader(), LSM::S(LocalStrings::MESSAGE_NextBuildingLevelBlocked_h));
    EXPECT_TRUE(dialog->citizen->gameObject()->activeSelf()) << "the page stays";
    BuildingUpgradeBlock& page = Page(BuildingTypes::FINDERS);
    // The gate kept the upgrade page from being shown, so it is refreshed by hand before its card
    // and text are read. activeSelf is enough for that, as it ignores whether the parents are on.
    page.UpdateView();
    EXPECT_TRUE(page.pages1->activeSelf());
    EXPECT_EQ(page.upgradeText->text(), LSM::S(LocalStrings::MESSAGE_NextBuildingLevelBlocked_d));
}

TEST_F(VillageViews, HeaderButtonsFollowPageLevelGateAndSwitches) {
    Building& house = B(BuildingTypes::SCOUTS);
    BuildingInfoUpgradeBlock& block = *SM().buildingScouts->info->upgradeBlock;
    // Reads the part's own switch. The dialog is never opened in this test, so activeInHierarchy
    // would not tell a hidden button from a closed screen.
    auto shown = [](auto* part) { return part->gameObject()->activeSelf(); };
    struct Case {
        const char* name;
        bool upgradePage;
        int level;
        int tree;
        bool avUpgrade;
        bool upgrade, mainPage, maxLabel;
        const char* picture;
    };
    // The gate changes just the picture: Scouts at 2 with the Tree at 0 keep the upgrade button,
    // drawn inactive. At level 4 the main page swaps that button for the label, while the upgrade
    // page shows its way back and no label. A null picture goes with a hidden button and is not
    // checked.
    const Case cases[] = {
        {"main page below the top", false, 1, 0, true, true, false, false, "UI/Village/ButtonUpgrade"},
        {"main page, gated step", false, 2, 0, true, true, false, false, "UI/Village/ButtonUpgradeInactive"},
        {"main page, upgrading not allowed", false, 1, 0, false, false, false, false, "UI/Village/ButtonUpgrade"},
        {"main page at the top", false, 4, 3, true, false, false, true, nullptr},
        {"upgrade page", true, 1, 0, true, false, true, false, nullptr},
        {"upgrade page at the top", true, 4, 3, true, false, true, false, nullptr},
    };
    for (const Case& c : cases) {
        V().SetupBuilding(BuildingTypes::TREE, c.tree, false);
        V().SetupBuilding(BuildingTypes::SCOUTS, c.level, false);
        block.isAvUpgrade = c.avUpgrade;
        if (c.upgradePage) {
            block.ShowUpgradePage();
        } else {
            block.ShowMainPage();
        }
        // Comes after the levels, the switch and the page are set, so the buttons are worked out
        // from the whole row and nothing is left over from the row before.
        block.UpdateView();
        EXPECT_EQ(shown(block.buttonUpgrade), c.upgrade) << c.name;
        EXPECT_EQ(shown(block.buttonMainPage), c.mainPage) << c.name;
        EXPECT_EQ(shown(block.tMaxLevelReached), c.maxLabel) << c.name;
        if (c.picture) {
            EXPECT_EQ(block.buttonUpgrade->image()->picture(), c.picture) << c.name;
        }
        EXPECT_EQ(block.level->level, house.level) << c.name;
    }
    // A frozen header keeps its buttons whatever happens; its badge still follows the level.
    block.ShowMainPage();
    V().SetupBuilding(BuildingTypes::SCOUTS, 1, false);
    block.isAvUpgrade = true;
    block.UpdateView();
    // The header must already be in its level 1, main page state when it is frozen. The two
    // changes that follow would otherwise hide the upgrade button, as the table's last row shows,
    // so its staying on proves the freeze.
    block.isFreezeUpgrade = true;
    block.ShowUpgradePage();
    V().SetupBuilding(BuildingTypes::SCOUTS, 4, false);
    block.UpdateView();
    EXPECT_TRUE(shown(block.buttonUpgrade));
    EXPECT_FALSE(shown(block.tMaxLevelReached));
    EXPECT_EQ(block.level->level, 4);
}

TEST_F(VillageViews, PicturesFollowLevelsAndALevelPastThemShowsTheLast) {
    const std::pair<BuildingTypes, const char*> kinds[] = {
        {BuildingTypes::FINDERS, "FINDERS"}, {BuildingTypes::BARRACKS, "BARRACKS"}, {BuildingTypes::SCOUTS, "SCOUTS"},
        {BuildingTypes::PRINCESS, "PRINCESS"}, {BuildingTypes::TREE, "TREE"}, {BuildingTypes::WORKSHOP, "WORKSHOP"},
        {BuildingTypes::MARKET, "MARKET"}, {BuildingTypes::FARM, "FARM"}, {BuildingTypes::WALL, "WALL"}};
    for (auto [type, folder] : kinds) {
        B(type).SwitchOn(true);
        // The top is asked of each building, so a kind that gains a level is covered without a
        // change here, and the file check then demands a picture for the new level too.
        const int top = B(type).upgrade->GetMaxLevel();
        for (int level = 0; level <= top; ++level) {
            V().SetupBuilding(type, level, false);
            const std::string want = std::string("Buildings/") + folder + "/Level" + std::to_string(level);
            EXPECT_EQ(View(type).mainImage->picture(), want);
            EXPECT_EQ(View(type).GetUpgradeSprite(), want);
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(VORLINS_ASSETS_DIR) / (want + ".svg"))) << want;
        }
        // Levels outside the range are clamped. For a top of 4, level 7 gives the picture of 4,
        // and -1 gives that of 0, so a wrong level never leads to a picture name without a file.
        EXPECT_EQ(View(type).GetSpriteByLevel(top + 3), View(type).GetSpriteByLevel(top)) << folder;
        EXPECT_EQ(View(type).GetSpriteByLevel(-1), View(type).GetSpriteByLevel(0)) << folder;
    }
    BuildingLevelView& badge = *SM().buildingScouts->info->upgradeBlock->level;
    // The badge clamps on its own, apart from the building's picture: 9 is shown with the Level4
    // picture.
    badge.Setup(9);
    EXPECT_EQ(badge.image->picture(), "UI/Village/Level4");
    // A hidden building's figure is off.
    B(BuildingTypes::PRINCESS).SwitchOn(false);
    EXPECT_FALSE(View(BuildingTypes::PRINCESS).gameObject()->activeSelf());
}

TEST_F(VillageViews, DecorationsByLevelRangeAndVorlinAtHome) {
    Building& house = B(BuildingTypes::FINDERS);
    house.SwitchOn(true);
    eng::GameObject* figure = View(BuildingTypes::FINDERS).gameObject();
    eng::GameObject* o = figure->CreateChild("TestDecoration");
    auto* d = o->AddComponent<BuildingAnimation>();
    d->minLevel = 2;
    d->maxLevel = 3;
    auto* controller = dynamic_cast<BuildingAnimationController*>(house.animationController.get());
    ASSERT_NE(controller, nullptr);
    // The decoration was added to a figure that already existed, so the controller is initialized
    // after that, with the range already set, to take the new child in.
    controller->Initialize();
    ITroll& finder = Troll(TrollTypes::FINDER);
    Sector* away = MapManager::Instance->sectorsStructure->GetSector(6, 7);
    Sector* home = MapManager::Instance->sectorsStructure->GetCentralSector();
    struct Case {
        int level;
        bool needsHome, atHome, shown;
    };
    // Both ends of the range 2 to 3 count: 2 and 3 show the decoration, 1 and 4 do not. The last
    // three rows stay at level 2 and vary the rest: being away hides it only when
    // isNeedTrollAtHome is set.
    const Case cases[] = {{0, false, true, false}, {1, false, true, false}, {2, false, true, true}, {3, false, true, true},
                          {4, false, true, false}, {2, true, true, true},   {2, true, false, false}, {2, false, false, true}};
    for (const Case& c : cases) {
        finder.walker->GoToSector(c.atHome ? home : away);
        d->isNeedTrollAtHome = c.needsHome;
        // Comes last, after the place and the flag, so that the check reads a result worked out
        // from all three values of the row.
        V().SetupBuilding(BuildingTypes::FINDERS, c.level, false);
        EXPECT_EQ(o->activeSelf(), c.shown) << "level " << c.level << " needs home " << c.needsHome << " home " << c.atHome;
    }
}

TEST_F(VillageViews, AtHomeFaceAwayAliveAndDead) {
    Building& house = B(BuildingTypes::BARRACKS);
    house.SwitchOn(true);
    house.SwitchTrollAtHomeMarker(true);
    TrollAtHomeView& face = *View(BuildingTypes::BARRACKS).trollAtHomeView;
    ITroll& warrior = Troll(TrollTypes::WARRIOR);
    warrior.walker->GoToSector(MapManager::Instance->sectorsStructure->GetCentralSector());
    house.UpdateView();
    EXPECT_TRUE(face.face->gameObject()->activeSelf());
    EXPECT_EQ(face.face->picture(), "Vorlins/WARRIOR/Face");
    // Only the health is changed; isDead is left alone. The dead face must therefore follow from
    // zero health by itself.
    warrior.parameters.health = 0;
    house.UpdateView();
    EXPECT_EQ(face.face->picture(), "Vorlins/WARRIOR/FaceDead") << "no health is a dead face too";
    // Restores the health so that the next check is about the place alone.
    warrior.parameters.health = warrior.parameters.healthMax;
    warrior.walker->GoToSector(MapManager::Instance->sectorsStructure->GetSector(6, 7));
    house.UpdateView();
    EXPECT_FALSE(face.face->gameObject()->activeSelf()) << "on the map: no face, whatever the switch";
    warrior.walker->GoToSector(MapManager::Instance->sectorsStructure->GetCentralSector());
    house.SwitchTrollAtHomeMarker(false);
    // Read with no UpdateView in between: the switch itself has to refresh the face, even though
    // the Vorlin is at home.
    EXPECT_FALSE(face.face->gameObject()->activeSelf());
}

TEST_F(VillageViews, AttentionBadgeFollowsItsCheckerOnlyWhenAsked) {
    Building& market = B(BuildingTypes::MARKET);
    market.SwitchOn(true);
    AttentionMarkerView& badge = *View(BuildingTypes::MARKET).attentionMarker;
    market.SwitchAttention(true);
    EXPECT_TRUE(badge.gameObject()->activeSelf());
    // Writes the flag directly, past SwitchAttention, so the badge is not told. It goes on showing
    // the old answer until Check is called.
    market.isAttention = false;
    EXPECT_TRUE(badge.gameObject()->activeSelf()) << "the badge never polls";
    badge.Check();
    EXPECT_FALSE(badge.gameObject()->activeSelf());
    market.isAttention = true;
    // The flag is true again at this point, and the badge still goes off: switching the marker off
    // outweighs what its checker would say.
    View(BuildingTypes::MARKET).SwitchAttentionMarker(false);
    EXPECT_FALSE(badge.gameObject()->activeSelf());
}

TEST_F(VillageViews, HousePanelForEachVorlinState) {
    Building& house = B(BuildingTypes::BARRACKS);
    house.SwitchOn(true);
    house.isLearnOpened = true;
    V().SetupBuilding(BuildingTypes::BARRACKS, 1, false);
    ITroll& warrior = Troll(TrollTypes::WARRIOR);
    auto* dialog = SM().buildingWarriors;
    Sector* home = MapManager::Instance->sectorsStructure->GetCentralSector();
    Sector* away = MapManager::Instance->sectorsStructure->GetSector(6, 7);
    DifficultManager& dif = *DifficultManager::Instance;
    struct Case {
        const char* name;
        bool dead, hard, atHome;
        bool bag, panel, resurrect, upgrade;
        CellStates portrait;
    };
    // Bag and panel exclude each other, and being at home gives the bag only to a living Vorlin: a
    // dead one at home gets the panel. Difficulty matters in the dead rows, where Hard adds the
    // resurrect button. Death also takes away the header's upgrade button, while being away does
    // not.
    const Case cases[] = {
        {"dead on Norm", true, false, true, false, true, false, false, CellStates::BLOCKED},
        {"dead on Hard", true, true, true, false, true, true, false, CellStates::BLOCKED},
        {"home", false, false, true, true, false, false, true, CellStates::FREE},
        {"away", false, false, false, false, true, false, true, CellStates::BLOCKED},
    };
    for (const Case& c : cases) {
        // The cast gives both arms of the conditional one type, the pointer to the shared base.
        dif.difLevel = c.hard ? static_cast<const IDifLevel*>(&dif.lHard) : &dif.lNorm;
        // Alive and well while it walks, so its arrival is no death; then its state.
        warrior.parameters.isDead = false;
        warrior.parameters.healthMax = 3;
        warrior.parameters.health = 3;
        warrior.walker->GoToSector(c.atHome ? home : away);
        warrior.parameters.isDead = c.dead;
        if (c.dead) warrior.parameters.health = 0;
        OpenFromVillage(dialog);
        BuildingCitizenBlock& citizen = *dialog->citizen;
        EXPECT_EQ(citizen.inventory->gameObject()->activeSelf(), c.bag) << c.name;
        EXPECT_EQ(citizen.trollIsOut->gameObject()->activeSelf(), c.panel) << c.name;
        EXPECT_EQ(citizen.trollIsOut->buttonResTroll->gameObject()->activeInHierarchy(), c.resurrect) << c.name;
        // The find button is expected just in the away row. In the dead rows the panel is on but
        // has nobody to look for on the map, and in the home row the panel itself is off, which
        // activeInHierarchy takes into account.
        EXPECT_EQ(citizen.trollIsOut->buttonFindTroll->gameObject()->activeInHierarchy(), c.panel && !c.dead) << c.name;
        EXPECT_EQ(dialog->info->upgradeBlock->buttonUpgrade->gameObject()->activeInHierarchy(), c.upgrade) << c.name;
        EXPECT_EQ(citizen.properties->trollCell->state, c.portrait) << c.name;
        EXPECT_EQ(citizen.properties->trollSprite->picture(), c.dead ? "Vorlins/WARRIOR/FaceDead" : "Vorlins/WARRIOR/Face") << c.name;
        if (c.dead) {
            const std::string text = citizen.trollIsOut->textTrollIsDead->text();
            EXPECT_NE(text.find(warrior.GetName_A()), std::string::npos) << c.name;
            // rfind with position 0 can match only at the very start, so this asks whether the
            // text begins with the string for the difficulty. The name is looked for anywhere in
            // the text.
            EXPECT_EQ(text.rfind(LSM::S(c.hard ? LocalStrings::LABEL_VorlinIsDeadHard1 : LocalStrings::LABEL_VorlinIsDead1), 0), 0u)
                << c.name;
        }
        if (c.dead) {
            for (ActionTypes a : citizen.perks->actions) EXPECT_FALSE(citizen.perks->isAv(a)) << c.name;
        }
        // Closing ends each row, so the next one is drawn by a new opening and not by a refresh of
        // a dialog that stayed open.
        dialog->CloseToVillage();
    }
    // The out panel's button: the map, centred on the Vorlin, which is selected.
    dif.difLevel = &dif.lNorm;
    warrior.parameters.isDead = false;
    warrior.parameters.health = 3;
    warrior.walker->GoToSector(away);
    OpenFromVillage(dialog);
    dialog->citizen->trollIsOut->buttonFindTroll->Click();
    EXPECT_EQ(SM().currentScreen, static_cast<DialogScreen*>(SM().mapScreen));
    EXPECT_EQ(SM().mapScreen->GetCurTroll(), &warrior);
}

TEST_F(VillageViews, HardResurrectionFromTheHouseCostsOneLevelOnce) {
    Building& house = B(BuildingTypes::SCOUTS);
    house.SwitchOn(true);
    house.isLearnOpened = true;
    V().SetupBuilding(BuildingTypes::SCOUTS, 2, false);
    DifficultManager::Instance->difLevel = &DifficultManager::Instance->lHard;
    ITroll& scout = Troll(TrollTypes::SCOUT);
    // Sent away while still alive and marked dead afterwards. The later check that it is at the
    // village then shows that the resurrection brought it home.
    scout.walker->GoToSector(MapManager::Instance->sectorsStructure->GetSector(6, 7));
    scout.parameters.isDead = true;
    scout.parameters.health = 0;
    auto* dialog = SM().buildingScouts;
    OpenFromVillage(dialog);
    BuildingLiveHouseTrollIsOut& panel = *dialog->citizen->trollIsOut;
    ASSERT_TRUE(panel.buttonResTroll->gameObject()->activeInHierarchy());
    panel.buttonResTroll->Click();
    EXPECT_FALSE(scout.parameters.isDead);
    // The price is one level of the house, 2 to 1, and the Vorlin's own level follows it down to
    // 1.
    EXPECT_EQ(house.level, 1);
    EXPECT_EQ(scout.parameters.level, 1);
    EXPECT_TRUE(scout.walker->IsAtVillage());
    EXPECT_TRUE(dialog->info->upgradeBlock->level->IsFlipping()) << "the header shows the level going down";
    EXPECT_EQ(dialog->info->upgradeBlock->level->level, 1);
    ASSERT_TRUE(panel.gameObject()->activeSelf()) << "the panel fades rather than vanishing";
    EXPECT_TRUE(panel.smoothlyShowControl->isClose);
    EXPECT_TRUE(dialog->citizen->inventory->gameObject()->activeSelf());
    EXPECT_TRUE(dialog->citizen->inventory->smoothlyShowControl->isOpen) << "the bag fades in";
    // 0.2 s falls within the fade, so the panel and its button still exist for the second click.
    // The handler must see that the Vorlin is alive already; a second charge would take the house
    // from 1 to 0.
    engine->RunFor(0.2);
    panel.buttonResTroll->Click();  // the fading panel is still there
    EXPECT_FALSE(scout.parameters.isDead);
    EXPECT_EQ(house.level, 1) << "a second tap costs nothing";
    // Long enough for both fades to end. Only then is the panel switched off, so checking it
    // earlier would find it still active.
    engine->RunFor(3);
    EXPECT_TRUE(dialog->citizen->inventory->gameObject()->activeSelf()) << "the bag fades in";
    EXPECT_FALSE(panel.gameObject()->activeSelf());
    EXPECT_EQ(dialog->citizen->properties->trollSprite->picture(), "Vorlins/SCOUT/Face");
}

TEST_F(VillageViews, BagPageAndFindsStayAcrossOpenings) {
    Building& house = B(BuildingTypes::FINDERS);
    house.SwitchOn(true);
    house.isLearnOpened = true;
    ITroll& finder = Troll(TrollTypes::FINDER);
    finder.walker->GoToSector(MapManager::Instance->sectorsStructure->GetCentralSector());
    ::Find* rope = Make(K::Rope);
    ::Find* berry = Make(K::Blueberry);
    // Slots 1 and 9 lie on different pages of the bag, so the checks below cover the page in view
    // and the one out of view.
    finder.inventory.AddFind(1, rope);
    finder.inventory.AddFind(9, berry);
    auto* dialog = SM().buildingFinders;
    BuildingCitizenInventory& bag = *dialog->citizen->inventory;
    for (int round = 0; round < 3; ++round) {
        OpenFromVillage(dialog);
        EXPECT_EQ(bag.cells[1]->GetFind(), rope) << round;
        EXPECT_EQ(bag.cells[9]->GetFind(), berry) << "both pages are filled at once";
        // The tab is changed in the first round only. Rounds 1 and 2 then find it at 1 without
        // touching it, which shows that opening does not reset it.
        if (round == 0) bag.tabs->Right();
        EXPECT_EQ(bag.tabs->curTab, 1) << "the page is kept between openings";
        dialog->CloseToVillage();
        // The cells show the very finds the Vorlin's inventory holds, not copies. Closing must
        // clear the cells and leave the inventory as it was, or the next opening would start from
        // stale pointers.
        EXPECT_EQ(bag.cells[1]->GetFind(), nullptr) << "the view lets go of the finds";
        EXPECT_EQ(finder.inventory.GetFind(1), rope);
        EXPECT_EQ(finder.inventory.GetFind(9), berry);
    }
    // Eating food dragged from the Vorlin's own bag: the slot empties and the find goes once.
    OpenFromVillage(dialog);
    // The handle turns false once the find is destroyed, so it can be tested after the meal, when
    // the raw pointer berry must no longer be followed.
    eng::Handle<::Find> alive(berry);
    CellControllerTroll& portrait = *dialog->citizen->properties->trollCell;
    ASSERT_TRUE(portrait.IsAvailable(*berry));
    // Follows the order of a drag: the find leaves its slot first and is then placed on the
    // portrait. The slot in the Vorlin's inventory is emptied through the bag's cell.
    bag.cells[9]->RemoveFind();
    portrait.PlaceFind(berry);
    engine->Step();
    EXPECT_EQ(finder.inventory.GetFind(9), nullptr);
    EXPECT_FALSE(alive) << "the eaten find is gone";
}

TEST(BuildingParameterViewColours, BonusThenEffectThenPassiveThenNormal) {
    // Needs no game around it: the colour depends on the three arguments and the view's own colour
    // fields, so a bare object will do.
    BuildingParameterView v;
    struct Case {
        int value;
        bool bonus, effect;
        eng::Color want;
    };
    // The rows are chosen to fix the precedence. Bonus beats effect at 3 and beats the passive
    // colour at 0; without either, 0 and -1 are passive and 5 is normal.
    const Case cases[] = {{3, true, true, v.colorBonus},   {3, false, true, v.colorEffect}, {0, false, false, v.colorPassive},
                          {-1, false, false, v.colorPassive}, {5, false, false, v.colorNorm},  {0, true, false, v.colorBonus}};
    // The message runs the three values together, so a failure marked 311 is the row with value 3,
    // bonus and effect, and -100 is the row with value -1 and neither.
    for (const Case& c : cases) EXPECT_EQ(v.GetColor(c.value, c.bonus, c.effect), c.want) << c.value << c.bonus << c.effect;
}

// As a player goes: a tap on the Scout's house in the village, its description, the upgrade
// button, the three finds dragged from a row of find cells onto the page, then back.
TEST_F(VillageViews, NewPlayerTapsTheHouseAndDragsTheStepsFindsOntoItsPage) {
    // The level's set-up shows the buildings; a new game has none of them on yet.
    for (BuildingTypes t : Village::kOrder) V().SwitchBuilding(t, true);
    Building& house = B(BuildingTypes::SCOUTS);
    ToTheVillageAsANewPlayer();
    Tap("Canvas/Village/Buildings/SCOUTS/Main");
    ASSERT_EQ(SM().currentScreen, static_cast<DialogScreen*>(SM().buildingScouts));
    ASSERT_TRUE(BoxShown());
    EXPECT_EQ(BoxHeader(), house.GetName());
    // The description has to be gone before the next tap, which is aimed at a button of the dialog
    // beneath it.
    CloseBoxes();
    Tap("Canvas/BuildingScouts/Info/ButtonUpgrade");
    BuildingUpgradeBlock& page = Page(BuildingTypes::SCOUTS);
    ASSERT_TRUE(page.gameObject()->activeInHierarchy());

    const int level = house.level;
    const std::vector<ICellController*> cells = DragStepFromTheHud(house, page);
    EXPECT_EQ(house.level, level + 1) << "the third find raises the house at once";
    for (ICellController* c : cells) EXPECT_FALSE(c->HasFind()) << "each find went into the page";
    // Past the 0.75 s refill delay, so the page's cells already ask for the next step.
    engine->RunFor(0.8);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(page.inventory->cells[i]->requFind, house.upgrade->GetRequirements(level + 1, i));
    Tap("Canvas/BuildingScouts/ButtonClose");
    EXPECT_EQ(SM().currentScreen, static_cast<DialogScreen*>(SM().villageScreen));
    EXPECT_EQ(View(BuildingTypes::SCOUTS).mainImage->picture(), "Buildings/SCOUTS/Level" + std::to_string(level + 1));
    Tap("Canvas/Village/Buildings/SCOUTS/Main");
    EXPECT_FALSE(BoxShown()) << "no second description";
}

// Level 1 keeps the wall hidden; a later level's script shows it, and the player goes in.
TEST_F(VillageViews, NewPlayerOpensTheWallOnceItIsShownAndDragsItsStepOntoItsPage) {
    // Going to the village comes first here, before any building is switched on by hand, so the
    // check below sees the wall as level 1 itself leaves it.
    ToTheVillageAsANewPlayer();
    Building& wall = B(BuildingTypes::WALL);
    EXPECT_FALSE(View(BuildingTypes::WALL).gameObject()->activeSelf()) << "off on level 1";
    V().SwitchBuilding(BuildingTypes::WALL, true);
    // An ASSERT, because the tap below needs the wall's figure on the screen; without it the rest
    // of the test would say nothing.
    ASSERT_TRUE(View(BuildingTypes::WALL).gameObject()->activeSelf());
    Tap("Canvas/Village/Buildings/WALL/Main");
    ASSERT_EQ(SM().currentScreen, static_cast<DialogScreen*>(SM().buildingWall));
    ASSERT_TRUE(BoxShown()) << "the first opening describes the wall";
    EXPECT_EQ(BoxHeader(), wall.GetName());
    BuildingUpgradeBlock& page = Page(BuildingTypes::WALL);
    EXPECT_TRUE(page.gameObject()->activeInHierarchy()) << "the wall opens on its upgrade page";
    CloseBoxes();

    BuildingLevelView& badge = *SM().buildingWall->info->upgradeBlock->level;
    const std::vector<ICellController*> cells = DragStepFromTheHud(wall, page);
    EXPECT_EQ(wall.level, 1) << "the third find raises the wall at once";
    EXPECT_TRUE(badge.IsFlipping());
    for (ICellController* c : cells) EXPECT_FALSE(c->HasFind());
    // The last drag has already run a frame after its release, so the refill's clock may be
    // slightly ahead. 0.7 s leaves 0.05 s of room for that before the 0.75 s mark.
    engine->RunFor(0.7);
    EXPECT_EQ(page.inventory->cells[0]->state, CellStates::BLOCKED) << "not before 0.75 s";
    engine->RunFor(0.1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(page.inventory->cells[i]->requFind, wall.upgrade->GetRequirements(1, i));
        EXPECT_EQ(page.inventory->cells[i]->state, CellStates::FREE);
    }
    Tap("Canvas/BuildingWall/ButtonClose");
    EXPECT_EQ(SM().currentScreen, static_cast<DialogScreen*>(SM().villageScreen));
    EXPECT_EQ(View(BuildingTypes::WALL).mainImage->picture(), "Buildings/WALL/Level1");
    Tap("Canvas/Village/Buildings/WALL/Main");
    EXPECT_EQ(SM().currentScreen, static_cast<DialogScreen*>(SM().buildingWall));
    EXPECT_FALSE(BoxShown()) << "no second description";
    EXPECT_EQ(wall.level, 1);
}

TEST_F(VillageViews, TheShowcaseFromLevelZeroEndsAtItsLevelsAndNeverPassesATop) {
    for (BuildingTypes t : Village::kOrder) V().SetupBuilding(t, 0, false);
    auto run = [&] {
        eng::GameObject* o = SM().villageScreen->gameObject()->CreateChild("Showcase");
        // The object is kept off while the component is added and given its village, and is
        // switched on afterwards, so the showcase does not start without the field it works on.
        o->SetActive(false);
        auto* cinema = o->AddComponent<BuildingUpgradeCinema>();
        cinema->village = &V();
        o->SetActive(true);
        // 17 s has to cover all 40 steps, an average of at most 0.425 s each. A slower or longer
        // showcase needs a longer run here, or the step check fails.
        engine->RunFor(17);
        EXPECT_EQ(cinema->step, 40);
    };
    run();
    using T = BuildingTypes;
    // These are levels reached from 0, which is why every building is set to 0 first. They add up
    // to 23 while the step count ends at 40, so the two numbers are not meant to match.
    const std::pair<T, int> want[] = {{T::FINDERS, 3}, {T::BARRACKS, 3}, {T::SCOUTS, 3}, {T::TREE, 3}, {T::FARM, 3},
                                      {T::WORKSHOP, 3}, {T::WALL, 2},   {T::MARKET, 2}, {T::PRINCESS, 1}};
    for (auto [type, level] : want) EXPECT_EQ(B(type).level, level) << static_cast<int>(type);
    EXPECT_TRUE(LevelManager::Instance->curLevel->isDialogShowed);
    // Once more from there: every building stops at its top.
    run();
    // The second run starts where the first ended. Scouts at 3 would reach 6 with another three
    // levels, past their top of 4, so this fails unless the showcase stops at each top.
    for (BuildingTypes t : Village::kOrder) EXPECT_LE(B(t).level, B(t).upgrade->GetMaxLevel());
}
