// Saved games of a campaign in play, from level 4 to level 30, as seeds of the fuzz corpus and as
// the ground of the hostile-file tests. Each seed is the file written at the middle ended turn of
// its level (a plain file: 'P' and the XML), so it holds the level's village, enemies and dens.
// The seeds are checked in; the disabled test plays the campaign and writes them again:
//   vorlins_tests --gtest_also_run_disabled_tests --gtest_filter='CampaignSeeds.*'
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <vector>

#include "../../fuzz/save_fuzz_input.h"
#include "campaign/CampaignPlayer.h"
#include "save/SaveXml.h"
#include "CampaignSeeds.h"

namespace {

class CampaignSeeds : public test::CampaignPlayer {};

TEST_F(CampaignSeeds, DISABLED_WritesTheFuzzCorpus) {
    const std::vector<int>& wanted = savetest::kCampaignSeedLevels;
    std::map<int, std::vector<std::string>> turns;  // by 1-based level, the XML of each ended turn
    // The player hands over each turn's file as indented XML; the seeds keep the game's compact form.
    onTurnSaved = [&](int, const std::string& file) {
        const std::unique_ptr<lGameState> tree = GameStateFromXml(file);
        const int level = tree->level->numLevel + 1;
        if (std::find(wanted.begin(), wanted.end(), level) != wanted.end()) turns[level].push_back(GameStateToXml(*tree));
    };
    playsWholeTurns = true;
    seed = kNormalSeed;
    StartCampaign();
    ASSERT_FALSE(HasFatalFailure());
    PlayThrough(wanted.back());
    ASSERT_FALSE(HasFatalFailure());
    PrintLog(std::cout);
    for (int level : wanted) {
        const std::vector<std::string>& files = turns[level];
        ASSERT_FALSE(files.empty()) << "no turn ended on level " << level;
        savetest::WriteFileBytes(savetest::CampaignSeedFile(level), "P" + files[files.size() / 2]);
    }
}

// Every seed is a saved game the fuzz target reads as valid and that writes back unchanged.
TEST(CampaignSeedFiles, AreValidSavedGamesOfTheirLevel) {
    for (int level : savetest::kCampaignSeedLevels) {
        const std::string bytes = savetest::ReadFileBytes(savetest::CampaignSeedFile(level));
        ASSERT_FALSE(bytes.empty()) << "no seed for level " << level;
        EXPECT_TRUE(ReadSaveFuzzInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())) << level;
        const lGameState tree = savetest::CampaignSeed(level);
        EXPECT_EQ(tree.level->numLevel + 1, level);
        const auto active = [](const auto& slots) {
            return std::count_if(slots.begin(), slots.end(), [](const auto& s) { return s.isActive; });
        };
        // From level 5 on the map holds the level's creatures.
        if (level >= 5) {
            EXPECT_GT(active(tree.enemies->enemies) + active(tree.enemies->dens), 0) << level;
        }
    }
}

}  // namespace
