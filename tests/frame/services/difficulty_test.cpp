// The difficulty presets, their saving, the migration of old saves and the difficulty dialog.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/log.h"
#include "frame/services/DifficultManager.h"
#include "frame/ui/DifficultyLevelDialog.h"
#include "frame/flow/GameManager.h"
#include "frame/ui/MainMenuScreen.h"
#include "frame/ui/ScreenManager.h"
#include "localisation/LSM.h"
#include "save/SaveProcessor.h"
#include "support/GameFixture.h"

namespace {

// One preset's expected values. The rows are filled by position, so the order of these fields is
// the order of the numbers in the table.
struct PresetRow {
    DifKinds kind;
    float kEnemyProb, kResourceProb;
    int webProb, trapMaxCount, enemyMaxCount, enemyMaxCountBonusCurType, enemyAttackBonus, frozeProb,
        daysUntillBadWeatherMax, changeSectorDelay;
    bool isResurrectWithDelevelingOnly;
    LocalStrings description;
};

TEST(DifficultyPresets, TheThreePresetsHoldTheirValues) {
    using enum LocalStrings;
    // Read across in field order: the Easy row's 0.75 is kEnemyProb, 1 is kResourceProb, 30 is
    // webProb and 6 is trapMaxCount. A field added in the middle shifts every number after it.
    const PresetRow rows[] = {
        {DifKinds::Easy, 0.75f, 1, 30, 6, 4, -1, -1, 5, 35, 15, false, LABEL_DifChose_Easy_Descr},
        {DifKinds::Norm, 1, 1, 40, 6, 7, 0, 0, 10, 27, 10, false, LABEL_DifChose_Norm_Descr},
        {DifKinds::Hard, 2, 1, 50, 6, 9, 1, 1, 15, 20, 7, true, LABEL_DifChose_Hard_Descr},
    };
    const DifLevelEasy easy;
    const DifLevelNorm norm;
    const DifLevelHard hard;
    // Paired with the rows by index, so both lists must keep the same order; the kind is compared
    // first and shows a mix-up at once.
    const IDifLevel* presets[] = {&easy, &norm, &hard};
    for (size_t i = 0; i < 3; ++i) {
        const PresetRow& r = rows[i];
        const IDifLevel& p = *presets[i];
        SCOPED_TRACE(static_cast<int>(r.kind));
        EXPECT_EQ(p.difLevel, r.kind);
        EXPECT_FLOAT_EQ(p.kEnemyProb, r.kEnemyProb);
        EXPECT_FLOAT_EQ(p.kResourceProb, r.kResourceProb);
        EXPECT_EQ(p.webProb, r.webProb);
        EXPECT_EQ(p.trapMaxCount, r.trapMaxCount);
        EXPECT_EQ(p.enemyMaxCount, r.enemyMaxCount);
        EXPECT_EQ(p.enemyMaxCountBonusCurType, r.enemyMaxCountBonusCurType);
        EXPECT_EQ(p.enemyAttackBonus, r.enemyAttackBonus);
        EXPECT_EQ(p.frozeProb, r.frozeProb);
        EXPECT_EQ(p.daysUntillBadWeatherMax, r.daysUntillBadWeatherMax);
        EXPECT_EQ(p.changeSectorDelay, r.changeSectorDelay);
        EXPECT_EQ(p.isResurrectWithDelevelingOnly, r.isResurrectWithDelevelingOnly);
        EXPECT_EQ(p.description, r.description);
    }
}

// Every test here starts on the main menu. Manager() looks the instance up on each call, so it
// stays right after a test launches the game a second time.
class Difficulty : public test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Launch();
        StartToMainMenu();
    }
    DifficultManager& Manager() { return *DifficultManager::Instance; }
    std::string DialogPath(const std::string& child) { return std::string(kDifficultyDialog) + "/Panel/" + child; }
    // The dialog must be open: Find gives null for an object that is not there, and the result is
    // used unchecked.
    std::string Description() { return Find(DialogPath("Description"))->GetComponent<eng::Label>()->text(); }

    // The main file with its edition stamp changed, as an older edition would have written it.
    void RewriteEdition(int edition) {
        auto file = dataDir / "lbmeiwwc";
        std::ifstream in(file);
        std::stringstream s;
        s << in.rdbuf();
        // The saved file is not readable text, so the stamp can only be changed between decrypting
        // and encrypting the whole of it.
        std::string xml = SaveProcessor::DecryptData(s.str());
        auto at = xml.find("lastVersion=\"");
        // A failed assertion returns from this helper only; the calling test is marked failed but
        // runs on.
        ASSERT_NE(at, std::string::npos);
        // 13 is the length of the searched text including its opening quote, so at + 13 is the
        // first digit and end is the closing quote. For a two-digit stamp, end - at - 13 is 2, and
        // just those digits are replaced.
        auto end = xml.find('"', at + 13);
        xml.replace(at + 13, end - at - 13, std::to_string(edition));
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the next launch reads it.
        std::ofstream(file, std::ios::trunc) << SaveProcessor::EncryptData(xml) << "\n";
    }
};

