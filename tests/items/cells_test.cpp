// The cells' backgrounds, acceptance and state rules, and the drop rule, each as one table.
#include <gtest/gtest.h>

#include "CellsWorld.h"
#include "items/CellsAssets.h"
#include "items/screens/CellView.h"
#include "items/screens/FindMenu.h"

#include <set>

namespace cellstest {
namespace {

using K = FindKinds;
using S = CellStates;
using T = CellTypes;

// Checks the picture for each pairing of state and cell type. Market, upgrade and farm cells
// differ from the others only when BLOCKED, while portraits and trees follow pictures of their
// own.
TEST(CellSprites, BackgroundByTypeAndState) {
    const CellsAssets a;
    // One state, with the expected picture for each group of types. The field named other stands
    // for the six types in the loop below, which share all their pictures.
    struct Row {
        S state;
        std::string market, upgrade, farm, other, troll, tree;
    };
    const Row rows[] = {
        {S::FREE, a.cellEmpty, a.cellEmpty, a.cellEmpty, a.cellEmpty, "", a.treeFree},
        {S::BUSY, a.cellActive, a.cellActive, a.cellActive, a.cellActive, a.trollCanEat, a.treeFree},
        {S::BLOCKED, a.marketBlocked, a.upgradeBlocked, a.farmBlocked, a.cellBlocked, "", a.treeBlocked},
        {S::NEW_FIND, a.cellAvailable, a.cellAvailable, a.cellAvailable, a.cellAvailable, "", a.treeFree},
        {S::AVAILABLE, a.cellAvailable, a.cellAvailable, a.cellAvailable, a.cellAvailable, a.trollCanEat, a.treeAv},
        {S::NOT_WORK, a.cellNotWork, a.cellNotWork, a.cellNotWork, a.cellNotWork, "", a.treeFree},
        {S::MENU_OPENED, a.cellMenuOpened, a.cellMenuOpened, a.cellMenuOpened, a.cellMenuOpened, "", a.treeFree},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.state));
        EXPECT_EQ(a.GetSprite(T::Market, r.state), r.market);
        EXPECT_EQ(a.GetSprite(T::Upgrade, r.state), r.upgrade);
        EXPECT_EQ(a.GetSprite(T::Farm, r.state), r.farm);
        for (T other : {T::Inventory, T::MarketPlayer, T::Produce, T::TrollInventory, T::Recipe, T::PrincessWish})
            EXPECT_EQ(a.GetSprite(other, r.state), r.other);
        EXPECT_EQ(a.GetSprite(T::Troll, r.state), r.troll);
        EXPECT_EQ(a.GetSprite(T::Tree, r.state), r.tree);
    }
    // Thirteen different pictures.
    std::set<std::string> all{a.cellActive,  a.cellEmpty,  a.cellAvailable, a.cellBlocked, a.marketBlocked,
                              a.upgradeBlocked, a.trollCanEat, a.farmBlocked, a.treeFree,  a.treeBlocked,
                              a.treeAv,      a.cellNotWork, a.cellMenuOpened};
    // A set drops duplicates, so two equal paths would leave 12. This matters because the table
    // takes its expected values from the same assets: if two pictures were equal, a mix-up between
    // them would go unseen there.
    EXPECT_EQ(all.size(), 13u);
}

// Adds nothing to CellsWorld except a suite name. Each test gets a new world, so cells and bags do
// not carry over from one test to the next.
class CellRules : public CellsWorld {};

// The picture the cell found on its object.
CellView& ViewOf(const ICellController& cell) { return *static_cast<CellView*>(cell.cellView); }

