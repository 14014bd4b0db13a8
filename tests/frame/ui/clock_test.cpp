// The end-of-turn clock in the running game: when it asks, how the turn ends, the moon.
#include <gtest/gtest.h>

#include <string>

#include "campaign/Level.h"
#include "campaign/LevelManager.h"
#include "frame/services/DifficultManager.h"
#include "frame/ui/Interface.h"
#include "frame/ui/ModalDialog.h"
#include "frame/ui/ScreenManager.h"
#include "map/screens/MapScreen.h"
#include "textquest/screens/TQScreen.h"
#include "map/WorldManager.h"
#include "HudGame.h"
#include "units/TrollsManager.h"
#include "village/Building.h"

namespace {

class Clock : public test::HudGame {
protected:
    void SetUp() override {
        HudGame::SetUp();
        // The story lets the first levels use the clock.
        LevelManager::Instance->curLevel->SwitchClock(true);
        // The switch is made on the level, so the HUD has to be told to look at it again. Each
        // SwitchClock in these tests is followed by this call.
        hud->UpdateVisibility();
    }
    ClockView& clock() { return hud->clock; }
    // A new game whose level uses the clock, the moon at rest.
    void Fresh() {
        GameManager::Instance->StartNewGame();
        FinishSceneDialog();
        hud->CloseAllModalDialogs();
        LevelManager::Instance->curLevel->SwitchClock(true);
        hud->UpdateVisibility();
        // The moon has to rest first, as a tap during its move does nothing and the test would see
        // no turn end. ASSERT_TRUE returns without a value, so this helper must stay void.
        ASSERT_TRUE(engine->RunUntil([&] { return !clock().isMove; }, 5));
    }
    int Day() const { return WorldManager::Instance->worldTime.daySinceBegin; }
    bool Asking() { return hud->modalDialog->IsActiveDialog(); }
    // The Finder in its house with steps left.
    void FinderHasSteps() {
        // Sets three of the conditions that AllDone can take away: the house on, power above zero
        // and health above zero. If healthMax is not positive, 5 stands in so that health is not
        // left at zero.
        ITroll& finder = *TrollsManager::Instance->finder;
        finder.GetBuilding()->isOn = true;
        finder.parameters.power = 2;
        finder.parameters.health = finder.parameters.healthMax > 0 ? finder.parameters.healthMax : 5;
    }
    // Every Vorlin done for one reason.
    void AllDone(const std::string& reason) {
        auto& t = *TrollsManager::Instance;
        // The four have different types, so each is cast to the shared base to fit one list. A
        // reason changes a single field: with "web" the Finder keeps its power of 2 and only isWeb
        // makes it done.
        for (ITroll* troll : {static_cast<ITroll*>(t.finder.get()), static_cast<ITroll*>(t.warrior.get()),
                              static_cast<ITroll*>(t.scout.get()), static_cast<ITroll*>(t.princess.get())}) {
            TrollParameters& p = troll->parameters;
            if (reason == "no steps") p.power = 0;
            if (reason == "web") p.isWeb = true;
            if (reason == "dead") p.health = 0;
            if (reason == "frozen") p.isFrozen = true;
            if (reason == "house") troll->GetBuilding()->isOn = false;
        }
    }
};

// Of the eight rows only the one with the option on and steps left expects the question. In every
// row the day must end up exactly one higher, whether through OK or straight from the tap.
TEST_F(Clock, TheOptionAndTheVorlinsDecideWhetherItAsks) {
    struct Case {
        bool option;
        const char* done;  // why every Vorlin is done, or "" when one still has steps
        bool asks;
    } cases[] = {{false, "", false},        {true, "", true},          {true, "no steps", false}, {true, "web", false},
                 {true, "dead", false},     {true, "frozen", false},   {true, "house", false},    {false, "web", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.option ? "option on, " : "option off, ") + (*c.done ? c.done : "steps left"));
        Fresh();
        DifficultManager::Instance->isCheckVorlinsTurns = c.option;
        FinderHasSteps();
        if (*c.done) AllDone(c.done);
        const int day = Day();
        clock().OnTap();
        EXPECT_EQ(Asking(), c.asks);
        if (c.asks) {
            EXPECT_EQ(Day(), day) << "nothing ends before OK";
            Click(std::string(kModalBox) + "/Box/ButtonOk");
            // Gives the click time to act. Without it the wait below could be met at once by the
            // player's turn that has not ended yet.
            engine->RunFor(1.2);
        }
        ASSERT_TRUE(engine->RunUntil([] { return GameManager::Instance->IsPlayerTurn(); }, 30));
        EXPECT_EQ(Day(), day + 1);
        EXPECT_EQ(sm->currentScreen, static_cast<DialogScreen*>(sm->mapScreen)) << "the turn ends on the map";
    }
}