TEST_F(Difficulty, AFreshStartIsEasyWithTheTurnCheckAndEveryNumberSelectsAPreset) {
    EXPECT_EQ(Manager().difLevel, &Manager().lEasy);
    EXPECT_EQ(Manager().current, DifKinds::Easy);
    EXPECT_TRUE(Manager().options.isCheckVorlinsTurns);
    // 0, 1 and 2 select Easy, Norm and Hard. The numbers 3 and -1 lie just outside that range on
    // either side and fall back to Norm.
    for (auto [number, kind] : {std::pair{0, DifKinds::Easy}, {1, DifKinds::Norm}, {2, DifKinds::Hard}, {3, DifKinds::Norm},
                                {-1, DifKinds::Norm}}) {
        Manager().SelectDif(number);
        EXPECT_EQ(Manager().difLevel->difLevel, kind) << number;
    }
    // Hard is neither the fresh start's Easy nor the fallback Norm, so a null record that reset
    // the choice to either would be noticed.
    Manager().Select(DifKinds::Hard);
    Manager().Setup(nullptr);
    EXPECT_EQ(Manager().difLevel->difLevel, DifKinds::Hard) << "no record changes nothing";
}

TEST_F(Difficulty, TheChoiceTravelsInTheSavedGame) {
    StartNewGameFromMenu();
    // Hard and a switched-off turn check both differ from a fresh start's values, so after the
    // second launch they can only have come from the saved file.
    Manager().Select(DifKinds::Hard);
    Manager().options.isCheckVorlinsTurns = false;
    auto record = Manager().GetSaveStructure();
    EXPECT_EQ(record->difLevel, 2);
    EXPECT_FALSE(record->isCheckVorlinsTurns);
    GameManager::Instance->Save();
    Launch();
    StartToMainMenu();
    EXPECT_EQ(Manager().difLevel->difLevel, DifKinds::Hard);
    EXPECT_FALSE(Manager().options.isCheckVorlinsTurns);
}

TEST_F(Difficulty, SavesOfEditionsUpTo55SwitchToNorm) {
    // 55 is the last edition that is switched and 56 the first that keeps its choice; 40 stands
    // for those well below. Each pass saves Hard, so Norm can only be the migration's work.
    for (auto [edition, kind] : {std::pair{55, DifKinds::Norm}, {40, DifKinds::Norm}, {56, DifKinds::Hard}}) {
        Launch();
        StartToMainMenu();
        // The data folder outlives a launch, so from the second pass on the game saved by the
        // previous one is already loaded and none has to be started.
        if (!GameManager::Instance->isActiveGame) StartNewGameFromMenu();
        Manager().Select(DifKinds::Hard);
        GameManager::Instance->Save();
        RewriteEdition(edition);
        Launch();
        StartToMainMenu();
        // Without a loaded game the difficulty would be the fresh start's and say nothing about
        // the migration.
        ASSERT_TRUE(GameManager::Instance->isActiveGame) << edition;
        EXPECT_EQ(Manager().difLevel->difLevel, kind) << "edition " << edition;
    }
}