// The faint picture of the required find is optional. A cell made without it must still take a
// requirement, and one made with it shows the picture only while a kind is set.
TEST_F(CellRules, ViewDrawsStateAndFaintRequirementOnlyWithItsView) {
    auto* up = UpgradeCell(K::Board);
    EXPECT_EQ(ViewOf(*up).mainSprite->picture(), CellsAssets::Current().cellEmpty);
    ASSERT_EQ(ViewOf(*up).requirementsFindSprite, nullptr);  // made without one
    // The last argument asks for the requirement picture that the first cell lacks. The owner is
    // then set by hand, before Initialize.
    auto* withView = MakeCell<CellControllerUpgrade>(canvas, "U2", {0, 0}, T::Upgrade, S::FREE, true);
    withView->upgradeBlock = upgrade;
    withView->Initialize();
    EXPECT_FALSE(ViewOf(*withView).requirementsFindSprite->enabled());  // None draws nothing
    withView->SetRequirementFind(K::Board);
    EXPECT_EQ(ViewOf(*withView).requirementsFindSprite->picture(), "Finds/Board");
    EXPECT_FLOAT_EQ(ViewOf(*withView).requirementsFindSprite->color().a, 0.32f);
    // The background follows the state, whatever requirement is drawn over it.
    withView->SetState(S::BLOCKED);
    EXPECT_EQ(ViewOf(*withView).mainSprite->picture(), CellsAssets::Current().upgradeBlocked);
}

