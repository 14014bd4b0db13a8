// Saved games of a campaign in play, from level 4 to level 30, as seeds of the fuzz corpus and as
// the ground of the hostile-file tests. Each seed is the file written at the middle ended turn of
// its level (a plain file: 'P' and the XML), so it holds the level's village, enemies and dens.
// The seeds are checked in; the disabled test plays the campaign and writes them again:
//   vorlins_tests --gtest_also_run_disabled_tests --gtest_filter='CampaignSeeds.*'
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "../../fuzz/save_fuzz_input.h"
#include "campaign/CampaignPlayer.h"
#include "save/SaveCipher.h"
#include "save/SaveXml.h"
#include "CampaignSeeds.h"

namespace {

class CampaignSeeds : public test::CampaignPlayer {};

TEST_F(CampaignSeeds, DISABLED_WritesTheFuzzCorpus) {
    const std::vector<int>& wanted = savetest::kCampaignSeedLevels;
    std::map<int, std::vector<std::string>> turns;  // by 1-based level, the XML of each ended turn
    const std::string key = SaveKeyText(kDeviceId);
    onTurnSaved = [&](int, const std::string& file) {
        // The file ends in a line break, which is not part of the cipher text.
        std::string xml = DecryptSaveText(std::string_view(file).substr(0, file.find_last_not_of('\n') + 1), key);
        const int level = GameStateFromXml(xml)->level->numLevel + 1;
        if (std::find(wanted.begin(), wanted.end(), level) != wanted.end()) turns[level].push_back(std::move(xml));
    };
    StartCampaign();
    ASSERT_FALSE(HasFatalFailure());
    PlayThrough(wanted.back());
    ASSERT_FALSE(HasFatalFailure());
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
