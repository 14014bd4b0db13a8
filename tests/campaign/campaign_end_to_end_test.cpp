// The campaign from a new game, played twice on one seed: once straight through, once starting the
// game again from its file at every ended turn. Both runs must write the same file at every turn
// and end on the same file. The replay log and the wall time of each run go to the test's output.
// The suite plays Normal to the titles and the main menu (the sanitizer build a shorter stretch,
// for time); VORLINS_CAMPAIGN_UNTIL=N plays through level N, 34 to the titles and the main menu.
// scripts/campaign.sh plays every difficulty.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <utility>

#include "campaign/CampaignPlayer.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kPlayedLevels = 9;
#else
constexpr int kPlayedLevels = test::CampaignPlayer::kLevels;
#endif

class Campaign : public test::CampaignPlayer, public ::testing::WithParamInterface<DifKinds> {
protected:

    // One run from a fresh data folder; its wall time in seconds.
    double Run(bool reload) {
        engine.reset();
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        reloadEveryTurn = reload;
        playsWholeTurns = true;
        const auto start = std::chrono::steady_clock::now();
        StartCampaign();
        const char* until = std::getenv("VORLINS_CAMPAIGN_UNTIL");
        const int last = until ? std::atoi(until) : kPlayedLevels;
        if (HasFatalFailure())
            ;
        else if (last >= kLevels)
            PlayToTheEnd();
        else
            PlayThrough(last);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    std::string FinalFile() { return GameStateToXml(ActiveSlotsOnly(test::ReadSaveTree(Main())), XmlLayout::Indented); }
};

const char* Name(DifKinds kind) {
    switch (kind) {
        case DifKinds::Easy: return "Easy";
        case DifKinds::Hard: return "Hard";
        default: return "Normal";
    }
}

TEST_P(Campaign, PlaysFromANewGameAndEndsTheSameWhenStartedAgainAtEveryTurn) {
    difficulty = GetParam();
    // Each difficulty plays on a fixed seed of its own.
    seed = difficulty == DifKinds::Easy ? 44 : kNormalSeed;
    std::vector<std::pair<int, std::string>> files;
    onTurnSaved = [&](int day, const std::string& file) { files.emplace_back(day, file); };
    const double straight = Run(false);
    ASSERT_FALSE(HasFatalFailure());
    std::cout << "campaign on " << Name(difficulty) << ", straight through: " << straight << " s\n";
    PrintLog(std::cout);
    // Every find of the levels the player earns comes off the map, out of the workshop or the
    // market, or from the game's own rewards.
    for (const test::LevelLog& l : log)
        if (l.level <= kEarnedThrough) {
            EXPECT_EQ(l.handed, 0) << "finds handed over on level " << l.level;
        }
    const std::string straightEnd = FinalFile();
    const std::vector<test::LevelLog> straightLog = log;

    size_t turn = 0;
    onTurnSaved = [&](int day, const std::string& file) {
        ASSERT_LT(turn, files.size()) << "more turns than the straight run";
        ASSERT_EQ(day, files[turn].first) << "turn " << turn;
        const std::string difference = FirstDifferentLine(files[turn].second, file);
        ++turn;
        ASSERT_EQ(difference, "") << "the file written on day " << day << " differs from the straight run's";
    };
    const double reloaded = Run(true);
    ASSERT_FALSE(HasFatalFailure());
    std::cout << "campaign on " << Name(difficulty) << ", started again at every turn: " << reloaded << " s\n";
    EXPECT_EQ(turn, files.size()) << "as many turns as the straight run";
    EXPECT_EQ(FirstDifferentLine(straightEnd, FinalFile()), "") << "the last file";
    ASSERT_EQ(log.size(), straightLog.size());
    for (size_t i = 0; i < log.size(); ++i) {
        EXPECT_EQ(log[i].turns, straightLog[i].turns) << "level " << log[i].level;
        EXPECT_EQ(log[i].deaths, straightLog[i].deaths) << "level " << log[i].level;
    }
}

INSTANTIATE_TEST_SUITE_P(Normal, Campaign, ::testing::Values(DifKinds::Norm));
// Played by scripts/campaign.sh, which runs the disabled ones too.
INSTANTIATE_TEST_SUITE_P(DISABLED_OtherDifficulties, Campaign, ::testing::Values(DifKinds::Easy, DifKinds::Hard));

}  // namespace
