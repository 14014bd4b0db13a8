// The quest's texts: which keys have them, the effect notes that must agree with what a choice
// does, the variants that share one button text, and that the longest of them fit the page.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "QuestWorld.h"
#include "engine/canvas.h"
#include "frame/ui/ScreenManager.h"
#include "localisation/LSM.h"
#include "localisation/LangManager.h"
#include "localisation/text_fit.h"
#include "textquest/screens/TQSceneBuild.h"
#include "textquest/screens/TQScreen.h"

namespace {

using T = TQLocalStrings;

// Reads the quest's strings from a running game in English and Russian and checks them as data,
// then as a player meets them on the page. Lookups answer in the language chosen last, so each
// check calls ChoseLocal before it reads a text. This fixture stops at the main menu, which is
// enough for comparing strings. The bookworm test plays the quest up to one scene, and the fit
// tests start a quest to measure every non-empty text that has a place on the page against its
// label.
class QuestTexts : public test::QuestWorld {
protected:
    // Lang() dereferences LangManager::Instance, so the game is launched and brought to the main
    // menu before any test body runs.
    void SetUp() override {
        QuestWorld::SetUp();
        Launch();
        StartToMainMenu();
    }
    LangManager& Lang() { return *LangManager::Instance; }
    // The answer depends on the language at the moment of the call. A key without a text gives the
    // marker N_T, which differs from a text that is present but empty.
    std::string S(T key) { return LSMTQ::S(key); }
};

// Separates a missing text from an empty one, and wants the same result in both languages.
TEST_F(QuestTexts, EveryKeyButOneHasATextAndExactlyFourAreEmpty) {
    for (Locals local : {Locals::Eng, Locals::Rus}) {
        Lang().ChoseLocal(local);
        int withText = 0, empty = 0;
        std::set<std::string> emptyKeys;
        for (int i = 0; i < kTQLocalStringsCount; ++i) {
            const std::string text = S(static_cast<T>(i));
            // Keys with the marker are left out of both counts. Empty texts pass this line, so the
            // 149 below includes the 4 empty ones and 145 have some content.
            if (text == "N_T") continue;
            ++withText;
            if (text.empty()) emptyKeys.insert(std::string(KeyName(static_cast<T>(i))));
        }
        empty = static_cast<int>(emptyKeys.size());
        // Every key but `Q1S3_Description`; the quest's own `Q1S7_Descr_Usual` has a text too.
        EXPECT_EQ(withText, 149);
        // Names the key that has no text, since the count alone would not tell which one it is.
        EXPECT_EQ(S(T::Q1S3_Description), "N_T");
        EXPECT_NE(S(T::Q1S7_Descr_Usual), "N_T");
        EXPECT_EQ(empty, 4);
        // Comparing the names catches a swap, where one text is emptied and another filled while
        // the count stays 4.
        EXPECT_EQ(emptyKeys, (std::set<std::string>{"Q1S0_A1_Run_res", "Q1S3A_TakeAStone", "Q1S3A_TakeAStone_res", "empty"}));
    }
}

// The bookworm asks for its plain description when the page is drawn again after a first choice
// that neither asks for the crystal nor agrees to the riddle: a potion, then a language switch.
// The reader sees that text, so it is a written one and never the missing-text marker.
class QuestBookworm : public test::QuestWorld {};

TEST_F(QuestBookworm, ItsPlainDescriptionIsReadAfterAPotionAndALanguageSwitch) {
    StartQuestOnNewGame();
    TQManager::Instance->OpenBook();
    // The book takes time to open, so the test waits until its screen is current and stops here if
    // that does not happen within the limit.
    ASSERT_TRUE(engine->RunUntil([&] { return ScreenManager::Instance->currentScreen == ScreenManager::Instance->tqScreen; }, 2));
    std::vector<TQActionKinds> road = WinningRoad();
    // Cuts the road just before the crystal is asked for, which leaves the hero at the bookworm
    // with no choice made there yet.
    road.erase(std::find(road.begin(), road.end(), TQActionKinds::Q1S7A_AskForCrystal), road.end());
    Play(road);
    // The potion is added after the road is played, so nothing on the way can use it up or take
    // it.
    Hero().AddFind(TQFindKinds::HealthPotion);
    // Moves to Russian first so that the later return to English is a real change of language.
    LangManager::Instance->ChoseLocal(Locals::Rus);
    engine->RunFor(1);
    ASSERT_TRUE(Choose(TQActionKinds::Q1S7A_DrinkPotion));
    // This second switch, made after the drink, has the page show its description again, now that
    // the first-visit text no longer applies.
    LangManager::Instance->ChoseLocal(Locals::Eng);
    engine->RunFor(1);
    auto* description = Find(std::string(kPage) + "/Act/Details/Description")->GetComponent<eng::Label>();
    EXPECT_EQ(description->text(), LSMTQ::S(T::Q1S7_Descr_Usual));
    // The comparison above would also hold if both sides were the marker, so the marker is ruled
    // out separately.
    EXPECT_NE(description->text(), "N_T");
}

// Pins short texts word for word. A nullptr in the Russian column means that only the English is
// fixed for that key.
TEST_F(QuestTexts, FixedWordsStandAsGiven) {
    struct Row {
        T key;
        const char* en;
        const char* ru;
    };
    for (const Row& r : std::vector<Row>{{T::Vorlins_Scout_Name, "Rusty", "Крадич"},
                                          {T::Finds_Acorn, "Acorn", "Жёлудь"},
                                          {T::Finds_Empty, "Empty", "Пусто"},
                                          {T::Finds_Ink, "Inks of Eternity", "Чернила вечности"},
                                          {T::Q1S0_A1_Run, "Next", "Далее"},
                                          {T::Q1SDeath_title, "The end", "Конец"},
                                          {T::chapter, "Chapter ", "Глава "},
                                          {T::choseAction, "What to do?", "Что будем делать?"},
                                          {T::attack, "Attack", "Атака"},
                                          {T::bag, "Bag:", "В сумке:"},
                                          {T::Q1S8A_TakeCrystal, "Get the crystal and the fur coat", nullptr},
                                          {T::Q1SDeathA_Skip, "Skip the quest (return without the coat)", nullptr}}) {
        Lang().ChoseLocal(Locals::Eng);
        EXPECT_EQ(S(r.key), r.en);
        Lang().ChoseLocal(Locals::Rus);
        // A std::string must not be compared with a null char pointer, so rows without a Russian
        // text skip the comparison.
        if (r.ru) {
            EXPECT_EQ(S(r.key), r.ru);
        }
    }
    Lang().ChoseLocal(Locals::Rus);
    // This comes from the other string table, LSM, where the Russian word is not the one that the
    // quest's own attack key has above.
    EXPECT_EQ(LSM::S(LocalStrings::TQattack), "Сила");
}

// The note a result ends with names what the choice does to the hero.
TEST_F(QuestTexts, EffectNotesCloseTheResultsThatChangeTheHero) {
    // Maps each English note to all results that must end with it. Notes close in meaning but
    // different in wording are separate entries, because the match is exact.
    const std::map<std::string, std::vector<T>> notes = {
        {"* Health potion is added to the bag *", {T::Q1S1A1_LookAround_res}},
        {"* Health has declined, slugs have taken everything from the bag *", {T::Q1S1A2_Cry_res}},
        {"* Health has declined, Rusty dies *", {T::Q1S1A2_Cry_NoHealth_res}},
        {"* Rusty has used the potion, the sword has been added to the bag (attack has increased) *", {T::Q1S1A4_GivePotion_res}},
        {"* Health has increased, the health potion has been removed from the bag *",
         {T::Q1S1A6_DrinkPotion_res, T::Q1S2A_DrinkPotion_res}},
        {"* The slugs have taken all the things from the bag *", {T::Q1S2A_AskGuard_res}},
        {"* The key has been added to the bag *", {T::Q1S2A_StealKey_res, T::Q1S2A_AttackSword_res}},
        {"* Health has been reduced, slugs have cleaned out the bag *", {T::Q1S2A_AttackNoSword_res}},
        {"* Health has been reduced *",
         {T::Q1S2A_AttackNoSwordNoHealth_res, T::Q1S3A_Knoking_res, T::Q1S4A_AttackLowHealth_res, T::Q1S4A_Attack_res}},
        {"* The stone has been added to the bag (attack has been increased) *", {T::Q1S3A_LookAround_res}},
        {"* The acorn has been added to the bag *", {T::Q1S5A_LookAround_res}},
        {"* The acorn has been removed from the bag *", {T::Q1S5A_GiveAcorn_res}},
        {"* Health has been reduced, the slugs have cleaned the bag *", {T::Q1S5A_AttackGuardPrisonClosed_res}},
        {"* The stone has been added to the bag *", {T::Q1S6A_LookAround_res}},
        {"* The stone has been removed from the bag *", {T::Q1S6A_ThrowStoneToWebWithVorlins_res}},
        {"* Rusty dies *",
         {T::Q1S6A_GoWebWithVorlins_res, T::Q1S6A_GoWebNoVorlins_res, T::Q1S6A_ThrowStoneToWebWithVorlinsWithoutSword_res,
          T::Q1S6A_ThrowStoneToWebNoVorlins_res, T::Q1S6A_CutWebSwordWithVorlins_res, T::Q1S6A_CutWebSwordNoVorlins_res,
          T::Q1S7A_AttackOnAsk_res, T::Q1S7A_TakeHostageWithSword_res, T::Q1S7A_Answer_Fruits_res,
          T::Q1S7A_Answer_Attires_res}}};
    // Returns what follows the last blank line; the 2 skips its two line breaks. A result such as
    // "Text.\n\n* Rusty dies *" gives "* Rusty dies *", and a text with no blank line gives an
    // empty string, which matches no note.
    auto lastParagraph = [](const std::string& text) {
        size_t at = text.rfind("\n\n");
        return at == std::string::npos ? std::string() : text.substr(at + 2);
    };
    for (const auto& [note, keys] : notes)
        for (T key : keys) {
            Lang().ChoseLocal(Locals::Eng);
            EXPECT_EQ(lastParagraph(S(key)), note) << KeyName(key);
            // In Russian the note has no space inside its asterisks.
            Lang().ChoseLocal(Locals::Rus);
            // The Russian wording is not compared, only its form: a last paragraph that opens and
            // closes with an asterisk.
            std::string ru = lastParagraph(S(key));
            // Must stop the test, because front and back need a non-empty string and ru[1] needs a
            // second byte to look at.
            ASSERT_GE(ru.size(), 2u) << KeyName(key);
            EXPECT_EQ(ru.front(), '*') << KeyName(key);
            EXPECT_EQ(ru.back(), '*') << KeyName(key);
            EXPECT_NE(ru[1], ' ') << KeyName(key);
        }
}

// Which variant is offered depends on health, the bag or the vorlins, so the buttons must read
// alike and not give the outcome away. Each group is compared with its first key.
TEST_F(QuestTexts, VariantsOfOneChoiceShareTheirButtonText) {
    const std::vector<std::vector<T>> both = {{T::Q1S1A2_Cry, T::Q1S1A2_Cry_NoHealth},
                                              {T::Q1S2A_AttackNoSword, T::Q1S2A_AttackNoSwordNoHealth},
                                              {T::Q1S4A_AttackWithStone, T::Q1S4A_Attack, T::Q1S4A_AttackLowHealth},
                                              {T::Q1S6A_GoWebWithVorlins, T::Q1S6A_GoWebNoVorlins},
                                              {T::Q1S6A_CutWebSwordWithVorlins, T::Q1S6A_CutWebSwordNoVorlins},
                                              {T::Q1S6A_ThrowStoneToWebWithVorlinsWithoutSword, T::Q1S6A_ThrowStoneToWebNoVorlins},
                                              {T::Q1S1A1_LookAround, T::Q1S3A_LookAround, T::Q1S5A_LookAround, T::Q1S6A_LookAround},
                                              {T::Q1S1A6_DrinkPotion, T::Q1S2A_DrinkPotion, T::Q1S7A_DrinkPotion}};
    for (Locals local : {Locals::Eng, Locals::Rus}) {
        Lang().ChoseLocal(local);
        for (const auto& group : both)
            for (T key : group) EXPECT_EQ(S(key), S(group.front())) << KeyName(key);
    }
    Lang().ChoseLocal(Locals::Eng);
    // This equality is required in English only and the one for the guard below in Russian only,
    // so neither pair can join the groups above, which must hold in both languages.
    EXPECT_EQ(S(T::Q1S6A_ThrowStoneToWebWithVorlins), S(T::Q1S6A_ThrowStoneToWebNoVorlins));
    Lang().ChoseLocal(Locals::Rus);
    EXPECT_EQ(S(T::Q1S2A_AttackSword), S(T::Q1S2A_AttackNoSword));
}

TEST_F(QuestTexts, LongTextsKeepTheirLayout) {
    for (Locals local : {Locals::Eng, Locals::Rus}) {
        Lang().ChoseLocal(local);
        for (int i = 0; i < kTQLocalStringsCount; ++i) {
            const std::string text = S(static_cast<T>(i));
            // Only texts with a blank line go through the paragraph checks; single-paragraph ones
            // are skipped.
            if (text.find("\n\n") == std::string::npos) continue;
            // No paragraph ends in a space, and none is left blank.
            EXPECT_EQ(text.find(" \n"), std::string::npos) << KeyName(static_cast<T>(i));
            EXPECT_EQ(text.find("\n\n\n"), std::string::npos) << KeyName(static_cast<T>(i));
        }
        // Neither of these texts may begin with a space, while the guard's description must keep
        // its two leading ones. substr(0, 1) is also fine on an empty text, where it gives an
        // empty string.
        EXPECT_EQ(S(T::Q1S1_Descr_NoSlugs).substr(0, 1) == " ", false);
        EXPECT_EQ(S(T::Q1S7_Descr_Riddle).substr(0, 1) == " ", false);
        EXPECT_EQ(S(T::Q1S2_Description).substr(0, 2), "  ");
    }
}

// Every text of the quest on the page's labels, at both screen sizes and in both languages.
class QuestTextFit : public test::QuestWorld, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    // The path must name an object that carries a Label, since callers use the pointer without a
    // check.
    eng::Label* LabelAt(const std::string& path) { return Find(path)->GetComponent<eng::Label>(); }
    // The growing text's box at the height the page allows it.
    ::testing::AssertionResult FitsArea(eng::Label* label, float height, const std::string& text) {
        // Measures with the real label at its real width, changing only the height for the moment.
        // The old size is put back before returning, so the next text starts from the same box.
        auto* rt = label->gameObject()->GetComponent<eng::RectTransform>();
        const eng::Vec2 was = rt->size;
        rt->size = {was.x, height};
        auto fits = test::TextFits(*label, text);
        rt->size = was;
        return fits;
    }
};