TEST_F(Clock, ClosingTheQuestionLeavesTheTurn) {
    DifficultManager::Instance->isCheckVorlinsTurns = true;
    FinderHasSteps();
    const int day = Day();
    clock().OnTap();
    ASSERT_TRUE(Asking());
    Click(std::string(kModalBox) + "/Box/ButtonClose");
    // Longer than the 1.2 s that OK gets above, so a turn ended late by the close button would
    // still show in the day.
    engine->RunFor(1.5);
    EXPECT_EQ(Day(), day);
    EXPECT_TRUE(GameManager::Instance->IsPlayerTurn());
}

TEST_F(Clock, TheMoonGoesRoundAfterTheTurnAndTapsWaitForIt) {
    DifficultManager::Instance->isCheckVorlinsTurns = false;
    sm->OpenScreen(sm->mapScreen);
    clock().ShowAttention();
    const int day = Day();
    clock().OnTap();
    ASSERT_TRUE(engine->RunUntil([] { return GameManager::Instance->IsPlayerTurn(); }, 30));
    EXPECT_TRUE(clock().isMove) << "the moon sets off when the turn comes back";
    EXPECT_FALSE(clock().IsAttention()) << "attention until the press";
    EXPECT_EQ(clock().bg->picture(), "UI/Hud/Clock/Day" + std::to_string(WorldManager::Instance->worldTime.dayOfWeek));
    engine->RunFor(0.5);
    // The second of three taps, half a second into the moon's move. The count is day + 1 after the
    // first, must stay there after this one and reaches day + 2 after the third.
    clock().OnTap();
    EXPECT_EQ(Day(), day + 1) << "a tap while the moon moves does nothing";
    EXPECT_FALSE(hud->IsActiveInterface());
    ASSERT_TRUE(engine->RunUntil([&] { return !clock().isMove; }, 5));
    EXPECT_NEAR(Find("Canvas/Interface/Clock/Moon")->localPosition().y, 64, 0.5) << "back at rest at the top";
    clock().OnTap();
    ASSERT_TRUE(engine->RunUntil([] { return GameManager::Instance->IsPlayerTurn(); }, 30));
    EXPECT_EQ(Day(), day + 2);
}

TEST_F(Clock, AHiddenMoonNeverLocksTheClock) {
    DifficultManager::Instance->isCheckVorlinsTurns = false;
    sm->OpenScreen(sm->mapScreen);
    hud->Hide();
    clock().OnTap();
    ASSERT_TRUE(engine->RunUntil([] { return GameManager::Instance->IsPlayerTurn(); }, 30));
    EXPECT_FALSE(clock().isMove) << "nothing can play on a hidden HUD";
    hud->Show();
    // Hidden mid-way: the screen without a clock ends the move at once.
    clock().MoveMoon();
    // Proves that the move started on the visible HUD; otherwise the check after the screen change
    // would pass without testing anything.
    ASSERT_TRUE(clock().isMove);
    sm->OpenScreen(sm->tqScreen);
    EXPECT_FALSE(clock().isMove);
    EXPECT_TRUE(hud->IsActiveInterface());
}

TEST_F(Clock, APassiveClockTakesNoTap) {
    LevelManager::Instance->curLevel->SwitchClock(false);
    hud->UpdateVisibility();
    const int day = Day();
    // Called directly, not through the pointer, so the clock itself has to refuse. Both outcomes
    // are checked because a tap could end the day or open the question.
    clock().OnTap();
    engine->RunFor(1);
    EXPECT_EQ(Day(), day);
    EXPECT_FALSE(Asking());
}

}  // namespace
