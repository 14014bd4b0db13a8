// The find menu and the recipe book in the real game, headless.
#include <gtest/gtest.h>

#include <functional>

#include "../support/GameFixture.h"
#include "campaign/LevelManager.h"
#include "engine/canvas.h"
#include "engine/input.h"
#include "frame/ui/Interface.h"
#include "frame/ui/ModalDialog.h"
#include "frame/ui/ScreenManager.h"
#include "items/screens/BookContents.h"
#include "items/screens/BookOfRecipesBookmarks.h"
#include "items/screens/BookOfRecipesDialog.h"
#include "items/screens/BookPage.h"
#include "items/screens/BookScene.h"
#include "items/CellController.h"
#include "items/CellControllerMarket.h"
#include "units/CellControllerTrollInventory.h"
#include "items/CellControllerUpgrade.h"
#include "units/ITroll.h"
#include "units/TrollsManager.h"
#include "items/CellsManager.h"
#include "items/Find.h"
#include "items/screens/FindMenu.h"
#include "items/FindRecipes.h"
#include "items/FindsDictionary.h"
#include "items/FindsManager.h"
#include "items/IRecipeBook.h"
#include "items/screens/ItemScene.h"
#include "localisation/LSM.h"
#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/Sector.h"
#include "map/SectorsStructure.h"
#include "map/WorldManager.h"
#include "village/screens/VillageScreen.h"

namespace {

using K = FindKinds;

// Gives each test its own freshly started game, standing on the village screen with one row ready
// for test cells. Presses go in through the engine's input at screen positions, so a tap reaches a
// cell or a menu item the way a player's finger would, instead of calling its handler.
class BookInGame : public test::GameFixture {
protected:
    ScreenManager* sm = nullptr;
    BookOfRecipesDialog* book = nullptr;
    eng::GameObject* row = nullptr;

