// The text quest played through its real page on a running game: the roads to both endings, the
// book opening and closing around them, and the faults a player can run into on the way.
#include "QuestWorld.h"
#include "engine/input.h"
#include "frame/ui/Interface.h"
#include "frame/ui/MainMenuScreen.h"
#include "frame/ui/ScreenManager.h"
#include "items/Find.h"
#include "items/FindsManager.h"
#include "localisation/LangManager.h"
#include "map/MapManager.h"
#include "map/Sector.h"
#include "textquest/screens/TQOpeningBookAnimation.h"
#include "textquest/screens/TQScreen.h"
#include "units/TrollWalker.h"
#include "units/TrollsManager.h"
#include "village/screens/VillageScreen.h"

namespace {

using A = TQActionKinds;
using K = FindKinds;

// Adds the Scout's bag, the opening of the book and the last choice to QuestWorld. The helpers
// work on the running game, so a test calls StartQuestOnNewGame before them.
class QuestFlow : public test::QuestWorld {
protected:
    TrollInventory& Bag() { return TrollsManager::Instance->scout->inventory; }

    // The Scout's bag as the quest's level expects it: the ink and the book among other finds.
    void PackBag(const std::vector<K>& kinds) {
        // The position in the list is the bag cell, and None leaves that cell as it is.
        for (int i = 0; i < static_cast<int>(kinds.size()); ++i)
            if (kinds[i] != K::None) Bag().AddFind(i, FindsManager::Instance->CreateFind(kinds[i]));
    }
    // Lists all cells, with None for an empty one, so a comparison also checks where each find
    // lies and how many cells there are.
    std::vector<K> BagKinds() {
        std::vector<K> kinds;
        for (int i = 0; i < static_cast<int>(Bag().finds.size()); ++i) kinds.push_back(Bag().GetFind(i) ? Bag().GetFind(i)->kind : K::None);
        return kinds;
    }
    // `true` takes in inactive objects, so a find that is merely hidden still counts. The `::` is
    // needed because the fixture's own Find method hides the class name.
    int FindsInPlay() { return static_cast<int>(engine->scene().root().GetComponentsInChildren<::Find>(true).size()); }

