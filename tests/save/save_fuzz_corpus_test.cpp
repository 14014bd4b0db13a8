// The fuzz target's seed corpus: real saved games in every form the target reads. Run with
// VORLINS_WRITE_FUZZ_CORPUS=1 to write them again into fuzz/corpus/.
#include <gtest/gtest.h>

#include <cstdlib>

#include "../../fuzz/save_fuzz_input.h"
#include "SaveTestSupport.h"
#include "save/SaveXml.h"

namespace {

std::vector<std::pair<std::string, std::string>> Seeds() {
    const std::string key = SaveKeyText(kSaveFuzzDeviceId);
    lGameState small = savetest::MakeFullGameState(9);
    small.trolls->finder.inventory.resize(3);
    const lGameState full = savetest::MakeFullGameState(8);
    return {
        {"ciphered_full", "C" + CipheredSaveFile(full, key)},
        {"plain_full", "P" + PlainSaveFile(full)},
        {"xml_full", "X" + PlainSaveFile(full)},
        {"xml_small", "X" + PlainSaveFile(small)},
        {"plain_new_tree", "P" + GameStateToXml(lGameState())},
    };
}

TEST(SaveFuzzCorpus, SeedsAreSavedGamesTheTargetReads) {
    const std::filesystem::path folder = std::filesystem::path(VORLINS_TESTS_DIR) / ".." / "fuzz" / "corpus";
    const bool write = std::getenv("VORLINS_WRITE_FUZZ_CORPUS") != nullptr;
    for (const auto& [name, bytes] : Seeds()) {
        const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
        // The new tree lacks most records, so it is damaged; the others are valid.
        EXPECT_EQ(ReadSaveFuzzInput(data, bytes.size()), name != "plain_new_tree") << name;
        if (write) savetest::WriteFileBytes(folder / name, bytes);
        EXPECT_TRUE(savetest::ReadFileBytes(folder / name) == bytes) << name << " is stale; rewrite the corpus";
    }
}

}  // namespace