TEST_F(Difficulty, TheNewGameDialogStartsAGameOnlyThroughItsStartButton) {
    Click("Canvas/MainMenu/Buttons1/ButtonNewGame");
    ASSERT_TRUE(IsOpen(kDifficultyDialog)) << "no game yet: straight to the dialog";
    EXPECT_TRUE(IsOpen(DialogPath("ButtonConfirm")));
    EXPECT_FALSE(IsOpen(DialogPath("Options")));
    EXPECT_EQ(Description(), LSM::S(LocalStrings::LABEL_DifChose_Easy_Descr));
    Click(DialogPath("ButtonHard"));
    EXPECT_EQ(Manager().difLevel->difLevel, DifKinds::Hard) << "a choice takes effect at once";
    EXPECT_EQ(Description(), LSM::S(LocalStrings::LABEL_DifChose_Hard_Descr));
    // The component holds both pictures, so comparing the shown one with them tells which button
    // is marked as chosen. One chosen and one unchosen button are checked, as the mark has to move
    // and not just appear.
    auto* hard = Find(DialogPath("ButtonHard"))->GetComponent<DifficultyLevelChanger>();
    auto* casual = Find(DialogPath("ButtonCasual"))->GetComponent<DifficultyLevelChanger>();
    EXPECT_EQ(hard->image->picture(), hard->imageActive);
    EXPECT_EQ(casual->image->picture(), casual->imagePassive);
    EXPECT_EQ(casual->text->color(), casual->colorTextPassive);

    Click(DialogPath("ButtonClose"));
    // Gives the dialog time to close and be destroyed; the lookup for null below depends on it.
    engine->RunFor(1);
    EXPECT_FALSE(IsOpen(kDifficultyDialog));
    EXPECT_EQ(Find(kDifficultyDialog), nullptr) << "destroyed on close";
    EXPECT_FALSE(GameManager::Instance->isActiveGame) << "closing starts nothing";
    EXPECT_FALSE(std::filesystem::exists(dataDir / "lbmeiwwc"));
    EXPECT_EQ(Manager().difLevel->difLevel, DifKinds::Hard) << "the choice stays";
    EXPECT_TRUE(IsOpen("Canvas/MainMenu"));

    // The same menu button again, this time confirmed: the only difference from the first round is
    // the start button, so the new game and its file come from that.
    Click("Canvas/MainMenu/Buttons1/ButtonNewGame");
    Click(DialogPath("ButtonConfirm"));
    EXPECT_TRUE(GameManager::Instance->isActiveGame);
    EXPECT_TRUE(IsOpen("Canvas/Village"));
    EXPECT_TRUE(std::filesystem::exists(dataDir / "lbmeiwwc"));
}

TEST_F(Difficulty, ANewGameDuringAGameAsksFirstAndOnlyItsConfirmLeadsOn) {
    StartNewGameFromMenu();
    auto* sm = ScreenManager::Instance;
    sm->OpenScreen(sm->mainMenuScreen);
    // Lets the change of screen finish before the click. The pauses of the same length below
    // outlast the warning's fade.
    engine->RunFor(1.1);
    Click("Canvas/MainMenu/Buttons2/ButtonNewGame");
    ASSERT_TRUE(IsOpen(kModalBox));
    EXPECT_EQ(Find(std::string(kModalBox) + "/Box/Header")->GetComponent<eng::Label>()->text(),
              LSM::S(LocalStrings::MESSAGE_AttentionHeader));
    EXPECT_FALSE(IsOpen(kDifficultyDialog));
    Click(std::string(kModalBox) + "/Box/ButtonClose");
    engine->RunFor(1.1);
    EXPECT_FALSE(IsOpen(kDifficultyDialog)) << "closing the warning goes nowhere";
    Click("Canvas/MainMenu/Buttons2/ButtonNewGame");
    Click(std::string(kModalBox) + "/Box/ButtonOk");
    // Checked right after the click and again 1.1 s later: the OK button's action runs when the
    // box has faded, not when it is pressed.
    EXPECT_FALSE(IsOpen(kDifficultyDialog)) << "only after the warning has faded";
    engine->RunFor(1.1);
    EXPECT_TRUE(IsOpen(kDifficultyDialog));
}