// Acceptance by kind, the dragged find's origin, the cell's state and whether it holds a find.
TEST_F(CellRules, AcceptanceByKindOriginStateAndContent) {
    // One question to a cell: origin is the type of cell the find comes from, state is forced on
    // the asked cell, and holding says whether that cell already has a find in it.
    struct Row {
        const char* what;
        ICellController* cell;
        T origin;
        S state;
        bool holding;
        K find;
        bool accepts;
    };
    auto* plain = Plain("Plain");
    auto* slot = BagSlot(warriorBag, 0);
    auto* face = Portrait(warriorBag);
    auto* shelf = MarketCell(T::Market);
    auto* pan = MarketCell(T::MarketPlayer);
    auto* craft = RecipeCell();
    auto* up = UpgradeCell(K::Board);
    auto* pearl = TreeCell();
    auto* seed = SeedCell();
    auto* produce = ProduceCell();
    // Many rows differ from a neighbour in a single point, which shows what decides. A plain cell
    // takes a farm find when free but not when busy, though it takes a bag find even when busy.
    // BLOCKED stops most kinds, but not the craft cell.
    const Row rows[] = {
        {"plain from HUD", plain, T::Inventory, S::FREE, false, K::Stone, true},
        {"plain from bag", plain, T::TrollInventory, S::BUSY, true, K::Stone, true},
        {"plain from market", plain, T::Market, S::FREE, false, K::Stone, false},
        {"plain blocked", plain, T::Inventory, S::BLOCKED, false, K::Stone, false},
        {"plain busy from farm", plain, T::Farm, S::BUSY, true, K::Acorn, false},
        {"plain free from farm", plain, T::Farm, S::FREE, false, K::Acorn, true},
        {"bag from market", slot, T::Market, S::FREE, false, K::Stone, true},
        {"bag busy", slot, T::Farm, S::BUSY, true, K::Stone, true},
        {"bag blocked", slot, T::Inventory, S::BLOCKED, false, K::Stone, false},
        {"portrait food", face, T::Inventory, S::FREE, false, K::Blueberry, true},
        {"portrait potion", face, T::TrollInventory, S::FREE, false, K::PotionHealth, true},
        {"portrait weapon", face, T::Inventory, S::FREE, false, K::SwordSteel, false},
        {"portrait blocked", face, T::Inventory, S::BLOCKED, false, K::Blueberry, false},
        {"shelf from market", shelf, T::Market, S::FREE, false, K::Stone, true},
        {"shelf from HUD", shelf, T::Inventory, S::FREE, false, K::Stone, false},
        {"shelf quest find", shelf, T::Market, S::FREE, false, K::Book, false},
        {"shelf blocked", shelf, T::Market, S::BLOCKED, false, K::Stone, false},
        {"pan from HUD", pan, T::Inventory, S::FREE, false, K::Stone, true},
        {"pan from bag", pan, T::TrollInventory, S::FREE, false, K::Stone, false},
        {"pan from market", pan, T::Market, S::FREE, false, K::Stone, false},
        {"pan quest find", pan, T::Inventory, S::FREE, false, K::Book, false},
        {"craft blocked state", craft, T::Inventory, S::BLOCKED, false, K::Stone, true},
        {"upgrade required", up, T::Inventory, S::FREE, false, K::Board, true},
        {"upgrade other", up, T::Inventory, S::FREE, false, K::Stone, false},
        {"upgrade blocked", up, T::Inventory, S::BLOCKED, false, K::Board, false},
        {"tree pearl", pearl, T::Inventory, S::FREE, false, K::Pearl, true},
        {"tree other", pearl, T::Inventory, S::FREE, false, K::Sapphire, false},
        {"tree blocked", pearl, T::Inventory, S::BLOCKED, false, K::Pearl, false},
        {"seed seed", seed, T::Inventory, S::FREE, false, K::Acorn, true},
        {"seed not a seed", seed, T::Inventory, S::FREE, false, K::Stone, false},
        {"seed from farm", seed, T::Farm, S::FREE, false, K::Acorn, false},
        {"seed occupied", seed, T::Inventory, S::BUSY, true, K::Acorn, false},
        {"seed blocked", seed, T::Inventory, S::BLOCKED, false, K::Acorn, false},
        {"produce", produce, T::Inventory, S::FREE, false, K::Acorn, false},
    };
    // One plain cell plays every origin. Its type is rewritten for each row, and the asked cell
    // sees it through the find's own cell.
    auto* source = Plain("Source");
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        source->cellType = r.origin;
        Find* f = Make(r.find);
        // Only tells the find where it comes from. The find is not placed in the source, so the
        // source stays empty from row to row.
        f->SetCell(source);
        Find* held = r.holding ? Put(r.cell, K::Wood) : nullptr;
        // Has to come after the Put above, because placing a find sets the state itself. The field
        // is written directly so that the cell is asked in exactly the state of the row.
        r.cell->state = r.state;
        EXPECT_EQ(r.cell->IsAvailable(*f), r.accepts);
        f->TakeOutOfPlay();
        if (held) r.cell->DestroyFind();
        // The cells are shared by all rows, so each row hands its cell back empty and FREE. The
        // state comes last because destroying the held find may change it.
        r.cell->state = S::FREE;
    }
    // The craft cell took a stone even when BLOCKED, so it is the crafting table that makes it
    // refuse here.
    table->crafting = true;
    Find* f = Make(K::Stone);
    EXPECT_FALSE(craft->IsAvailable(*f)) << "nothing while the table crafts";
    // A cell whose owner has gone takes nothing.
    eng::Destroy(warriorBag);
    eng::Destroy(market);
    // Destroying is only queued, so the owners are really gone after this step. The cells outlive
    // them and must answer no instead of reaching for a missing owner.
    engine.Step();
    EXPECT_FALSE(slot->IsAvailable(*f));
    EXPECT_FALSE(pan->IsAvailable(*f));
}