    void SetUp() override {
        // The order matters: the base fixture is set up first, then the game is launched and a new
        // game started. The instances below are read only after that, so the test bodies can use
        // sm, book and row at once.
        GameFixture::SetUp();
        Launch();
        StartToNewGame();
        // Level 1's scene dialog and the task after it, as a player would close them.
        FinishSceneDialog();
        sm = ScreenManager::Instance;
        // Several tests expect the message box to stay closed until they cause it to open, so no
        // dialog may be left over from the start of the level.
        sm->interfaceBlock->CloseAllModalDialogs();
        book = sm->bookOfRecipes;
        // The tests that leave the book, or that must not open it, compare the current screen with
        // this one.
        sm->OpenScreen(sm->villageScreen);
        engine->Step();
        // A row of plain cells on the HUD, as the HUD's own cells will be.
        row = eng::ui::Node(sm->interfaceBlock->gameObject(), "TestCells", {0, -250}, {600, 100});
        // First among its siblings, so whatever else the HUD holds comes after the test cells in
        // order.
        row->SetSiblingIndex(0);
    }
    // Makes a plain inventory cell in the row. The name is built from x cut to a whole number, so
    // x = -100 gives "Cell-100"; two cells with the same x would share both name and place.
    CellController* Cell(float x) {
        auto* c = MakeCell<CellController>(row, "Cell" + std::to_string(static_cast<int>(x)), {x, 0}, CellTypes::Inventory);
        c->Initialize();
        // A drag lights the cells the manager knows, so the drag tests need this. It is given the
        // whole row, not just the new cell. Cells made directly with MakeCell in the tests below
        // skip it, and those tests only tap.
        CellsManager::Instance->AddCellsBelow(*row);
        return c;
    }
    ::Find* Put(ICellController* c, K kind) {
        ::Find* f = FindsManager::Instance->CreateFind(kind);
        // Placing goes through the cell, so the cell's own rules run: a bag slot writes the find
        // into the bag and checks whether its owner may use the tool.
        c->PlaceFind(f);
        return f;
    }
    // Sets the two things the book depends on: whether the level has it, and the workshop level
    // that decides which kinds are known. The default of 3 is enough for the kinds opened below;
    // tests about unknown kinds pass 0.
    void SetBook(bool on, int workshop = 3) {
        LevelManager::Instance->SwitchBook(on);
        WorldManager::Instance->village.SetupBuilding(BuildingTypes::WORKSHOP, workshop, false);
    }
    // Presses and lifts at the centre of the object, with a step after each so that the game sees
    // them as two separate events. The centre is worked out once, before the press.
    void Tap(const eng::GameObject* o) {
        eng::Vec2 p = eng::UiScreenRect(*o)->Center();
        engine->input().PressAt(p);
        engine->Step();
        engine->input().Release();
        engine->Step();
    }
    FindMenu* Menu() { return sm->interfaceBlock->findMenu.get(); }
    ModalDialog* Box() { return sm->interfaceBlock->modalDialog.get(); }
};

// The menu belongs to one find at a time, and the cell under it shows that by its state. When the
// menu moves from the stone to the quest find, the first cell must fall back from MENU_OPENED to
// BUSY, and the drop item must go.
TEST_F(BookInGame, ATapOpensTheMenuAndAQuestFindOffersOnlyTheBook) {
    auto* a = Cell(-100);
    auto* b = Cell(100);
    ::Find* stone = Put(a, K::Stone);
    ::Find* quest = Put(b, K::Book);
    // Cleared after both finds are placed, so the single sound counted next can only come from the
    // tap.
    engine->audio().ClearPlayed();
    Tap(stone->gameObject());
    EXPECT_EQ(PlaysOf("CellPutDown"), 1);
    ASSERT_TRUE(Menu()->IsOpenOn(*stone));
    EXPECT_EQ(a->state, CellStates::MENU_OPENED);
    EXPECT_TRUE(Menu()->drop->gameObject()->activeSelf());
    Tap(quest->gameObject());
    EXPECT_TRUE(Menu()->IsOpenOn(*quest)) << "opening on another find moves it";
    EXPECT_EQ(a->state, CellStates::BUSY);
    EXPECT_EQ(b->state, CellStates::MENU_OPENED);
    EXPECT_TRUE(Menu()->openBook->gameObject()->activeSelf());
    EXPECT_FALSE(Menu()->drop->gameObject()->activeSelf());
    // Pressing the find closes its menu first; the tap then opens it again.
    engine->input().PressAt(eng::UiScreenRect(*quest->gameObject())->Center());
    // Only the press has been handled at this point, which makes the short closed moment visible.
    // Tap would run straight through it.
    engine->Step();
    EXPECT_FALSE(Menu()->IsOpen());
    engine->input().Release();
    engine->Step();
    EXPECT_TRUE(Menu()->IsOpenOn(*quest));
}

// A drag that is under way ends when another finger comes down. What follows is treated as a tap
// on the find that was held, even though the pointer has moved to another cell by then.
TEST_F(BookInGame, ASecondFingerCancelsTheDragAndTheLiftOpensTheMenu) {
    auto* a = Cell(-100);
    auto* b = Cell(100);
    ::Find* stone = Put(a, K::Stone);
    auto& in = engine->input();
    in.PressAt(eng::UiScreenRect(*stone->gameObject())->Center());
    engine->Step();
    // Holding the press this long turns it into a drag. The other free cell lighting up as
    // AVAILABLE proves it, and without that the rest of the test would show nothing.
    engine->RunFor(0.3);
    ASSERT_EQ(b->state, CellStates::AVAILABLE);
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.touchId = 3;
    // SDL gives finger positions as fractions of the window from 0 to 1, so 0.9 on both axes is
    // near the bottom right corner, away from the cells.
    e.tfinger.x = e.tfinger.y = 0.9f;
    in.HandleSdlEvent(e);
    engine->Step();
    // The light goes out as soon as the second finger is down, before anything has been released.
    EXPECT_EQ(b->state, CellStates::FREE);
    // If the drag were still alive, lifting here would drop the stone into b. Finding it in a
    // afterwards shows that the drag really ended.
    in.MoveTo(eng::UiScreenRect(*b->gameObject())->Center());
    engine->Step();
    in.Release();
    e.type = SDL_FINGERUP;
    in.HandleSdlEvent(e);
    engine->Step();
    EXPECT_EQ(a->GetFind(), stone);
    EXPECT_TRUE(Menu()->IsOpenOn(*stone));
}

// Setting up the cells again in the middle of a drag must end the drag itself. The checks right
// after the call run without an engine step, so the find has to be back under its cell and the
// other cell unlit by the time the call returns.
TEST_F(BookInGame, ANewGameDuringADragPutsTheFindBackWithNoMenu) {
    auto* a = Cell(-100);
    auto* b = Cell(100);
    ::Find* stone = Put(a, K::Stone);
    engine->input().PressAt(eng::UiScreenRect(*stone->gameObject())->Center());
    engine->Step();
    engine->RunFor(0.3);
    ASSERT_EQ(b->state, CellStates::AVAILABLE);
    CellsManager::Instance->InitializeCells();
    EXPECT_EQ(b->state, CellStates::FREE);
    EXPECT_EQ(stone->gameObject()->parent(), a->gameObject());
    // The finger is still down from before the reset. Its lift must not count as a tap, or a menu
    // would open on the new game.
    engine->input().Release();
    engine->Step();
    EXPECT_EQ(a->GetFind(), stone);
    EXPECT_FALSE(Menu()->IsOpen());
}

// When the level has no book, the menu's book item falls back to the message box with the find's
// name and description, and the village screen stays.
TEST_F(BookInGame, WithoutTheBookTheMenuShowsTheDescription) {
    SetBook(false);
    ::Find* stone = Put(Cell(0), K::Stone);
    Tap(stone->gameObject());
    Tap(Menu()->openBook->gameObject());
    EXPECT_FALSE(Menu()->IsOpen());
    EXPECT_TRUE(Box()->IsActiveDialog());
    EXPECT_EQ(Box()->header->text(), stone->GetStructure().fName());
    EXPECT_EQ(Box()->description->text(), stone->GetStructure().fDescription());
    EXPECT_EQ(sm->currentScreen, static_cast<DialogScreen*>(sm->villageScreen));
}

// Runs the drop question three times: refused, accepted, and accepted after the find has gone
// elsewhere. Accepting acts on the find in the cell it was asked about, so a find that has moved
// is spared.
TEST_F(BookInGame, DropThenCloseKeepsTheFindAndOkThrowsOnlyTheSameFindAway) {
    auto* a = Cell(0);
    ::Find* stone = Put(a, K::Stone);
    Tap(stone->gameObject());
    Tap(Menu()->drop->gameObject());
    ASSERT_TRUE(Box()->IsActiveDialog());
    EXPECT_EQ(Box()->header->text(), LSM::S(LocalStrings::MESSAGE_RemoveFind_h));
    Box()->Close();
    // The box's object can stay active for a while after Close, so the test waits for it, up to a
    // limit, before looking at the cell.
    ASSERT_TRUE(engine->RunUntil([&] { return !Box()->gameObject()->activeSelf(); }, 5));
    EXPECT_EQ(a->GetFind(), stone);
    // BUSY and not MENU_OPENED: refusing leaves the cell as it was before the tap, which lets the
    // next tap open the menu again.
    EXPECT_EQ(a->state, CellStates::BUSY);
    Tap(stone->gameObject());
    ASSERT_TRUE(Menu()->IsOpenOn(*stone));
    Tap(Menu()->drop->gameObject());
    ASSERT_TRUE(Box()->IsActiveDialog());
    Box()->OK();
    ASSERT_TRUE(engine->RunUntil([&] { return !Box()->gameObject()->activeSelf(); }, 5));
    engine->Step();
    EXPECT_TRUE(a->IsFree());
    EXPECT_EQ(a->state, CellStates::FREE);
    // The find moved before OK: nothing is thrown away.
    auto* b = Cell(150);
    ::Find* wood = Put(a, K::Wood);
    Tap(wood->gameObject());
    Tap(Menu()->drop->gameObject());
    // Moves the wood from a to b while the question is still on the screen. The answer then comes
    // for a cell that no longer holds it.
    CellsManager::Instance->FindIsDroppedOnCell(wood, b);
    Box()->OK();
    ASSERT_TRUE(engine->RunUntil([&] { return !Box()->gameObject()->activeSelf(); }, 5));
    engine->Step();
    EXPECT_EQ(b->GetFind(), wood);
}

// A Vorlin's bag as its house dialog will show it.
class WarriorBag : public ICellBagOwner {
public:
    // Open to change so that a test can hand the same bag to another troll without building a new
    // slot.
    TrollTypes kind = TrollTypes::WARRIOR;
    // The troll is looked up on each call, so a new kind counts from the next call on, and adding
    // or removing then goes to that troll's inventory. Empty the slot before changing kind, or the
    // removal would go to the wrong bag.
    ITroll* GetTroll() const override { return TrollsManager::Instance->GetTroll(kind); }
    void AddFind(int index, ::Find* find) override { GetTroll()->inventory.AddFind(index, find); }
    void RemoveFind(int index) override { GetTroll()->inventory.RemoveFind(index); }
    void EatFind(::Find& find) override { GetTroll()->EatFind(find); }
};

// A bag slot has two records of its find, the cell's own and the troll's inventory. Throwing the
// find away must clear both.
TEST_F(BookInGame, ThrowingAwayFromABagSlotEmptiesThatSlotOfTheBag) {
    auto* slot = MakeCell<CellControllerTrollInventory>(row, "Slot", {0, 0}, CellTypes::TrollInventory);
    // The index and the owner have to be set before a find is placed, because the placement is
    // written into the owner's inventory at that index.
    slot->index = 2;
    slot->inventory = row->AddComponent<WarriorBag>();
    slot->Initialize();
    ::Find* stone = Put(slot, K::Stone);
    ITroll& warrior = *TrollsManager::Instance->warrior;
    // Confirms that the placement reached the real bag. Without this the null check at the end
    // could pass on a bag that was never filled.
    ASSERT_EQ(warrior.inventory.GetFind(2), stone);
    Tap(stone->gameObject());
    Tap(Menu()->drop->gameObject());
    Box()->OK();
    ASSERT_TRUE(engine->RunUntil([&] { return !Box()->gameObject()->activeSelf(); }, 5));
    engine->Step();
    EXPECT_EQ(warrior.inventory.GetFind(2), nullptr);
    EXPECT_TRUE(slot->IsFree());
}

// An owner that ignores the news of an added find. The tests here only tap upgrade cells and never
// fill them.
class UpgradeBlock : public ICellUpgradeOwner {
public:
    void FindHasBeenAdded() override {}
};
// Gives the shelf the owner it needs; redrawing the page plays no part in these tests.
class MarketPage : public ICellMarketOwner {
public:
    void UpdateView() override {}
};

// A tap on an empty upgrade cell asks about the find it requires. The answer depends on the book:
// nothing without a requirement, the description box without the book, and the book's page on that
// kind with it.
TEST_F(BookInGame, RequirementTapsOfUpgradeAndMarketCells) {
    auto* up = MakeCell<CellControllerUpgrade>(row, "Upgrade", {-100, 0}, CellTypes::Upgrade);
    up->upgradeBlock = row->AddComponent<UpgradeBlock>();
    up->Initialize();
    Tap(up->gameObject());
    EXPECT_FALSE(Box()->IsActiveDialog()) << "no requirement, no answer";
    up->SetRequirementFind(K::Board);
    SetBook(false);
    Tap(up->gameObject());
    ASSERT_TRUE(Box()->IsActiveDialog());
    const sFind& board = *FindsManager::Instance->dictionary->GetSFind(K::Board);
    EXPECT_EQ(Box()->header->text(), board.fName());
    EXPECT_EQ(Box()->description->text(), board.fDescription());
    Box()->Hide();
    SetBook(true);
    Tap(up->gameObject());
    EXPECT_EQ(sm->currentScreen, static_cast<DialogScreen*>(book));
    EXPECT_EQ(book->page->findKind, K::Board);
    // Leaves the book again, so that the shelf's tap starts from the village screen.
    book->ProcessBackButton();
    engine->Step();

    auto* shelf = MakeCell<CellControllerMarket>(row, "Shelf", {100, 0}, CellTypes::Market);
    shelf->market = row->AddComponent<MarketPage>();
    shelf->Initialize();
    shelf->SetRequirementFind(K::Stone);
    // The book is still switched on here, yet a market shelf answers with a message of its own. A
    // free shelf gives one text and a blocked shelf the other.
    Tap(shelf->gameObject());
    ASSERT_TRUE(Box()->IsActiveDialog());
    EXPECT_EQ(Box()->description->text(), LSM::S(LocalStrings::MESSAGE_MarketNeedWeek_d));
    Box()->Hide();
    shelf->SetState(CellStates::BLOCKED);
    Tap(shelf->gameObject());
    EXPECT_EQ(Box()->description->text(), LSM::S(LocalStrings::MESSAGE_MarketNeedUpgrade_d));
}

// The level has the book but there is no book to open (it was never built, or is gone): both
// the find menu's book item and a requirement tap describe the kind instead.
TEST_F(BookInGame, WithNoBookToOpenTheKindIsDescribedInstead) {
    SetBook(true);
    // The level's flag stays on while the link to the book is emptied, so the two disagree. Both
    // ways of asking must cope with that and fall back to the box.
    RecipeBookLink::Register(nullptr);
    ::Find* stone = Put(Cell(100), K::Stone);
    auto* up = MakeCell<CellControllerUpgrade>(row, "Upgrade", {-100, 0}, CellTypes::Upgrade);
    up->upgradeBlock = row->AddComponent<UpgradeBlock>();
    up->Initialize();
    up->SetRequirementFind(K::Board);
    // One way of asking, and the kind the box must then describe. The calls capture the test's
    // locals by reference, so they are only good inside this test.
    struct Case {
        const char* name;
        std::function<void()> ask;
        K kind;
    };
    const Case cases[] = {
        {"the find menu",
         [&] {
             Tap(stone->gameObject());
             Tap(Menu()->openBook->gameObject());
         },
         K::Stone},
        {"the upgrade cell", [&] { Tap(up->gameObject()); }, K::Board},
    };
    for (const Case& c : cases) {
        c.ask();
        ASSERT_TRUE(Box()->IsActiveDialog()) << c.name;
        const sFind& record = *FindsManager::Instance->dictionary->GetSFind(c.kind);
        EXPECT_EQ(Box()->header->text(), record.fName()) << c.name;
        EXPECT_EQ(Box()->description->text(), record.fDescription()) << c.name;
        EXPECT_EQ(sm->currentScreen, static_cast<DialogScreen*>(sm->villageScreen)) << c.name;
        // Closes the box so that the next case has to open it again and cannot pass on the one
        // left by this case.
        Box()->Hide();
        engine->Step();
    }
}

// Putting a tool into a bag slot checks it against its owner's allowed actions. A forbidden tool
// is still placed, but the slot turns NOT_WORK and a warning is put together from several texts;
// an allowed tool only plays a sound.
TEST_F(BookInGame, TheToolCheckPlaysTheSoundOrJoinsTheWarning) {
    auto* slot = MakeCell<CellControllerTrollInventory>(row, "Slot", {0, 0}, CellTypes::TrollInventory);
    auto* bag = row->AddComponent<WarriorBag>();
    slot->inventory = bag;
    slot->Initialize();
    ITroll& warrior = *bag->GetTroll();
    // The first half rests on the warrior not being able to fish. If the settings change, this
    // stops the test here with a clear reason.
    ASSERT_FALSE(warrior.GetSettings().ContainsAction(ActionTypes::Fish));
    ::Find* rod = Put(slot, K::FishingRod);
    ASSERT_TRUE(Box()->IsActiveDialog());
    EXPECT_EQ(Box()->header->text(), rod->GetStructure().fName());
    EXPECT_EQ(Box()->description->text(), LSM::S(LocalStrings::MESSAGE_ActionNotAllowed_d1) + LSM::S("ACTIONS_Fish_h") +
                                              LSM::S(LocalStrings::MESSAGE_ActionNotAllowed_d2) + warrior.GetName_G());
    EXPECT_EQ(slot->state, CellStates::NOT_WORK);
    Box()->Hide();
    // The rod must go while the bag still belongs to the warrior. After the change of kind on the
    // next line, the removal would be sent to the finder's inventory.
    slot->DestroyFind();
    bag->kind = TrollTypes::FINDER;
    engine->audio().ClearPlayed();
    Put(slot, K::Pickax);
    EXPECT_EQ(PlaysOf("SwitchOnAction"), 1);
    EXPECT_FALSE(Box()->IsActiveDialog());
    EXPECT_EQ(slot->state, CellStates::BUSY);
}

TEST_F(BookInGame, AFindDestroyedWhileItsMenuIsOpenLeavesTheMenuUsable) {
    auto* a = Cell(-100);
    ::Find* stone = Put(a, K::Stone);
    ::Find* wood = Put(Cell(100), K::Wood);
    Tap(stone->gameObject());
    // The find goes by way of its cell, not through the menu, so the menu has to notice by itself
    // that its find is gone.
    a->DestroyFind();
    engine->Step();
    EXPECT_FALSE(Menu()->IsOpen());
    Tap(wood->gameObject());
    EXPECT_TRUE(Menu()->IsOpenOn(*wood));
}

// Opening the book from the menu must set both the page and the bookmark for the find's type, also
// when an earlier find's page was shown before: first Stone under RESOURCE, then SwordSteel under
// WEAPON.
TEST_F(BookInGame, TheMenuOpensTheBookOnTheFindAndReplacesAnEarlierPage) {
    SetBook(true);
    ::Find* stone = Put(Cell(-100), K::Stone);
    ::Find* sword = Put(Cell(100), K::SwordSteel);
    Tap(stone->gameObject());
    Tap(Menu()->openBook->gameObject());
    ASSERT_EQ(sm->currentScreen, static_cast<DialogScreen*>(book));
    EXPECT_TRUE(book->IsPageShown());
    EXPECT_EQ(book->page->findKind, K::Stone);
    // Gives the type of the first bookmark that is on, or NONE when no bookmark is.
    auto on = [&] {
        for (Bookmark* b : book->bookmarks->bookmarks)
            if (b->isOn) return b->findType;
        return FindTypes::NONE;
    };
    EXPECT_EQ(on(), FindTypes::RESOURCE);
    engine->audio().ClearPlayed();
    engine->input().Key("Escape");
    engine->Step();
    EXPECT_EQ(sm->currentScreen, static_cast<DialogScreen*>(sm->villageScreen));
    EXPECT_EQ(PlaysOf("BookClose"), 0) << "the back key is silent";
    Tap(sword->gameObject());
    Tap(Menu()->openBook->gameObject());
    EXPECT_EQ(book->page->findKind, K::SwordSteel);
    EXPECT_EQ(on(), FindTypes::WEAPON);
    book->CloseDialog();
    // Nothing has been cleared since before the back key, so this count covers both ways of
    // leaving the book, and only CloseDialog adds to it.
    EXPECT_EQ(PlaysOf("BookClose"), 1);
    EXPECT_EQ(sm->currentScreen, static_cast<DialogScreen*>(sm->villageScreen));
    // Neither None nor an unknown number changes the page.
    book->OpenPage(K::None);
    book->OpenPage(static_cast<K>(300));
    EXPECT_EQ(book->page->findKind, K::SwordSteel);
}

TEST_F(BookInGame, PagingWrapsBothWaysAndAnEmptyListIsOnePage) {
    BookContentsFinds* list = book->contents->finds;
    BookContentsPageSelector* pages = list->pageSelector;
    const int s = static_cast<int>(list->finds.size());
    ASSERT_EQ(s, kBookEntriesOnPage);
    std::vector<K> kinds;
    // Collects one kind more than a page holds: the size is compared with <=, so a kind is still
    // added when there are already s of them. That gives s + 1, just enough for a second page with
    // a single entry.
    for (const auto& [kind, record] : FindsManager::Instance->dictionary->mapFinds())
        if (kind != K::None && static_cast<int>(kinds.size()) <= s) kinds.push_back(kind);
    // Swaps in a list of the first n kinds and goes back to page 1. n may be at most s + 1, the
    // number collected above.
    auto show = [&](int n) {
        list->findKinds.assign(kinds.begin(), kinds.begin() + n);
        pages->Setup(n, s);
        list->ShowPage(1);
    };
    show(s);
    EXPECT_EQ(pages->pagesCount, 1);
    EXPECT_FALSE(pages->buttonLeft->activeSelf());
    show(s + 1);
    EXPECT_EQ(pages->pagesCount, 2);
    EXPECT_TRUE(pages->buttonRight->activeSelf());
    pages->Left();
    EXPECT_EQ(pages->currentPage, 2) << "left from page 1 wraps to the last";
    // Indexes start at 0, so kinds[s] is the first kind that did not fit on page 1. It takes the
    // first slot of page 2, and the slots after it are switched off.
    EXPECT_EQ(list->finds[0]->find, kinds[static_cast<size_t>(s)]);
    EXPECT_FALSE(list->finds[1]->gameObject()->activeSelf());
    pages->Right();
    EXPECT_EQ(pages->currentPage, 1) << "right from the last wraps to page 1";
    show(0);
    EXPECT_EQ(pages->pagesCount, 1);
    pages->Setup(5, 0);  // no slots at all: still one page
    EXPECT_EQ(pages->pagesCount, 1);
}

// With workshop level 0 the lists may hold only kinds whose minLevel is 0. A kind that no recipe
// makes must still be listed, with level 0 and its own name.
TEST_F(BookInGame, LevelZeroListsOnlyItsKindsAndAKindWithoutRecipeIsReachable) {
    SetBook(true, 0);
    sm->OpenScreen(book);
    for (FindTypes type : {FindTypes::INSTRUMENT, FindTypes::RESOURCE, FindTypes::FOOD}) {
        book->bookmarks->OpenContents(type);
        for (K kind : book->contents->finds->findKinds)
            EXPECT_EQ(FindsManager::Instance->dictionary->GetSFind(kind)->minLevel, 0) << FindKindName(kind);
    }
    book->bookmarks->OpenContents(FindTypes::RESOURCE);
    BookContentsFind* first = book->contents->finds->finds[0];
    // Guards the premise: the first resource has to be one without a recipe, or the two checks
    // below would prove something else.
    ASSERT_FALSE(FindsManager::Instance->recipes->HasRecipe(first->find));
    EXPECT_EQ(first->level, 0);
    EXPECT_EQ(first->text->text(), FindsManager::Instance->dictionary->GetSFind(first->find)->fName());
}

TEST_F(BookInGame, DetailPageBlocksAndNumbers) {
    SetBook(true, 3);
    sm->OpenScreen(book);
    BookPage* page = book->page;
    auto bonus = [&](BookPageFindBonus* b) { return b->text->text(); };
    book->OpenPage(K::Board);  // made by a recipe
    EXPECT_TRUE(page->recipeView->gameObject()->activeSelf());
    EXPECT_FALSE(page->instrument->gameObject()->activeSelf());
    EXPECT_TRUE(page->recipeView->components2->activeSelf());
    EXPECT_EQ(page->recipeView->components[0]->find, K::Wood);
    book->OpenPage(K::Wood);  // gathered with a tool
    EXPECT_FALSE(page->recipeView->gameObject()->activeSelf());
    EXPECT_TRUE(page->instrument->gameObject()->activeSelf());
    EXPECT_EQ(page->instrument->find->find, K::StoneAxe);
    book->OpenPage(K::Stone);  // picked up by hand
    EXPECT_TRUE(page->instrument->noInstrument->activeSelf());
    EXPECT_FALSE(page->instrument->find->gameObject()->activeSelf());
    // A bonus the find does not have is written as "0" in the passive colour; the field is not
    // left empty.
    EXPECT_EQ(bonus(page->bonuses->bonusHealthView), "0");
    EXPECT_EQ(bonus(page->bonuses->bonusPowerView), "0");
    EXPECT_EQ(bonus(page->bonuses->bonusAttackView), "0");
    EXPECT_EQ(bonus(page->bonuses->bonusDefenceView), "0");
    EXPECT_EQ(page->bonuses->bonusHealthView->text->color(), page->bonuses->bonusHealthView->colorPassive);
    book->OpenPage(K::QuartzBomb);
    EXPECT_EQ(bonus(page->bonuses->bonusAttackView), "20") << "attack plus explosion";
    book->OpenPage(K::PotionHealth);
    EXPECT_EQ(bonus(page->bonuses->bonusHealthView), "8");
    EXPECT_EQ(bonus(page->bonuses->bonusPowerView), "5");
    EXPECT_EQ(page->bonuses->bonusPowerView->text->color(), page->bonuses->bonusPowerView->colorActive);
    // The sapphire is used by five recipes: every slot in range, none past it.
    book->OpenPage(K::Sapphire);
    // activeSelf adds 1 for each slot that is shown and 0 for each hidden one, so the sum is the
    // number of visible uses. It is compared with the recipes available at the current level.
    int shown = 0;
    for (BookContentsFind* e : page->baseView->components) shown += e->gameObject()->activeSelf();
    EXPECT_EQ(shown, static_cast<int>(FindsManager::Instance->recipes->GetRecipesForComponent(K::Sapphire, LevelManager::Instance->curLevel->num).size()));
    // Three torches on the map.
    int torches = 0;
    for (Sector* s : MapManager::Instance->sectorsStructure->GetAllSectors()) {
        // Counts the sectors visited: 0, 1 and 2 get a torch, and from 3 on the flag is cleared.
        // Setting it on every sector keeps torches from earlier in the game out of the total.
        s->walkPlace->isTorch = torches < 3;
        ++torches;
    }
    book->OpenPage(K::Torch);
    const std::string& text = page->findView->description->text();
    EXPECT_NE(text.find("\nInstalled: 3/15"), std::string::npos) << text;
    // A kind beyond the workshop: greyed, named Unknown, the level it needs, its short text kept.
    SetBook(true, 0);
    book->OpenPage(K::Board);
    EXPECT_EQ(page->findView->name->text->text(), "Unknown");
    EXPECT_EQ(page->findView->description->text(), "For creating this thing the level 1 workshop is needed.");
    EXPECT_EQ(page->findView->shortDescription->text(), FindsManager::Instance->dictionary->GetSFind(K::Board)->shortDescription());
    EXPECT_LT(page->findView->image->color().r, 0.5f);
}

// Reads the real recipes with a bare engine and no running game. If a new recipe pushes some
// component past kBookUsesSlots, this fails before the book runs out of room.
TEST(BookSlots, TheUsesBlockHasRoomForTheMostUsedComponent) {
    eng::Engine engine;
    auto* m = engine.scene().CreateObject("FindsManager")->AddComponent<FindsManager>();
    m->Initialize();
    // The largest number of recipes sharing one component. The 1000 stands where the game passes
    // its level number, high enough for recipes of late levels to count too.
    size_t most = 0;
    for (const auto& [kind, record] : m->dictionary->mapFinds())
        most = std::max(most, m->recipes->GetRecipesForComponent(kind, 1000).size());
    EXPECT_GE(static_cast<size_t>(kBookUsesSlots), most);
}

}  // namespace