    // OpenBook returns before the screen changes, so this waits for the change, which comes about
    // 1.3 s into the effect.
    void OpenTheBook() {
        TQManager::Instance->OpenBook();
        ASSERT_TRUE(engine->RunUntil([&] { return ScreenManager::Instance->currentScreen == ScreenManager::Instance->tqScreen; }, 2));
    }
    // Unlike Choose, this runs no time after Next, so a test can measure the ending's delays from
    // the tap itself.
    void ChooseFinal(A action) {
        Click(std::string(kPage) + "/Act/Pars/Actions/Action" + std::to_string(ButtonOf(action)));
        engine->Step();
        Click(std::string(kPage) + "/Act/Res/Next");
    }
    // The index among the shown actions doubles as the number in the button's name, which holds as
    // long as the shown buttons come first in the row without a gap.
    int ButtonOf(A action) {
        auto shown = Shown();
        for (size_t i = 0; i < shown.size(); ++i)
            if (shown[i] == action) return static_cast<int>(i);
        ADD_FAILURE() << "not offered: " << TQActionName(action);
        return 0;
    }
    // Leaves the hero on the third death's page: Next is tapped after the first two deaths only,
    // so the caller can look at what the last page offers.
    void DieThreeTimes() {
        for (int death = 0; death < 3; ++death) {
            Play({A::Interlude_Run, A::Q1S1A2_Cry_NoHealth});
            if (death < 2) Play({A::Q1SDeathA_Next});
        }
    }
    bool PageExists() { return Find(kPage) != nullptr; }
};

TEST_F(QuestFlow, WinningRoadGivesPearlAndCoatInTheFreedCellsAndHandsTheGameBack) {
    StartQuestOnNewGame();
    PackBag({K::Wood, K::InkOfEternity, K::Stone, K::Book, K::Flower, K::Acorn});
    OpenTheBook();
    Play(WinningRoad());
    ASSERT_EQ(Shown(), std::vector<A>{A::Q1S8A_TakeCrystal});
    ChooseFinal(A::Q1S8A_TakeCrystal);
    // All six cells were packed, so there is room only where the ink and the book lay: the pearl
    // is in cell 1 and the coat in cell 3, with the other finds untouched.
    EXPECT_EQ(BagKinds(), (std::vector<K>{K::Wood, K::Pearl, K::Stone, K::WinterSpiderCoat, K::Flower, K::Acorn}));
    EXPECT_FALSE(Quest().isActive);

    auto* sm = ScreenManager::Instance;
    engine->RunFor(1.1);
    EXPECT_EQ(sm->currentScreen, static_cast<DialogScreen*>(sm->tqScreen)) << "the village opens 1.2 s after the tap";
    engine->RunFor(0.2);
    EXPECT_EQ(sm->currentScreen, static_cast<DialogScreen*>(sm->villageScreen));
    EXPECT_FALSE(PageExists());
    EXPECT_TRUE(TQManager::Instance->isActiveQuest) << "the quest stays active until the effect ends";
    // Together with the 1.1 s and 0.2 s above this makes 5.1 s from the tap, past the end of the
    // effect.
    engine->RunFor(3.8);
    EXPECT_FALSE(TQManager::Instance->isActiveQuest);
    EXPECT_FALSE(IsOpen("Canvas/TextQuest"));
    EXPECT_FALSE(IsOpen("Canvas/BookEffect/Boom"));
}

TEST_F(QuestFlow, ThreeDeathsThenSkipGiveThePearlOnly) {
    StartQuestOnNewGame();
    PackBag({K::InkOfEternity, K::Book});
    OpenTheBook();
    Play({A::Interlude_Run, A::Q1S1A2_Cry_NoHealth});
    EXPECT_EQ(Shown(), std::vector<A>{A::Q1SDeathA_Next});
    Play({A::Q1SDeathA_Next});
    // With the death above, this makes four in all; the first page offered Next alone, and the
    // fourth must offer Skip as well.
    DieThreeTimes();
    ASSERT_EQ(Shown(), (std::vector<A>{A::Q1SDeathA_Next, A::Q1SDeathA_Skip}));
    ChooseFinal(A::Q1SDeathA_Skip);
    // The ink and the book are both gone, the pearl is in the first cell, and the missing coat
    // shows as None in the second.
    std::vector<K> expected(static_cast<int>(Bag().finds.size()), K::None);
    expected[0] = K::Pearl;
    EXPECT_EQ(BagKinds(), expected);
    engine->RunFor(5.1);
    EXPECT_FALSE(TQManager::Instance->isActiveQuest);
    EXPECT_EQ(ScreenManager::Instance->currentScreen, static_cast<DialogScreen*>(ScreenManager::Instance->villageScreen));
}

TEST_F(QuestFlow, FullBagSendsTheRewardsToTheHudCellsThenToTheMapAndLosesNone) {
    StartQuestOnNewGame();
    // Six finds fill the bag, with neither ink nor book among them, so the ending frees no cell
    // for its rewards.
    PackBag({K::Wood, K::Stone, K::Flower, K::Acorn, K::Wood, K::Stone});
    auto* hud = ScreenManager::Instance->interfaceBlock;
    // Every HUD cell but one taken, so the pearl takes the last one and the coat goes to the map.
    const size_t last = hud->cells.CellCount() - 1;
    for (size_t i = 0; i < last; ++i) hud->cells.CreateFind(K::Wood, i);
    // Counted after the HUD is filled and before the book opens, so the difference at the end
    // comes from the quest alone.
    const int before = FindsInPlay();
    OpenTheBook();
    Play(WinningRoad());
    ChooseFinal(A::Q1S8A_TakeCrystal);
    engine->Step();
    EXPECT_EQ(hud->cells.KindAt(last), K::Pearl);
    Sector* scoutSector = TrollsManager::Instance->scout->walker->GetSector();
    int coats = 0;
    // A find on the map is read as a kind in its sector's resource, not as a Find object, which is
    // why the coat does not add to FindsInPlay below.
    for (Sector* s : MapManager::Instance->sectorsStructure->GetAllSectors()) coats += s->resource.findKind == K::WinterSpiderCoat;
    EXPECT_EQ(coats, 1);
    EXPECT_NE(scoutSector->resource.findKind, K::WinterSpiderCoat) << "never onto the village";
    EXPECT_EQ(FindsInPlay(), before + 1) << "the pearl lies in its HUD cell; no other reward object is left in play";
}

TEST_F(QuestFlow, ASecondTapAfterTheEndingGivesNothingMore) {
    StartQuestOnNewGame();
    PackBag({K::InkOfEternity, K::Book});
    OpenTheBook();
    Play(WinningRoad());
    ChooseFinal(A::Q1S8A_TakeCrystal);
    // The parameters pane is not armed again: the same taps reach nothing.
    EXPECT_FALSE(Page()->actScene->pars->isActive);
    Click(std::string(kPage) + "/Act/Pars/Actions/Action0");
    Click(std::string(kPage) + "/Act/Res/Next");
    // Calls the ending directly as well, past the page, so that the quest itself has to refuse a
    // second reward and not just its buttons.
    TQCompleteQuest(Quest());
    int pearls = 0, coats = 0;
    for (K k : BagKinds()) pearls += k == K::Pearl, coats += k == K::WinterSpiderCoat;
    EXPECT_EQ(pearls, 1);
    EXPECT_EQ(coats, 1);
}

TEST_F(QuestFlow, BackThenContinueDuringTheCloseFadeKeepsTheBookOpen) {
    StartQuestOnNewGame();
    OpenTheBook();
    engine->input().Key("Escape");
    // Just two steps, enough for the menu to become the current screen while the book's closing
    // fade still runs.
    engine->Step();
    engine->Step();
    ASSERT_EQ(ScreenManager::Instance->currentScreen, static_cast<DialogScreen*>(ScreenManager::Instance->mainMenuScreen));
    ContinueFromMenu();
    // Long enough for a fade that was not stopped to end and hide the reopened book.
    engine->RunFor(2);
    EXPECT_EQ(ScreenManager::Instance->currentScreen, static_cast<DialogScreen*>(ScreenManager::Instance->tqScreen));
    EXPECT_TRUE(IsOpen("Canvas/TextQuest"));
    EXPECT_TRUE(PageExists()) << "the page keeps its state";
}

TEST_F(QuestFlow, ANewGameDuringTheOpeningChangesNoScreenAfterwards) {
    StartQuestOnNewGame();
    TQManager::Instance->OpenBook();
    // Half a second is before the change to the book's screen at about 1.3 s, so the new game
    // starts with that change still pending.
    engine->RunFor(0.5);
    GameManager::Instance->StartNewGame();
    // Runs past both the pending screen change and the end of the effect at about 5 s, so a
    // leftover timer would show in the checks below.
    engine->RunFor(6);
    EXPECT_NE(ScreenManager::Instance->currentScreen, static_cast<DialogScreen*>(ScreenManager::Instance->tqScreen));
    EXPECT_FALSE(TQManager::Instance->isActiveQuest);
    EXPECT_FALSE(IsOpen("Canvas/BookEffect/Boom"));
}

TEST_F(QuestFlow, AQuestIsNeverSavedALoadStartsWithoutIt) {
    StartQuestOnNewGame();
    OpenTheBook();
    Play({A::Interlude_Run, A::Q1S1A1_LookAround});
    engine->platform().NotifyPause(true);
    engine->platform().NotifyPause(false);
    // A new engine on the same data folder: whatever the pause wrote there is what this start
    // finds.
    Launch();
    StartToMainMenu();
    EXPECT_FALSE(TQManager::Instance->isActiveQuest);
    EXPECT_EQ(TQManager::Instance->actionsDictionary->actions.size(), 51u);
}

TEST_F(QuestFlow, ALanguageSwitchDuringAResultRedrawsThePageInRussian) {
    StartQuestOnNewGame();
    OpenTheBook();
    Play({A::Interlude_Run});
    // Tapped directly, because Choose would go on to tap Next and put away the result this test
    // needs on screen.
    Click(std::string(kPage) + "/Act/Pars/Actions/Action0");
    engine->Step();
    ASSERT_TRUE(Page()->actScene->res->isActive);
    LangManager::Instance->ChoseLocal(Locals::Rus);
    engine->RunFor(1);
    // The redraw drops the open result and arms the choices again, so the player picks anew rather
    // than being left on a page without live buttons.
    EXPECT_FALSE(Page()->actScene->res->isActive);
    EXPECT_TRUE(Page()->actScene->pars->isActive);
    auto* name = Find(std::string(kPage) + "/Act/Details/Name")->GetComponent<eng::Label>();
    EXPECT_EQ(name->text(), "Логово слизней");
    auto* caption = Find(std::string(kPage) + "/Act/Pars/Health/Caption")->GetComponent<eng::Label>();
    EXPECT_EQ(caption->text(), "Здоровье");
}

// Steps along the effect: the sound has played once by 0.25 s, the old screen is still there at
// 1.25 s, the book is open at 1.35 s, and the effect is gone at 5.05 s, each plus the one opening
// step.
TEST_F(QuestFlow, TheBookEffectRunsOnItsTimelineWithItsSound) {
    StartQuestOnNewGame();
    auto* sm = ScreenManager::Instance;
    DialogScreen* before = sm->currentScreen;
    TQManager::Instance->OpenBook();
    engine->Step();
    EXPECT_TRUE(IsOpen("Canvas/BookEffect/Boom"));
    engine->RunFor(0.25);
    EXPECT_EQ(PlaysOf("tqOpen"), 1);
    engine->RunFor(1.0);
    EXPECT_EQ(sm->currentScreen, before);
    engine->RunFor(0.1);
    EXPECT_EQ(sm->currentScreen, static_cast<DialogScreen*>(sm->tqScreen));
    engine->RunFor(3.7);
    EXPECT_FALSE(IsOpen("Canvas/BookEffect/Boom"));
    EXPECT_TRUE(TQManager::Instance->isActiveQuest) << "an opening ends nothing";
}

TEST_F(QuestFlow, TapsThatArriveAtTheWrongMomentDoNothing) {
    StartQuestOnNewGame();
    OpenTheBook();
    Play({A::Interlude_Run});
    // Next with no result shown.
    Click(std::string(kPage) + "/Act/Res/Next");
    // Interlude_Run led into this scene; a stray Next taken for the end of a result could have
    // moved the quest on.
    EXPECT_EQ(Quest().curScene, Quest().GetScene(TQSceneKinds::q1s1_torture));
    // A second action while a result is shown.
    Click(std::string(kPage) + "/Act/Pars/Actions/Action0");
    engine->Step();
    Click(std::string(kPage) + "/Act/Pars/Actions/Action1");
    engine->Step();
    // Had the second tap gone through, the action of button 1 would have replaced the one whose
    // result is on screen.
    EXPECT_EQ(Find(kPage)->GetComponent<TQSceneView>()->actScene->selectedAction, A::Q1S1A1_LookAround);
}

}  // namespace