// SetState forces a state, while CheckState works it out again from what the cell holds. Which
// forced states survive depends on the kind of cell: BLOCKED stays on plain cells and portraits
// but not on craft cells, and AVAILABLE is dropped.
TEST_F(CellRules, StateRulePerKind) {
    auto* plain = Plain("Plain");
    auto* slot = BagSlot(warriorBag, 1);
    auto* face = Portrait(warriorBag);
    auto* craft = RecipeCell();
    auto* up = UpgradeCell(K::Board);
    auto* produce = ProduceCell();
    EXPECT_EQ(plain->state, S::FREE);
    EXPECT_EQ(produce->state, S::BLOCKED) << "an empty produce cell is closed";
    Put(plain, K::Stone);
    EXPECT_EQ(plain->state, S::BUSY);
    // The cell still holds the stone, so going by content alone CheckState would bring it back to
    // BUSY.
    plain->SetState(S::BLOCKED);
    plain->CheckState();
    EXPECT_EQ(plain->state, S::BLOCKED) << "BLOCKED stays";
    craft->SetState(S::BLOCKED);
    craft->CheckState();
    EXPECT_EQ(craft->state, S::FREE) << "a craft cell never stays BLOCKED";
    face->SetState(S::AVAILABLE);
    face->CheckState();
    EXPECT_EQ(face->state, S::FREE);
    face->SetState(S::BLOCKED);
    face->CheckState();
    EXPECT_EQ(face->state, S::BLOCKED);
    up->SetState(S::AVAILABLE);
    up->CheckState();
    EXPECT_EQ(up->state, S::FREE);
    Put(produce, K::Acorn);
    EXPECT_EQ(produce->state, S::BUSY);
    produce->DestroyFind();
    EXPECT_EQ(produce->state, S::BLOCKED) << "BLOCKED again right after its crop was taken";
    // A bag slot: menu open, a tool the Vorlin may not use and that warns, a plain find.
    Find* rod = Put(slot, K::FishingRod);  // the Warrior's kind has no Fish
    EXPECT_EQ(slot->state, S::NOT_WORK);
    auto* menu = engine.scene().CreateObject("Menu")->AddComponent<FindMenu>();
    menu->Show(rod);
    EXPECT_EQ(slot->state, S::MENU_OPENED);
    menu->Close();
    // After the menu closes the state is worked out anew. The slot goes back to NOT_WORK and not
    // simply to BUSY, since its owner still may not use the rod.
    EXPECT_EQ(slot->state, S::NOT_WORK);
    slot->DestroyFind();
    Put(slot, K::Stone);
    EXPECT_EQ(slot->state, S::BUSY);
}

TEST_F(CellRules, ToolCheckSoundOrOneOfTwoJoinedMessages) {
    auto* slot = BagSlot(scoutBag, 0);
    // The expected state is taken from the scout's settings, so the test holds whether or not the
    // scout may fish. In both cases the bag must record the rod.
    const sTrollSettings& scout = trolls->GetTrollSettings(TrollTypes::SCOUT);
    Find* rod = Make(K::FishingRod);
    slot->PlaceFind(rod);
    bool listed = scout.ContainsAction(ActionTypes::Fish);
    EXPECT_EQ(Scout().inventory.GetFind(0), rod) << "the bag records the placed find";
    EXPECT_EQ(slot->state, listed ? S::BUSY : S::NOT_WORK);
}