// Searches anywhere in the name, because the mark may stand in the middle, as in
// Q1S7_Descr_Riddle.
bool IsDescription(const std::string& name) { return name.find("_Descr") != std::string::npos || name.find("_Description") != std::string::npos; }
// The length test comes first because size() is unsigned: for a short name such as "bag", size() -
// 4 would wrap to a huge number and substr would throw.
bool IsResult(const std::string& name) { return name.size() > 4 && name.substr(name.size() - 4) == "_res"; }

// Sorts each key by its name to the label that shows it and measures the text there. It runs
// headless, once per screen size, with both languages inside the run.
TEST_P(QuestTextFit, TheLongestTextsFitThePage) {
    auto [w, h] = GetParam();
    Launch(eng::Backend::Headless, w, h);
    StartQuestOnNewGame();
    const std::string page = kPage;
    // The labels are looked up once and reused for every key and both languages. Action0 stands in
    // for all the action buttons.
    eng::Label* details = LabelAt(page + "/Act/Details/Description");
    eng::Label* interlude = LabelAt(page + "/Interlude/Description");
    eng::Label* result = LabelAt(page + "/Act/Res/Text");
    eng::Label* button = LabelAt(page + "/Act/Pars/Actions/Action0/Text");
    eng::Label* name = LabelAt(page + "/Act/Details/Name");
    for (Locals local : {Locals::Eng, Locals::Rus}) {
        LangManager::Instance->ChoseLocal(local);
        for (int i = 0; i < kTQLocalStringsCount; ++i) {
            auto key = static_cast<T>(i);
            const std::string keyName(KeyName(key));
            const std::string text = LSMTQ::S(key);
            // The marker and empty texts have nothing to measure.
            if (text == "N_T" || text.empty()) continue;
            ::testing::AssertionResult fits = ::testing::AssertionSuccess();
            // The order of these branches matters. The prologue's key also contains _Descr, so it
            // is picked out before the general test for descriptions. Button texts are what
            // remains under the Q1S prefix, so they come last: Q1S2A_StealKey_res is taken as a
            // result, Q1S2A_StealKey reaches the button. Keys that match no branch, such as bag,
            // keep the initial success and are not measured.
            if (key == T::Q1S0_Descr)
                fits = FitsArea(interlude, kTQInterludeTextHeight, text);
            else if (IsDescription(keyName))
                fits = FitsArea(details, kTQDetailsTextHeight, text);
            else if (IsResult(keyName))
                fits = FitsArea(result, kTQResultTextHeight, text);
            else if (keyName.find("_Name") != std::string::npos || keyName == "Q1SDeath_name")
                fits = test::TextFits(*name, text);
            else if (keyName.rfind("Q1S", 0) == 0)
                fits = test::TextFits(*button, text);
            // An EXPECT lets the loop go on, so one run lists every text that is too long.
            EXPECT_TRUE(fits) << keyName;
        }
    }
}

// Each pair is a width and a height, and each gets its own launch of the game.
INSTANTIATE_TEST_SUITE_P(Sizes, QuestTextFit, ::testing::Values(std::pair{1280, 720}, std::pair{1920, 1080}));

}  // namespace
