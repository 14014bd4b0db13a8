// The workshop: the chest's pages by level and their arrows, recipes recognised on the table,
// the timed craft and what leaving the dialog does to it, the book button, the crafted kinds'
// reports, and the saved chest and table.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RoomsGame.h"
#include "campaign/LevelManager.h"
#include "localisation/LSM.h"
#include "save/SaveDamaged.h"
#include "village/screens/BuildingUpgradeBlock.h"
#include "village/screens/VillageScreen.h"

namespace {

using namespace villagetest;
using K = FindKinds;

// Gives each test the workshop with the recipe book on and no box open. The level is left to the
// test, which calls SetLevel before Open.
class WorkshopRoom : public RoomsGame {
protected:
    void SetUp() override {
        RoomsGame::SetUp();
        ScreenManager::Instance->interfaceBlock->CloseAllModalDialogs();
        // Recipes are recognised only while the book is on, so without this call a laid recipe
        // would leave the result at None.
        LevelManager::Instance->SwitchBook(true);
    }
    Building& Workshop() { return B(BuildingTypes::WORKSHOP); }
    void SetLevel(int level) { V().SetupBuilding(BuildingTypes::WORKSHOP, level, false); }
    // Modal dialogs are closed again after the screen opens, so the drags and taps that follow
    // start with no box in front.
    void Open() {
        ScreenManager::Instance->OpenScreen(&WorkshopDialog());
        ScreenManager::Instance->interfaceBlock->CloseAllModalDialogs();
    }
    // Two finds from the HUD onto the table.
    void Lay(K first, K second) {
        // Both finds pass through HUD cell 0, which the first drag empties for the second. Cell 0
        // and the recipe cells in use must therefore be free before the call.
        Give(first, 0);
        Drag(HudCell(0), RecipeCell(0));
        // None as the second kind leaves the first find alone on the table, for recipes of a
        // single find such as wood to cudgel.
        if (second == K::None) return;
        Give(second, 0);
        Drag(HudCell(0), RecipeCell(1));
    }
    bool Lit() { return Table().craftImage->crystalImage->picture() == "UI/Workshop/CrystalOn"; }
    bool Shown(const char* effect) { return Table().gameObject()->Find(effect)->activeSelf(); }
};

TEST_F(WorkshopRoom, EveryOperationChangesTheLedgerExactlyAndSurvivesASave) {
    SetLevel(3);
    Open();
    // The operations run as a chain, each starting from the finds the one before left, so their
    // order matters. The sling crafted in the fifth stays on the table until the downgrade to
    // level 0 takes it. A chest page has six cells, so page * 6 + 5 gives 5, 11 and 17, the last
    // cell of each page.
    const std::vector<RoomOp> ops = {
        {"two woods on the table", [&] { Lay(K::Wood, K::Wood); }, Changes({{"table", K::Wood, 2}})},
        {"a craft: the components out, one board in", [&] { Table().Craft(); engine->RunFor(2.5); },
         Changes({{"table", K::Wood, -2}, {"table", K::Board, 1}})},
        {"a double tap within the animation crafts once",
         [&] { Drag(RecipeCell(0), HudCell(1)); Lay(K::Wood, K::Wood); Table().Craft(); engine->RunFor(0.2); Table().Craft();
               // The taps come at 0, 0.2 and 1.2 s, all before the animation ends at 2.3 s, and
               // only the first counts. The old board went to HUD cell 1, and the two new woods
               // became another board, so the table ends as it began and the ledger shows just one
               // more board in the HUD.
               engine->RunFor(1); Table().Craft(); engine->RunFor(2.5); },
         Changes({{"hud", K::Board, 1}})},
        {"leaving 0.2 s after the tap crafts nothing",
         [&] { Drag(RecipeCell(0), HudCell(2)); Lay(K::Rope, K::Stone); Table().Craft(); engine->RunFor(0.2); WorkshopDialog().CloseToVillage();
               // The result is due at 0.4 s, so closing at 0.2 s comes before it. The further 2.5
               // s outlast the whole animation and would show a result that arrived late. Rope and
               // stone stay on the table for the next operation.
               engine->RunFor(2.5); },
         Changes({{"hud", K::Board, 1}, {"table", K::Board, -1}, {"table", K::Rope, 1}, {"table", K::Stone, 1}})},
        {"leaving 1 s after the tap keeps the crafted find",
         [&] { Open(); Table().Craft(); engine->RunFor(1); WorkshopDialog().CloseToVillage(); engine->RunFor(2); },
         Changes({{"table", K::Rope, -1}, {"table", K::Stone, -1}, {"table", K::Sling, 1}})},
        {"finds into each chest page",
         [&] { Open(); for (int page = 0; page < 3; ++page) { Give(K::Stone, 0); Drag(HudCell(0), ChestCell(page * 6 + 5)); } },
         Changes({{"chest page 1", K::Stone, 1}, {"chest page 2", K::Stone, 1}, {"chest page 3", K::Stone, 1}})},
        {"a downgrade to level 2 loses exactly the third page", [&] { Workshop().Downgrade(); },
         Changes({{"chest page 3", K::Stone, -1}})},
        {"a downgrade to level 1 loses the second", [&] { Workshop().Downgrade(); }, Changes({{"chest page 2", K::Stone, -1}})},
        {"a downgrade to level 0 loses the chest and the table", [&] { Workshop().Downgrade(); },
         Changes({{"chest page 1", K::Stone, -1}, {"table", K::Sling, -1}})},
    };
    // The crystal is read through a function because its state changes from one operation to the
    // next.
    RunOps(ops, [this] { return static_cast<int>(Lit()); });
}

// The kind produced is the one the table gives when the result is placed, not the one it gave at
// the tap. Here the tap is made for a board, and a cudgel comes out.
TEST_F(WorkshopRoom, TheResultFollowsTheTableAlsoWhileTheAnimationRuns) {
    SetLevel(1);
    Open();
    Lay(K::Wood, K::Wood);
    EXPECT_EQ(Table().newFindKind, K::Board);
    EXPECT_TRUE(Lit());
    Table().Craft();
    engine->RunFor(0.2);
    // One wood taken back: the other alone is a recipe of its own.
    Drag(RecipeCell(1), HudCell(0));
    EXPECT_EQ(Table().newFindKind, K::Cudgel);
    // This brings the time since the tap to 0.5 s, just past the 0.4 s at which the result is
    // placed.
    engine->RunFor(0.3);
    // An assertion that stops the test, because the next line reads the find through its pointer.
    ASSERT_TRUE(RecipeCell(0).HasFind());
    EXPECT_EQ(RecipeCell(0).GetFind()->kind, K::Cudgel);
    EXPECT_FALSE(RecipeCell(1).HasFind());
    // The wood taken back during the animation is not used up: only what still lay on the table
    // went into the craft.
    EXPECT_EQ(HudCell(0).GetFind()->kind, K::Wood);
    EXPECT_FALSE(Lit()) << "a result is no recipe by itself";
}

// Walks through one craft by adding up short runs, with checks at 0, 0.25, 0.35, 0.45, 2.15 and
// 2.35 s after the tap. Each pair of checks brackets a step, so a changed run length moves all the
// later checks too.
TEST_F(WorkshopRoom, TheAnimationsStepsComeAtTheirTimes) {
    SetLevel(1);
    Open();
    Lay(K::Wood, K::None);
    Table().Craft();
    // No time has run since the tap, so the spiral and the clock must be switched on by Craft
    // itself.
    EXPECT_TRUE(Shown("Spiral"));
    EXPECT_TRUE(Shown("Clock"));
    EXPECT_FALSE(Shown("Lightning"));
    EXPECT_EQ(Table().craftImage->buttonCraftImage->picture(), "UI/Workshop/ButtonCraftOff");
    engine->RunFor(0.25);
    EXPECT_FALSE(Shown("Lightning"));
    EXPECT_FALSE(Shown("Blast"));
    // The count is compared with zero rather than with an earlier reading, so no other craft may
    // come before this one in the test.
    EXPECT_EQ(PlaysOf("CraftBoom"), 0);
    engine->RunFor(0.1);
    EXPECT_TRUE(Shown("Lightning"));
    EXPECT_TRUE(Shown("Blast"));
    EXPECT_EQ(PlaysOf("CraftBoom"), 1);
    EXPECT_TRUE(Table().isCrafting) << "the result comes at 0.4 s";
    engine->RunFor(0.1);
    EXPECT_FALSE(Table().isCrafting);
    EXPECT_EQ(RecipeCell(0).GetFind()->kind, K::Cudgel);
    EXPECT_TRUE(Table().craftAnimation->isOn);
    // Now 2.15 s after the tap: the result has long been placed, but the animation is still on.
    engine->RunFor(1.7);
    EXPECT_TRUE(Table().craftAnimation->isOn) << "on until 2.3 s";
    // Now 2.35 s, just past the end at 2.3 s, when all four effects must be hidden again.
    engine->RunFor(0.2);
    EXPECT_FALSE(Table().craftAnimation->isOn);
    for (const char* effect : {"Spiral", "Lightning", "Blast", "Clock"}) EXPECT_FALSE(Shown(effect)) << effect;
}

TEST_F(WorkshopRoom, WithoutTheRecipeBookNothingIsRecognisedAndTheBookButtonSaysWhy) {
    SetLevel(3);
    LevelManager::Instance->SwitchBook(false);
    Open();
    Lay(K::Wood, K::Wood);
    EXPECT_EQ(Table().newFindKind, K::None);
    EXPECT_FALSE(Lit());
    EXPECT_EQ(Table().craftImage->buttonCraftImage->picture(), "UI/Workshop/ButtonCraftOff");
    // The ledger is taken with the two woods already on the table, so equality afterwards means
    // that the tap neither used them up nor added a find.
    const Ledger before = Count();
    Table().Craft();
    engine->RunFor(2.5);
    EXPECT_EQ(Count(), before);
    // Earlier steps may have clicked too, so the sound is checked as one more than this reading.
    const int clicks = PlaysOf("ButtonClick");
    WorkshopDialog().OpenBookOfRecipes();
    EXPECT_EQ(PlaysOf("ButtonClick"), clicks + 1);
    ASSERT_TRUE(BoxShown());
    EXPECT_EQ(BoxHeader(), LSM::S(LocalStrings::MESSAGE_BookUnavailable_h));
    EXPECT_EQ(BoxText(), LSM::S(LocalStrings::MESSAGE_BookUnavailable_d));
    EXPECT_EQ(ScreenManager::Instance->currentScreen, &WorkshopDialog());
    // The same button is tried again with the book on. The box from the refusal is closed first,
    // and this time the screen must change.
    ScreenManager::Instance->interfaceBlock->CloseAllModalDialogs();
    LevelManager::Instance->SwitchBook(true);
    WorkshopDialog().OpenBookOfRecipes();
    // The cast changes the pointer's type without adjusting its address, so the comparison holds
    // only while the DialogScreen part lies at the start of the book object.
    EXPECT_EQ(ScreenManager::Instance->currentScreen, reinterpret_cast<DialogScreen*>(ScreenManager::Instance->bookOfRecipes));
}

TEST_F(WorkshopRoom, RecipesAboveTheWorkshopsLevelStayDark) {
    SetLevel(1);
    Open();
    Lay(K::Rope, K::Wood);  // a level 2 recipe
    EXPECT_EQ(Table().newFindKind, K::None);
    SetLevel(2);
    // Has the table work out its result again from the same rope and wood, so the level is all
    // that differs from the check above.
    Table().UpdateState();
    EXPECT_EQ(Table().newFindKind, K::FishingRod);
}

TEST_F(WorkshopRoom, TheArrowsWrapAndThePageStaysBetweenOpenings) {
    SetLevel(1);
    Open();
    auto& tabs = *Chest().tabs;
    auto shown = [&] {
        // Stays -1 when no page is active, which no expected value matches. With several active
        // pages the last one would be returned.
        int page = -1;
        for (size_t i = 0; i < tabs.tabs.size(); ++i)
            if (tabs.tabs[i]->activeSelf()) page = static_cast<int>(i);
        return page;
    };
    EXPECT_EQ(shown(), 0);
    // Going back from page 0 wraps to page 2 although the workshop is at level 1: the arrows pass
    // through all three pages, whatever the level.
    tabs.Prev();
    EXPECT_EQ(shown(), 2);
    EXPECT_EQ(ChestCell(12).state, CellStates::BLOCKED) << "a page above the level shows blocked cells";
    // Two steps forward from page 2 go to 0 and then to 1, so this also covers the wrap in the
    // other direction.
    tabs.Next();
    tabs.Next();
    EXPECT_EQ(shown(), 1);
    WorkshopDialog().CloseToVillage();
    Open();
    EXPECT_EQ(shown(), 1);
    // The label counts from one, so page index 1 reads as 2 of 3.
    EXPECT_EQ(tabs.label->text(), "2/3");
}

// The bow is reported once, after it lies on the table: a save made inside the report already
// holds the bow and none of its components.
TEST_F(WorkshopRoom, CraftingTheSapphireBowReportsOnceWithTheBowAlreadyMade) {
    // The campaign level is set up first, then the book and the dialogs are put in order again, so
    // the test does not lean on what the fixture did before. The workshop's own level is the
    // separate 3 below.
    LevelManager::Instance->SetupLevel(10);
    LevelManager::Instance->SwitchBook(true);
    ScreenManager::Instance->interfaceBlock->CloseAllModalDialogs();
    SetLevel(3);
    Open();
    Lay(K::GoldenNecklaceWithSapphire, K::Bow);
    ASSERT_EQ(Table().newFindKind, K::BowSaphire);
    int reports = 0;
    std::vector<int> savedTable;
    LevelManager::Instance->listener = [&](LevelTargetActions action) {
        if (action != LevelTargetActions::CreateSaphireBow) return;
        ++reports;
        // The state is gathered inside the callback, since a look after the craft could not tell
        // whether the bow was laid before or after the report. Without a report savedTable stays
        // empty and the last check fails as well.
        lGameState inside;
        GatherGameState(inside);
        savedTable = inside.workshopInventory->cellsCraftTable;
    };
    Table().Craft();
    engine->RunFor(2.5);
    // The listener holds references to locals of this test, so it must be removed before they go
    // out of scope.
    LevelManager::Instance->listener = nullptr;
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(savedTable, (std::vector<int>{static_cast<int>(K::BowSaphire), 42}));
}

TEST_F(WorkshopRoom, CraftingAStoneAxeReportsIt) {
    SetLevel(1);
    Open();
    Lay(K::Stone, K::Cudgel);
    // All actions are collected, so other reports may come along, but the axe must be reported
    // exactly once.
    std::vector<LevelTargetActions> heard;
    LevelManager::Instance->listener = [&](LevelTargetActions action) { heard.push_back(action); };
    Table().Craft();
    engine->RunFor(2.5);
    LevelManager::Instance->listener = nullptr;
    EXPECT_EQ(std::count(heard.begin(), heard.end(), LevelTargetActions::StoneAxeCreated), 1);
    EXPECT_EQ(RecipeCell(0).GetFind()->kind, K::StoneAxe);
}

TEST_F(WorkshopRoom, TheDialogOpensOnTheUpgradePageAtLevelZeroAndOnTheCraftPageAbove) {
    for (int level : {0, 1}) {
        SetLevel(level);
        // Read anew in each pass, because the first opening has already added to the count.
        const int sounds = PlaysOf("WorkshopOpen");
        Open();
        EXPECT_EQ(PlaysOf("WorkshopOpen"), sounds + 1);
        EXPECT_EQ(WorkshopDialog().craftPage->gameObject()->activeSelf(), level > 0) << "level " << level;
        EXPECT_EQ(WorkshopDialog().upgradeBlock->gameObject()->activeSelf(), level == 0) << "level " << level;
        WorkshopDialog().CloseToVillage();
    }
}

TEST_F(WorkshopRoom, ASavedRecordTheWorkshopNeverWritesIsDamaged) {
    SetLevel(1);
    const lWorkshopInventory good = *Workshop().workshopRoom->GetSaveStructure();
    const int stone = static_cast<int>(K::Stone);
    // One way to spoil a record: the text names the case when a check fails, and the function
    // changes a good record in place.
    struct Case {
        const char* what;
        std::function<void(lWorkshopInventory&)> spoil;
    };
    // At level 1 only cells 0 to 5 are open. Index 6 is the first cell beyond them and 17 the last
    // of the chest, so both ends of the closed range are tried.
    const Case cases[] = {
        {"a find on the second page at level 1", [=](lWorkshopInventory& r) { r.cellsInventory[6] = stone; }},
        {"a find on the third page at level 1", [=](lWorkshopInventory& r) { r.cellsInventory[17] = stone; }},
        {"an unknown kind in the chest", [](lWorkshopInventory& r) { r.cellsInventory[0] = 300; }},
        {"an unknown kind on the table", [](lWorkshopInventory& r) { r.cellsCraftTable[1] = -1; }},
        {"a short chest", [](lWorkshopInventory& r) { r.cellsInventory.pop_back(); }},
        {"a long chest", [](lWorkshopInventory& r) { r.cellsInventory.push_back(42); }},
        {"an empty chest", [](lWorkshopInventory& r) { r.cellsInventory.clear(); }},
        {"a table of one", [](lWorkshopInventory& r) { r.cellsCraftTable.pop_back(); }},
    };
    for (const Case& c : cases) {
        // Each case spoils a fresh copy, so a refusal can come only from that case's own change.
        lWorkshopInventory spoilt = good;
        c.spoil(spoilt);
        EXPECT_THROW(V().SetupWorkshopInventory(std::make_shared<lWorkshopInventory>(spoilt)), SaveDamaged) << c.what;
    }
    SetLevel(0);
    lWorkshopInventory table = *Workshop().workshopRoom->GetSaveStructure();
    table.cellsCraftTable[0] = stone;
    EXPECT_THROW(V().SetupWorkshopInventory(std::make_shared<lWorkshopInventory>(table)), SaveDamaged) << "the table at level 0";
    SetLevel(2);
    lWorkshopInventory fine = *Workshop().workshopRoom->GetSaveStructure();
    // Cell 11 is the last one of the second page, so at level 2 it is the highest that may hold a
    // find.
    fine.cellsInventory[11] = stone;
    fine.cellsCraftTable = {static_cast<int>(K::Wood), static_cast<int>(K::Wood)};
    EXPECT_NO_THROW(V().SetupWorkshopInventory(std::make_shared<lWorkshopInventory>(fine)));
    EXPECT_EQ(ChestCell(11).GetFind()->kind, K::Stone);
    EXPECT_EQ(Table().newFindKind, K::Board) << "a loaded table lights the crystal again";
}

}  // namespace