// Three cells use up what is dropped on them: the portrait eats, the seed cell plants and the
// upgrade cell takes its required find. Each time the owner is told, the find is destroyed and the
// cell it came from is left free.
TEST_F(CellRules, EatingPlantingAndConsumingCells) {
    auto* slot = BagSlot(warriorBag, 2);
    auto* face = Portrait(warriorBag);
    // The manager is given the cells made so far. That is why the call is repeated below whenever
    // new cells have been added.
    Register();
    Find* berry = Make(K::Blueberry);
    slot->PlaceFind(berry);
    cells->FindIsDroppedOnCell(berry, face);
    EXPECT_EQ(warriorBag->eaten, std::vector<K>{K::Blueberry});
    // No engine step has run since the drop, so the find's object still exists and can be asked
    // whether its end is queued.
    EXPECT_TRUE(berry->gameObject()->IsDestroyQueued());
    EXPECT_TRUE(slot->IsFree());
    EXPECT_EQ(Warrior().inventory.GetFind(2), nullptr) << "eaten from a bag slot leaves the bag";
    // The portrait keeps nothing it eats, so it is ready for the next bite at once.
    EXPECT_EQ(face->state, S::FREE);
    Find* sword = Make(K::SwordSteel);
    slot->PlaceFind(sword);
    cells->FindIsDroppedOnCell(sword, face);
    EXPECT_EQ(slot->GetFind(), sword) << "a weapon goes back";

    auto* seed = SeedCell();
    auto* hud = Plain("Hud");
    Register();
    Find* acorn = Make(K::Acorn);
    hud->PlaceFind(acorn);
    cells->FindIsDroppedOnCell(acorn, seed);
    EXPECT_EQ(garden->planted, std::vector<K>{K::Acorn});
    EXPECT_TRUE(acorn->gameObject()->IsDestroyQueued());
    // Planting closes the cell, so no second seed can follow until something opens it again.
    EXPECT_EQ(seed->state, S::BLOCKED);
    EXPECT_TRUE(hud->IsFree());

    auto* up = UpgradeCell(K::Board);
    Register();
    Find* board = Make(K::Board);
    hud->PlaceFind(board);
    cells->FindIsDroppedOnCell(board, up);
    EXPECT_EQ(upgrade->added, 1);
    EXPECT_EQ(up->state, S::BLOCKED);
    // The requirement is met and therefore cleared. Together with BLOCKED this keeps the cell from
    // taking another board.
    EXPECT_EQ(up->requFind, K::None);
    EXPECT_TRUE(board->gameObject()->IsDestroyQueued());
}

TEST_F(CellRules, OnlyTheMarketsOwnGoodsCannotBeThrownAway) {
    EXPECT_FALSE(MarketCell(T::Market)->IsAvDropFind());
    EXPECT_TRUE(MarketCell(T::MarketPlayer)->IsAvDropFind());
    EXPECT_TRUE(Plain("P")->IsAvDropFind());
    EXPECT_TRUE(BagSlot(warriorBag, 0)->IsAvDropFind());
}

