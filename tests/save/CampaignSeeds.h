#pragma once
// The campaign's saved games in the fuzz corpus (fuzz/corpus/campaign_level_NN): a plain file
// each, 'P' and the XML of a turn in the middle of level NN.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "SaveTestSupport.h"
#include "save/SaveXml.h"
#include "save/lGameState.h"

namespace savetest {

inline const std::vector<int> kCampaignSeedLevels = {4, 5, 8, 10, 13, 14, 20, 21, 22, 23, 26, 28, 30};

inline std::filesystem::path CampaignSeedFile(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "campaign_level_%02d", level);
    return std::filesystem::path(VORLINS_TESTS_DIR) / ".." / "fuzz" / "corpus" / name;
}

// The seed's tree, as read from its XML (without checks).
inline lGameState CampaignSeed(int level) {
    const std::string bytes = ReadFileBytes(CampaignSeedFile(level));
    return bytes.empty() ? lGameState() : *GameStateFromXml(std::string_view(bytes).substr(1));
}

}  // namespace savetest
