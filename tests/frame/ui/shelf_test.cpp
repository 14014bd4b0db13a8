// The magic shelf in the running game: what it offers, taking a find, and its marks over saves.
#include <gtest/gtest.h>

#include <vector>

#include "frame/services/DonateManager.h"
#include "frame/ui/DonateDialogMagicShop.h"
#include "frame/ui/Interface.h"
#include "frame/ui/ModalDialog.h"
#include "frame/ui/ScreenManager.h"
#include "items/FindRecords.h"
#include "engine/log.h"
#include "HudGame.h"
#include "support/MainSaveFile.h"

namespace {

// Each test drives the running game through its HUD: Open presses the shelf button, clicks press
// the dialog's own buttons, and the results are read from the cells, the marks and the save.
class Shelf : public test::HudGame {
protected:
    // The half second lets the window appear before its pointer is read. The pointer holds only
    // while that window is open, so call Open again after a close or a new launch.
    DonateDialogMagicShop* Open() {
        Click("Canvas/Interface/ButtonMagicShop");
        engine->RunFor(0.5);
        return DonateManager::Instance->donateDialogMagicShop;
    }
    // Keeps the order of the shelf's list, so a comparison fails on a wrong order as well as on a
    // wrong kind.
    std::vector<FindKinds> Offered(DonateDialogMagicShop& shelf) {
        std::vector<FindKinds> kinds;
        for (const sFind* f : shelf.find->finds) kinds.push_back(f->findKind);
        return kinds;
    }
};

TEST_F(Shelf, OffersTheEightByLevelHighestFirst) {
    DonateDialogMagicShop* shelf = Open();
    ASSERT_NE(shelf, nullptr);
    EXPECT_TRUE(IsOpen("Canvas/Interface/DonateDialogPlace/DonateDialogMagicShop"));
    using K = FindKinds;
    EXPECT_EQ(Offered(*shelf), (std::vector<K>{K::PaidGordyArmor, K::WinterSpiderCoat, K::RebirthRing, K::RangerCoat,
                                               K::PaidCroxySpear, K::PaidKradichGun, K::PaidSquashyArmor, K::Boots}));
    EXPECT_EQ(shelf->find->curFind->findKind, K::PaidGordyArmor);
    shelf->find->ShowPrev();
    EXPECT_EQ(shelf->find->curFind->findKind, K::Boots) << "before the first comes the last";
    shelf->find->ShowNext();
    // The list is a ring: from Boots, the last, the first step wraps to PaidGordyArmor and the
    // second reaches WinterSpiderCoat.
    shelf->find->ShowNext();
    EXPECT_EQ(shelf->find->curFind->findKind, K::WinterSpiderCoat);
}

TEST_F(Shelf, TakingFillsTheFirstFreeCellSavesAndOffersTheRest) {
    // Cells 0, 1 and 3 are taken, so the lowest free one is 2; a search that only looked behind
    // the last filled cell would miss it.
    hud->cells.CreateFind(FindKinds::Acorn, 0);
    hud->cells.CreateFind(FindKinds::Acorn, 1);
    hud->cells.CreateFind(FindKinds::Acorn, 3);
    DonateDialogMagicShop* shelf = Open();
    Click("Canvas/Interface/DonateDialogPlace/DonateDialogMagicShop/Panel/ButtonReceive");
    EXPECT_EQ(hud->cells.KindAt(2), FindKinds::PaidGordyArmor) << "the free cell in the middle";
    EXPECT_EQ(shelf->find->finds.size(), 7u);
    EXPECT_EQ(shelf->find->curFind->findKind, FindKinds::WinterSpiderCoat);
    // The test asks for no save itself, so what is on disk here was written by taking the find.
    auto saved = test::ReadSaveTree(dataDir / "lbmeiwwc");
    ASSERT_TRUE(saved.villageCells);
    EXPECT_EQ(saved.villageCells->inventory[2], static_cast<int>(FindKinds::PaidGordyArmor));
    ASSERT_TRUE(saved.donate);
    EXPECT_TRUE(saved.donate->donatedFinds[0].isActive);
    // 10 is the shelf number of PaidGordyArmor, and IsReceived is asked with the same number in
    // the other tests.
    EXPECT_EQ(saved.donate->donatedFinds[0].donateVar, 10);
    EXPECT_TRUE(saved.donate->donatedFinds[0].isReceived);
}

TEST_F(Shelf, AFullRowSaysSoAndChangesNothing) {
    // Filling up to CellCount keeps the row full whatever its length.
    for (size_t i = 0; i < hud->cells.CellCount(); ++i) hud->cells.CreateFind(FindKinds::Acorn, i);
    ASSERT_FALSE(hud->cells.HasFreePlace());
    EXPECT_FALSE(hud->cells.CreateFind(FindKinds::Boots)) << "no free cell: nothing made";
    DonateDialogMagicShop* shelf = Open();
    Click("Canvas/Interface/DonateDialogPlace/DonateDialogMagicShop/Panel/ButtonReceive");
    EXPECT_TRUE(hud->modalDialog->IsActiveDialog());
    EXPECT_EQ(hud->modalDialog->header->text(), "No free cell");
    EXPECT_EQ(shelf->find->finds.size(), 8u);
    // A mark set without a free cell would lose the find: gone from the shelf and not in the row.
    EXPECT_FALSE(DonateManager::Instance->donatedFinds->IsReceived(10));
}

TEST_F(Shelf, MarksSurviveSaveAndLoadAndANewGameResetsThem) {
    DonateDialogMagicShop* shelf = Open();
    Click("Canvas/Interface/DonateDialogPlace/DonateDialogMagicShop/Panel/ButtonReceive");
    Click("Canvas/Interface/DonateDialogPlace/DonateDialogMagicShop/Panel/ButtonClose");
    engine->RunFor(0.5);
    EXPECT_EQ(DonateManager::Instance->donateDialogMagicShop, nullptr) << "the window is destroyed on close";
    ASSERT_NE(shelf, nullptr);
    // A second launch starts over from the files, so the mark and the find in cell 0 must come
    // from the save.
    Launch();
    StartToMainMenu();
    ContinueFromMenu();
    engine->RunFor(0.5);
    EXPECT_TRUE(DonateManager::Instance->donatedFinds->IsReceived(10));
    EXPECT_EQ(ScreenManager::Instance->interfaceBlock->cells.KindAt(0), FindKinds::PaidGordyArmor);
    EXPECT_EQ(Open()->find->finds.size(), 7u);
    Click("Canvas/Interface/DonateDialogPlace/DonateDialogMagicShop/Panel/ButtonClose");
    engine->RunFor(0.5);
    // The shelf is closed first, so the Open below builds a new window from the reset marks and
    // offers all eight again.
    GameManager::Instance->StartNewGame();
    EXPECT_FALSE(DonateManager::Instance->donatedFinds->IsReceived(10));
    EXPECT_EQ(Open()->find->finds.size(), 8u);
}

TEST_F(Shelf, TheLastOneTakenLeavesTheEmptyCard) {
    DonateDialogMagicShop* shelf = Open();
    const std::string panel = "Canvas/Interface/DonateDialogPlace/DonateDialogMagicShop/Panel";
    // Seven of the eight are taken. The row is emptied after each one, or it could fill up and
    // refuse the next.
    for (int i = 0; i < 7; ++i) {
        Click(panel + "/ButtonReceive");
        hud->cells.DestroyAll();
    }
    EXPECT_FALSE(IsOpen(panel + "/ButtonsArrows")) << "one left: no arrows";
    EXPECT_TRUE(IsOpen(panel + "/ButtonReceive"));
    Click(panel + "/ButtonReceive");
    // With nothing left there is no current find, so code that reads curFind has to allow for
    // null.
    EXPECT_EQ(shelf->find->curFind, nullptr);
    EXPECT_EQ(Find(panel + "/Name")->GetComponent<eng::Label>()->text(), "");
    EXPECT_EQ(Find(panel + "/Description")->GetComponent<eng::Label>()->text(), "Sorry, young vorlin, I don't have any goods...");
    EXPECT_FALSE(IsOpen(panel + "/Image"));
    EXPECT_FALSE(IsOpen(panel + "/ButtonReceive"));
}

TEST_F(Shelf, ASavedRecordIsReadSlotBySlotAndNeverWrittenPastItsTwentySlots) {
    lDonate saved;
    // Setup takes the received flag, then the shelf number. Slots 1, 2 and 4 stay unset, so
    // reading has to go on past gaps to reach the later ones.
    saved.donatedFinds[0].Setup(true, 8);
    saved.donatedFinds[3].Setup(false, 12);
    saved.donatedFinds[5].Setup(true, 8);   // a repeat: skipped
    saved.donatedFinds[6].Setup(true, 99);  // no special find: skipped
    DonatedFinds marks;
    marks.Setup(saved);
    // Numbers 8 and 12 remain. 12 has a mark although it was not received, so having a mark and
    // being received are different things.
    ASSERT_EQ(marks.finds.size(), 2u);
    EXPECT_TRUE(marks.IsReceived(8));
    EXPECT_FALSE(marks.IsReceived(12));
    EXPECT_TRUE(eng::Log::Contains("repeats shelf number 8"));
    EXPECT_TRUE(eng::Log::Contains("names no special find (99)"));
    auto& finds = DonateManager::Instance->donatedFinds->finds;
    // Thirty extra marks overfill the live list on purpose; the record must still come out with
    // twenty slots.
    for (int i = 0; i < 30; ++i) finds.emplace_back(100 + i, true);
    auto record = DonateManager::Instance->GetSaveStructure();
    EXPECT_EQ(record->donatedFinds.size(), 20u);
}

}  // namespace