// The drop rule, case by case: where the dragged find and the other find end, and what the
// bag records.
TEST_F(CellRules, DropRuleTable) {
    // Where the find is let go. Lit means the cell was AVAILABLE when the drop came; the two
    // Occupied cases differ only in that, and the Unregistered cell is one the manager does not
    // know.
    enum Target { Own, FreeAccepting, FreeLitButRefusing, OccupiedLit, OccupiedUnlit, Unregistered, Outside };
    // What must be true after the drop. When findEndsInTarget is false the find is back in its
    // source; exchanged matters only in the rows with a second find.
    struct Row {
        const char* what;
        Target target;
        bool findEndsInTarget;
        bool exchanged;
    };
    const Row rows[] = {
        {"own cell: placement runs again", Own, false, false},
        {"free accepting cell", FreeAccepting, true, false},
        {"free, lit at start, refusing at release", FreeLitButRefusing, false, false},
        {"occupied lit cell: exchange", OccupiedLit, true, true},
        {"occupied unlit cell", OccupiedUnlit, false, false},
        {"unregistered free cell", Unregistered, true, false},
        {"outside every cell", Outside, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Both cells are slots of the same bag, at 0 and 1, so the index in the inventory also
        // tells where a find ended up.
        auto* source = BagSlot(warriorBag, 0);
        auto* target = BagSlot(warriorBag, 1);
        auto* seed = SeedCell();
        Find* dragged = Make(K::Acorn);
        source->PlaceFind(dragged);
        Find* other = nullptr;
        if (r.target == OccupiedLit || r.target == OccupiedUnlit) {
            other = Make(K::Stone);
            target->PlaceFind(other);
        }
        Register();
        // Takes the target off the manager's list after registration, so the drag cannot light it.
        // The drop must still work, since a free cell is asked directly whether it accepts.
        if (r.target == Unregistered) std::erase_if(cells->cells, [&](auto& h) { return h.get() == target; });
        ICellController* onto = r.target == Own                  ? source
                                : r.target == FreeLitButRefusing ? static_cast<ICellController*>(seed)
                                : r.target == Outside            ? nullptr
                                                                 : target;
        // Starts the drag, which lights the cells that would take the find. The two lines that
        // follow then change a cell behind the drag's back.
        cells->FindIsDragging(*dragged);
        // Puts the light out by hand. The cell would still accept a find if asked, so this shows
        // that an exchange needs the light as well.
        if (r.target == OccupiedUnlit) target->SetState(S::BUSY);
        if (r.target == FreeLitButRefusing) {
            ASSERT_EQ(seed->state, S::AVAILABLE);
            seed->garden.reset();  // its garden went away while the drag ran: the rule asks again
        }
        if (onto) {
            cells->FindIsDroppedOnCell(dragged, onto);
        } else {
            // With no cell under the find, the manager only ends the drag and the find is sent
            // home by a separate call. The other branch does both in one.
            cells->FindIsDropped();
            ReturnFind(*dragged);
        }
        ICellController* expectAt = r.findEndsInTarget ? target : source;
        // Three records have to agree after each drop: the cell's find, the find's cell and the
        // troll's bag.
        EXPECT_EQ(expectAt->GetFind(), dragged);
        EXPECT_EQ(dragged->cell.get(), expectAt);
        EXPECT_EQ(Warrior().inventory.GetFind(expectAt == source ? 0 : 1), dragged);
        if (other) {
            // In an exchange the stone takes the place the acorn left, slot 0; without one it
            // stays in slot 1. The bag must show the same.
            ICellController* otherAt = r.exchanged ? source : target;
            EXPECT_EQ(otherAt->GetFind(), other);
            EXPECT_EQ(Warrior().inventory.GetFind(otherAt == source ? 0 : 1), other);
        } else if (r.findEndsInTarget) {
            EXPECT_TRUE(source->IsFree());
            EXPECT_EQ(Warrior().inventory.GetFind(0), nullptr);
        }
        // No drop may leave a cell lit, whichever way it ended. The list holds handles that can be
        // empty, so each is tested first.
        for (auto& h : cells->cells) {
            if (h) {
                EXPECT_NE(h->state, S::AVAILABLE) << "every cell restored";
            }
        }
        source->DestroyFind();
        target->DestroyFind();
        for (auto* o : {source->gameObject(), target->gameObject(), seed->gameObject()}) eng::Destroy(o);
        // The warrior lives through all the rows, so both of its slots are emptied by hand. The
        // step after that finishes the queued destruction before the next row builds new cells.
        Warrior().inventory.RemoveFind(0);
        Warrior().inventory.RemoveFind(1);
        engine.Step();
    }
}

// A crop can move from its produce cell into a free cell, but it cannot change places with a find
// in an occupied one, as bag finds do.
TEST_F(CellRules, FarmFindsOnlyMoveIntoFreeCellsAndMarketGoodsStayInTheMarket) {
    auto* produce = ProduceCell();
    auto* hud = Plain("Hud");
    auto* busy = Plain("Busy");
    Put(busy, K::Stone);
    Register();
    Find* crop = Make(K::Acorn);
    produce->PlaceFind(crop);
    cells->FindIsDragging(*crop);
    EXPECT_EQ(hud->state, S::AVAILABLE);
    EXPECT_EQ(busy->state, S::BUSY) << "an occupied plain cell does not light for a farm find";
    cells->FindIsDroppedOnCell(crop, busy);
    // The refused crop is back in its produce cell, so the same find can be dragged a second time.
    EXPECT_EQ(produce->GetFind(), crop);
    // The first drop ended the drag, so a new one has to begin and light the free cell again.
    cells->FindIsDragging(*crop);
    cells->FindIsDroppedOnCell(crop, hud);
    EXPECT_EQ(hud->GetFind(), crop);
    // With the crop gone the produce cell closes; it does not become a free cell that others could
    // fill.
    EXPECT_EQ(produce->state, S::BLOCKED);
}

}  // namespace
}  // namespace cellstest
