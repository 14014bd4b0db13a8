// The dialog window's logic alone, with recording looks on its two sides: which side takes each
// line, when a text shows after a change of speaker, the portrait that leaves, the single close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/screens/SceneDialogView.h"
#include "engine/engine.h"
#include "frame/services/DialogManager.h"

namespace {

struct RecordingLook : ISceneDialogSideLook {
    std::vector<std::string> calls;
    void ResetLook() override { calls.push_back("reset"); }
    void ShowPerson(const SceneDialogMessage& line) override { calls.push_back("person " + std::string(KeyName(line.message))); }
    void ShowText(const SceneDialogMessage& line) override { calls.push_back("text " + std::string(KeyName(line.message))); }
    void HideText(bool slideOut) override { calls.push_back(slideOut ? "hide and leave" : "hide"); }
};

using P = SceneDialogPartyKinds;

class DialogWindow : public ::testing::Test {
protected:
    eng::Engine engine;
    SceneDialogView* view = nullptr;
    RecordingLook* left = nullptr;
    RecordingLook* right = nullptr;
    std::shared_ptr<SceneDialog> dialog = std::make_shared<SceneDialog>();
    int finished = 0;

    void SetUp() override {
        engine.scene().CreateObject("DialogManager")->AddComponent<DialogManager>()->Initialize();
        eng::GameObject* o = engine.scene().CreateObject("Window");
        view = o->AddComponent<SceneDialogView>();
        left = o->AddComponent<RecordingLook>();
        right = o->AddComponent<RecordingLook>();
        view->partyLeft.look = left;
        view->partyRight.look = right;
        view->Initialize();
    }
    void Line(P who, LocalStrings key, bool hide = false) {
        dialog->AddMessage(std::make_unique<SceneDialogMessage>(who, key, SceneDialogEmotions::Normal, nullptr, 0.0f, hide));
    }
    void Open() {
        left->calls.clear();
        right->calls.clear();
        view->Show(dialog);
    }
};

}  // namespace

TEST_F(DialogWindow, SidesFollowLineNumbersAndANewSpeakersTextWaits) {
    Line(P::Warrior, LocalStrings::DIALOG_L1S1);
    Line(P::Warrior, LocalStrings::DIALOG_L1S2);
    Line(P::Warrior, LocalStrings::DIALOG_L1S3);
    Line(P::Scout, LocalStrings::DIALOG_L1S4);
    Open();
    EXPECT_EQ(view->partyLeft.sceneDialogMessage, dialog->messages[0].get());
    EXPECT_EQ(view->partyLeft.textMessage, nullptr) << "a new speaker's text waits";
    engine.RunFor(0.35);
    EXPECT_EQ(view->partyLeft.textMessage, dialog->messages[0].get());

    view->ShowNextMessage();  // the same speaker, but on the right: a side's first line waits too
    EXPECT_EQ(view->partyRight.sceneDialogMessage, dialog->messages[1].get());
    EXPECT_EQ(view->partyLeft.textMessage, nullptr) << "the other side's text goes";
    engine.RunFor(0.35);
    view->ShowNextMessage();  // line 3, left, same speaker as the left's portrait: at once
    EXPECT_EQ(view->partyLeft.textMessage, dialog->messages[2].get());
    view->ShowNextMessage();  // line 4, right, a new speaker, then a tap within 0.3 s
    engine.Step();
    view->ShowNextMessage();
    // Read before the close goes on: the window may be destroyed at its next frame.
    EXPECT_EQ(view->partyRight.textMessage, nullptr) << "the waiting text is never shown";
    EXPECT_TRUE(view->isClosing);
}

TEST_F(DialogWindow, ALeavingPortraitGoesWhenTheOtherSideSpeaks) {
    Line(P::WinterellaDead, LocalStrings::DIALOG_L34S1);
    Line(P::Wizard, LocalStrings::DIALOG_L34S2, true);
    Line(P::Scout, LocalStrings::DIALOG_L34S3);
    Open();
    view->ShowNextMessage();
    right->calls.clear();
    view->ShowNextMessage();
    EXPECT_EQ(right->calls, (std::vector<std::string>{"hide and leave"}));
    EXPECT_EQ(left->calls.back(), "person DIALOG_L34S3");
}

TEST_F(DialogWindow, TheCloseRunsOnceAndTheFadeEndDestroysTheWindow) {
    Line(P::Finder, LocalStrings::DIALOG_L2S1);
    DialogManager::Instance->isActiveDialog = true;
    Open();
    view->ShowNextMessage();
    EXPECT_TRUE(view->isClosing);
    view->ShowNextMessage();
    view->Close();
    engine.Step();
    EXPECT_FALSE(DialogManager::Instance->isActiveDialog) << "without a fade the window goes at once";
    EXPECT_EQ(engine.scene().Find("Window"), nullptr);
}