namespace {

using namespace villagetest;

// Adds nothing to RoomsGame, so the test itself must switch the book on, set the level and open
// the dialog.
class WorkshopDowngrade : public RoomsGame {};

// Found by the random play: a downgrade to 0 emptied the table but left its result lit, and a
// tap then crafted from nothing.
TEST_F(WorkshopDowngrade, AnEmptiedTableCraftsNothing) {
    LevelManager::Instance->SwitchBook(true);
    V().SetupBuilding(BuildingTypes::WORKSHOP, 1, false);
    ScreenManager::Instance->OpenScreen(&WorkshopDialog());
    ScreenManager::Instance->interfaceBlock->CloseAllModalDialogs();
    Give(FindKinds::Wood, 0);
    Drag(HudCell(0), RecipeCell(0));
    ASSERT_EQ(Table().newFindKind, FindKinds::Cudgel);
    // The level drops while the dialog is open and the wood is still on the table, so the result
    // must be cleared without any drag to set it off.
    V().SetupBuilding(BuildingTypes::WORKSHOP, 0, false);
    EXPECT_EQ(Table().newFindKind, FindKinds::None);
    // Taken after the drop, so that whatever the drop removed is not counted against the tap.
    const Ledger before = Count();
    Table().Craft();
    engine->RunFor(2.5);
    EXPECT_EQ(Count(), before) << Show(Delta(before, Count()));
    // And the page still in sight takes nothing while the workshop is not built.
    Give(FindKinds::Wood, 0);
    Drag(HudCell(0), RecipeCell(0));
    EXPECT_FALSE(RecipeCell(0).HasFind());
}

}  // namespace
