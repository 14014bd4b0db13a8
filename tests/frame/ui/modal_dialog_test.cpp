// The single message box: replacement, the two forms, the fades and which press counts.
#include <gtest/gtest.h>

#include "frame/ui/Interface.h"
#include "frame/ui/ModalDialog.h"
#include "frame/ui/ScreenManager.h"
#include "map/screens/MapScreen.h"
#include "support/GameFixture.h"
#include "village/screens/VillageScreen.h"

namespace {

// Starts the game up to the main menu and keeps pointers to the HUD and its one message box, so
// each test begins with no message open.
class ModalBox : public test::GameFixture {
protected:
    // The order matters: the base fixture first, then the launch, and only then the pointers,
    // which come from the ScreenManager of the launched game.
    void SetUp() override {
        GameFixture::SetUp();
        Launch();
        StartToMainMenu();
        hud = ScreenManager::Instance->interfaceBlock;
        box = hud->modalDialog.get();
        engine->RunFor(1.5);  // the click of the first screen change has long ended
    }
    std::string Header() { return box->header->text(); }
    bool OkShown() { return box->buttonOk->activeSelf(); }
    void Press(const char* button) { Click(std::string(kModalBox) + "/Box/" + button); }

    Interface* hud = nullptr;
    ModalDialog* box = nullptr;
};

// The first message asks for an action and the good colour, the second for neither, so anything
// left over from the first would be seen in the button, the background or the header.
TEST_F(ModalBox, TwoOpensInOneFrameShowOnlyTheSecondAndItsOwnForm) {
    int actions = 0;
    hud->OpenModalDialog("First", "with an action", [&] { ++actions; }, true);
    hud->OpenModalDialog("Second", "without one", nullptr, false);
    engine->Step();
    EXPECT_TRUE(box->IsActiveDialog());
    EXPECT_EQ(Header(), "Second");
    EXPECT_EQ(box->description->text(), "without one");
    EXPECT_FALSE(OkShown()) << "no action: only the close button";
    EXPECT_EQ(box->bg->picture(), box->spriteBG1Button);
    // After a single step the header is still nearly transparent, so the alpha is set to 1 to
    // compare the colour alone.
    EXPECT_EQ(box->header->color().WithAlpha(1), box->colorBad);
    // The first message's action went with it.
    Press("ButtonClose");
    // Fades last about a second, so 1.2 s is enough for the box to be hidden.
    engine->RunFor(1.2);
    EXPECT_FALSE(box->IsActiveDialog());
    EXPECT_EQ(actions, 0);
}

TEST_F(ModalBox, AMessageWithAnActionFadesInWithTwoButtonsAndItsGoodColour) {
    hud->OpenModalDialog("Task", "Find the Tree", [] {}, true);
    // Checked before any frame has run: the form is chosen within the opening call, and only the
    // alpha changes over time.
    EXPECT_TRUE(OkShown());
    EXPECT_EQ(box->bg->picture(), box->spriteBG2Buttons);
    EXPECT_FLOAT_EQ(box->header->color().a, 0) << "the fade starts transparent";
    engine->RunFor(0.5);
    // Half a second into a one-second fade gives an alpha near 0.5; the tolerance allows for the
    // size of a frame.
    EXPECT_NEAR(box->header->color().a, 0.5, 0.05);
    engine->RunFor(0.6);
    // By 1.1 s the fade is over, so the whole colour is compared, alpha included.
    EXPECT_EQ(box->header->color(), box->colorGood) << "opaque, and still the good colour";
    EXPECT_FLOAT_EQ(box->bg->color().a, 1);
}

// Which press counts while the box fades out: the last one.
TEST_F(ModalBox, TheActionRunsOnceAfterTheFadeOnlyWhenConfirmCameLast) {
    // The presses are made in the listed order, and actions is how often the message's action must
    // have run once the box is hidden.
    struct Case {
        std::vector<const char*> presses;
        int actions;
    };
    for (const Case& c : {Case{{"ButtonOk"}, 1}, Case{{"ButtonClose"}, 0}, Case{{"ButtonOk", "ButtonClose"}, 0},
                          Case{{"ButtonClose", "ButtonOk"}, 1}}) {
        int actions = 0;
        bool hiddenWhenRun = false;
        // The action looks at the box from inside the call, which is the one moment that shows
        // whether hiding came first.
        hud->OpenModalDialog("Sure?", "Go on", [&] {
            ++actions;
            hiddenWhenRun = !box->IsActiveDialog();
        }, false);
        // Lets the fade-in finish, so the presses below meet a fully shown box.
        engine->RunFor(1.1);
        int clicks = PlaysOf("ButtonClick");
        for (const char* p : c.presses) {
            Press(p);
            // Two presses take 0.6 s in all, which is still inside the one-second fade-out, so the
            // second one meets a box that is on its way out.
            engine->RunFor(0.3);
        }
        EXPECT_EQ(PlaysOf("ButtonClick") - clicks, static_cast<int>(c.presses.size())) << "every press clicks";
        EXPECT_EQ(actions, 0) << "nothing runs before the fade-out ends";
        EXPECT_TRUE(box->IsActiveDialog()) << "still shown while it fades out";
        // This makes 1.3 s since the last press, long enough whichever press the fade-out is
        // counted from.
        engine->RunFor(1);
        EXPECT_FALSE(box->IsActiveDialog());
        EXPECT_EQ(actions, c.actions) << c.presses.back();
        if (c.actions) {
            EXPECT_TRUE(hiddenWhenRun) << "the action runs after the box is hidden";
        }
    }
}

TEST_F(ModalBox, ANewMessageDuringAFadeOutDropsTheConfirmedAction) {
    int actions = 0;
    hud->OpenModalDialog("Old", "old", [&] { ++actions; }, false);
    engine->RunFor(1.1);
    Press("ButtonOk");
    engine->RunFor(0.5);
    // Opened halfway through the old fade-out. Neither the old action nor the old hiding may reach
    // the new message, and the 2 s below run well past both.
    hud->OpenModalDialog("New", "new", nullptr, true);
    engine->RunFor(2);
    EXPECT_EQ(actions, 0);
    EXPECT_TRUE(box->IsActiveDialog());
    EXPECT_EQ(Header(), "New");
    EXPECT_FLOAT_EQ(box->header->color().a, 1);
}

TEST_F(ModalBox, ChangingTheScreenFadesTheBoxOutWithOneClick) {
    hud->OpenModalDialog("Hello", "there", nullptr, true);
    engine->RunFor(1.1);
    int clicks = PlaysOf("ButtonClick");
    auto* sm = ScreenManager::Instance;
    sm->OpenScreen(sm->villageScreen);
    // Closing the box and changing the screen could each click; together they must make one sound.
    EXPECT_EQ(PlaysOf("ButtonClick") - clicks, 1);
    EXPECT_TRUE(box->IsActiveDialog());
    engine->RunFor(1.1);
    EXPECT_FALSE(box->IsActiveDialog());
    EXPECT_TRUE(IsOpen("Canvas/Village"));
}

TEST_F(ModalBox, ClosingAHiddenBoxClicksShowsNothingAndTheNextMessageFadesInAsUsual) {
    // Plays are counted as a difference, since clicks from reaching the menu are already in the
    // total.
    int clicks = PlaysOf("ButtonClick");
    hud->CloseModalDialog();
    EXPECT_EQ(PlaysOf("ButtonClick") - clicks, 1);
    engine->RunFor(1.5);
    EXPECT_FALSE(box->IsActiveDialog());
    hud->OpenModalDialog("Later", "fine", nullptr, true);
    // The new message has to start from transparent even though a close was asked for just before
    // it.
    EXPECT_FLOAT_EQ(box->header->color().a, 0);
    engine->RunFor(1.1);
    EXPECT_TRUE(box->IsActiveDialog()) << "the fade-out armed while hidden never hides the new message";
    EXPECT_FLOAT_EQ(box->header->color().a, 1);
}

TEST_F(ModalBox, DelayedMessagesEachShowWhenTheirTimeComes) {
    // Each delay counts from its own opening call. The checks fall at 1.1 s, before both; at 1.3
    // s, after the first; and at 2.1 s, after the second.
    hud->OpenModalDialog("Soon", "first", nullptr, false, 1.2f);
    hud->OpenModalDialog("Later", "second", nullptr, false, 2.0f);
    engine->RunFor(1.1);
    EXPECT_FALSE(box->IsActiveDialog());
    engine->RunFor(0.2);
    EXPECT_TRUE(box->IsActiveDialog());
    EXPECT_EQ(Header(), "Soon");
    // Closing takes away the shown message, while the second one is still waiting and must come up
    // at its own time.
    hud->CloseAllModalDialogs();
    EXPECT_FALSE(box->IsActiveDialog()) << "hidden at once, no fade";
    engine->RunFor(0.8);
    EXPECT_EQ(Header(), "Later") << "a waiting message is never cancelled";
    EXPECT_TRUE(box->IsActiveDialog());
}

}  // namespace
