// The scene-dialog window's look on its real template: portraits that slide in, swap a mood at
// once, slide out and back for a new speaker and leave for good when asked; labels whose later
// lines wait for a whole fade-out; a picture for every speaker and mood.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "campaign/screens/SceneDialogSideLook.h"
#include "campaign/screens/SceneDialogView.h"
#include "engine/engine.h"
#include "frame/services/DialogManager.h"
#include "frame/ui/SmoothlyShowControl.h"

namespace {

using P = SceneDialogPartyKinds;
using E = SceneDialogEmotions;

// Drives the dialog view without drawing: a test queues lines with Line, hands the dialog to
// view->Show and then moves time forward with engine.RunFor, reading portraits and labels through
// the helpers below.
class DialogLook : public ::testing::Test {
protected:
    eng::Engine engine;
    SceneDialogView* view = nullptr;
    std::shared_ptr<SceneDialog> dialog = std::make_shared<SceneDialog>();

    void SetUp() override {
        engine.scene().CreateObject("DialogManager")->AddComponent<DialogManager>()->Initialize();
        view = SceneDialogView::MakeTemplate(engine.scene(), nullptr)->GetComponent<SceneDialogView>();
        view->Initialize();
    }
    // The side is not passed in: lines take turns in the order they are added, so the first, third
    // and fifth play on the left and the second and fourth on the right, whoever speaks.
    void Line(P who, E mood, LocalStrings key = LocalStrings::DIALOG_L1S1, bool hide = false) {
        dialog->AddMessage(std::make_unique<SceneDialogMessage>(who, key, mood, nullptr, 0.0f, hide));
    }
    // The cast is unchecked, so it holds only while each side of the template carries a
    // SceneDialogSideLook. The reference points into the view, which SetUp must have made first.
    SceneDialogPartyViewPerson& Person(SceneDialogPartyView& side) {
        return *static_cast<SceneDialogSideLook*>(side.look.get())->person;
    }
    SceneDialogPartyViewMessage& Labels(SceneDialogPartyView& side) {
        return *static_cast<SceneDialogSideLook*>(side.look.get())->message;
    }
    float X(SceneDialogPartyView& side) { return Person(side).gameObject()->localPosition().x; }
    // Returns an empty string for a switched-off image, whatever picture name it still holds, so
    // "" in a check means that no portrait is shown.
    std::string Picture(SceneDialogPartyView& side) {
        eng::Image* image = Person(side).image.get();
        return image->gameObject()->activeSelf() ? image->picture() : std::string();
    }
    bool TextOn(SceneDialogPartyView& side) { return Labels(side).messageText->gameObject()->activeSelf(); }
};

}  // namespace

TEST_F(DialogLook, EverySpeakerAndMoodHasItsPicture) {
    // Walks both enumerations as plain integers from 0 up to their counts, so a speaker or mood
    // added inside those counts needs its picture file before this passes.
    for (int k = 0; k < kSceneDialogPartyKindsCount; ++k)
        for (int e = 0; e < kSceneDialogEmotionsCount; ++e) {
            // The null check has to be an ASSERT, because the next line dereferences the name.
            const std::string* name = view->GetPartySprite(static_cast<P>(k), static_cast<E>(e));
            ASSERT_NE(name, nullptr);
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(VORLINS_ASSETS_DIR) / (*name + ".svg"))) << *name;
        }
}

TEST_F(DialogLook, PortraitsSlideSwapAndChangeSpeaker) {
    Line(P::Finder, E::Normal);   // 1 left
    Line(P::Scout, E::Normal);    // 2 right
    Line(P::Finder, E::Joy);      // 3 left: same speaker, new mood
    Line(P::Scout, E::Normal);    // 4 right
    Line(P::Warrior, E::Anger);   // 5 left: another speaker
    view->Show(dialog);
    auto& left = view->partyLeft;
    // The two resting positions are read from the portrait itself, so the test does not depend on
    // the template's numbers. On the left side xHide is the smaller one.
    const float hideX = Person(left).xHide, showX = Person(left).xShow;
    EXPECT_FLOAT_EQ(X(left), hideX);
    EXPECT_EQ(Picture(left), "Portraits/Finder/Normal");
    engine.RunFor(0.2);
    EXPECT_GT(X(left), hideX) << "sliding in";
    EXPECT_LT(X(left), showX);
    engine.RunFor(1);
    EXPECT_FLOAT_EQ(X(left), showX);

    view->ShowNextMessage();
    engine.RunFor(1.5);
    view->ShowNextMessage();  // a mood swap: instant, the portrait stays
    // No time runs between ShowNextMessage and these checks, so a swap that needed even one tick
    // would fail here.
    EXPECT_EQ(Picture(left), "Portraits/Finder/Joy");
    EXPECT_FLOAT_EQ(X(left), showX);
    engine.RunFor(1.5);
    view->ShowNextMessage();
    engine.RunFor(1.5);
    view->ShowNextMessage();  // a change of speaker: out with the old face, back with the new
    engine.RunFor(0.2);
    // At 0.2 s the portrait is already on its way out but still wears the old face; the new
    // picture may come only after that slide.
    EXPECT_EQ(Picture(left), "Portraits/Finder/Joy");
    EXPECT_LT(X(left), showX);
    engine.RunFor(2);
    EXPECT_EQ(Picture(left), "Portraits/Warrior/Anger");
    EXPECT_FLOAT_EQ(X(left), showX);
    // With both flags clear the out-and-in pair has ended, and no slide is left to move the
    // portrait later.
    EXPECT_FALSE(Person(left).isShow || Person(left).isHide);
}