TEST_F(Difficulty, TheSettingsDialogTogglesTheTurnCheckAndHidesTheStart) {
    Click("Canvas/MainMenu/ButtonSettings");
    ASSERT_TRUE(IsOpen(kDifficultyDialog));
    EXPECT_TRUE(IsOpen(DialogPath("Options")));
    EXPECT_FALSE(IsOpen(DialogPath("ButtonConfirm")));
    auto* option = Find(DialogPath("Options"))->GetComponent<DifficultyLevelOption>();
    // The turn check is on after a fresh start, so the option opens with its active picture; one
    // click must change both the setting and the picture.
    EXPECT_EQ(option->image->picture(), option->imageActive);
    Click(DialogPath("Options"));
    EXPECT_FALSE(Manager().options.isCheckVorlinsTurns);
    EXPECT_EQ(option->image->picture(), option->imagePassive);
    Click(DialogPath("ButtonNormal"));
    EXPECT_EQ(Manager().difLevel->difLevel, DifKinds::Norm);
    EXPECT_EQ(Description(), LSM::S(LocalStrings::LABEL_DifChose_Norm_Descr));
}

TEST_F(Difficulty, TheHiddenControlsRepairAfterFivePressesAndWriteTheGameAsPlainXml) {
    Click("Canvas/MainMenu/ButtonSettings");
    eng::Log::Clear();
    // The presses log 4, 3, 2 and 1 and leave the dialog open. The log is not cleared in between,
    // but each number is new, so an earlier line can't stand in for a later one.
    for (int left = 4; left >= 1; --left) {
        Click(DialogPath("Fix"));
        EXPECT_TRUE(eng::Log::Contains("Fix " + std::to_string(left)));
        EXPECT_TRUE(IsOpen(kDifficultyDialog));
    }
    Click(DialogPath("Fix"));
    EXPECT_TRUE(eng::Log::Contains("Fix 0"));
    EXPECT_FALSE(IsOpen(kDifficultyDialog)) << "the fifth press closes the dialog";
    engine->Step();

    Click("Canvas/MainMenu/ButtonSettings");
    // The first round already logged "Fix 4", so the log has to be emptied for the next check to
    // mean anything.
    eng::Log::Clear();
    Click(DialogPath("Fix"));
    EXPECT_TRUE(eng::Log::Contains("Fix 4")) << "a new dialog starts from five";
    Click(DialogPath("SaveSimple"));
    // With no game running the press must be quiet as well as write nothing, so any error line
    // fails the test.
    for (const auto& line : eng::Log::Lines()) EXPECT_NE(line.level, eng::LogLevel::Error) << line.text;
    EXPECT_FALSE(std::filesystem::exists(dataDir / "save.xml")) << "before any game there is nothing to write";
    Click(DialogPath("ButtonClose"));
    engine->RunFor(1);

    StartNewGameFromMenu();
    auto* sm = ScreenManager::Instance;
    sm->OpenScreen(sm->mainMenuScreen);
    Click("Canvas/MainMenu/ButtonSettings");
    eng::Log::Clear();
    Click(DialogPath("SaveSimple"));
    bool logged = false;
    // The whole line must equal "Save"; a longer message containing the word does not count.
    for (const auto& line : eng::Log::Lines()) logged |= line.text == "Save";
    EXPECT_TRUE(logged);
    std::ifstream plain(dataDir / "save.xml");
    std::stringstream xml;
    xml << plain.rdbuf();
    // The ordinary save has to be decrypted before its tags can be found; here the tag is searched
    // for in the file as it stands.
    EXPECT_NE(xml.str().find("<GameState"), std::string::npos) << "the game as plain XML";
}

}  // namespace