TEST_F(DialogLook, APortraitAskedToLeaveStaysOutUntilItsSideSpeaksAgain) {
    // The last argument asks the portrait to leave once its line is over, which the second line,
    // spoken on the right, then brings about.
    Line(P::Wizard, E::Sadness, LocalStrings::DIALOG_L1S1, true);
    Line(P::Scout, E::Normal);
    Line(P::Wizard, E::Normal);
    view->Show(dialog);
    engine.RunFor(1.5);
    auto& left = view->partyLeft;
    view->ShowNextMessage();
    engine.RunFor(2);
    EXPECT_FLOAT_EQ(X(left), Person(left).xHide);
    // Out is a resting state: the portrait stays at xHide with no slide pending until the third
    // line brings the left side back.
    EXPECT_FALSE(Person(left).isShow || Person(left).isHide);
    view->ShowNextMessage();
    engine.RunFor(2);
    EXPECT_FLOAT_EQ(X(left), Person(left).xShow);
    EXPECT_EQ(Picture(left), "Portraits/Wizard/Normal");
}

TEST_F(DialogLook, ALaterLineWaitsForAWholeFadeBeforeItsTextShows) {
    Line(P::Finder, E::Normal, LocalStrings::DIALOG_L1S1);
    Line(P::Scout, E::Normal, LocalStrings::DIALOG_L1S2);
    Line(P::Warrior, E::Fear, LocalStrings::DIALOG_L1S3);
    view->Show(dialog);
    auto& left = view->partyLeft;
    EXPECT_FALSE(TextOn(left));
    // Just over the 0.3 s wait for a new speaker, so a fade added to a first line would still have
    // the text off here.
    engine.RunFor(0.35);
    EXPECT_TRUE(TextOn(left)) << "a side's first line shows at once after the new-speaker wait";
    const std::string first = Labels(left).name->text();
    EXPECT_EQ(first, DialogManager::Instance->GetParty(P::Finder)->Name());
    // One whole fade of the labels, at their control's speed.
    const float fade = 1 / Labels(left).textSmoothlyControl->speed;
    view->ShowNextMessage();
    // The fade lasts 1 / speed seconds, so a speed of 2 would give 0.5 s; the extra 0.2 s lets it
    // end.
    engine.RunFor(fade + 0.2);
    EXPECT_FALSE(TextOn(left)) << "the other side spoke: the labels faded and went";
    view->ShowNextMessage();  // a new speaker: 0.3 s, then the restarted fade-out in full
    // This and the next run bracket the end of the fade. With a fade of 0.5 s the text is due at
    // 0.8 s; the checks fall at 0.7 s, still off, and at 0.9 s, on.
    engine.RunFor(0.3 + 0.8 * fade);
    EXPECT_FALSE(TextOn(left));
    // The old name must stay while the labels fade, or the new speaker's name would show on the
    // outgoing line.
    EXPECT_EQ(Labels(left).name->text(), first);
    engine.RunFor(0.4 * fade);
    EXPECT_TRUE(TextOn(left));
    EXPECT_EQ(Labels(left).name->text(), DialogManager::Instance->GetParty(P::Warrior)->Name());
}

TEST_F(DialogLook, ASpeakerOrMoodOutsideTheEnumerationsShowsNoPicture) {
    // The left side gets an unknown speaker and the right a known speaker with an unknown mood, so
    // each lookup fails for a different reason.
    Line(static_cast<P>(42), E::Normal);
    Line(P::Scout, static_cast<E>(9));
    view->Show(dialog);
    engine.RunFor(1.5);
    view->ShowNextMessage();
    engine.RunFor(1.5);
    EXPECT_EQ(Picture(view->partyLeft), "");
    EXPECT_EQ(Picture(view->partyRight), "");
    EXPECT_EQ(Labels(view->partyLeft).name->text(), "");
}

TEST_F(DialogLook, TheLongestLinesAndNameFitTheirPanels) {
    // Sentences of the longest lengths the story may hold: 131 characters in English, 96 in Russian.
    const std::string english =
        "The witch has frozen every field around the village, and her snow spiders are already crawling out of the "
        "drifts toward our houses!";
    const std::string russian = "Ведьма заморозила все поля вокруг деревни, и её снежные пауки уже ползут к нашим домам из снега!";
    // Nothing is shown or run here: the template's labels are measured directly, each text against
    // the height of its own rectangle.
    SceneDialogPartyViewMessage& labels = Labels(view->partyLeft);
    eng::Label& text = *labels.messageText;
    const float room = text.gameObject()->GetComponent<eng::RectTransform>()->size.y;
    for (const std::string& line : {english, russian}) {
        text.SetText(line);
        EXPECT_LE(text.PreferredHeight(), room) << line;
    }
    eng::Label& name = *labels.name;
    name.SetText("Змерзлина");
    // Wrapping goes off before measuring, so the name is compared as a single line.
    name.SetWrap(false);
    EXPECT_LE(name.PreferredHeight(), name.gameObject()->GetComponent<eng::RectTransform>()->size.y);
}
