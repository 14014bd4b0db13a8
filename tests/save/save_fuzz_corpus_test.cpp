// The fuzz target's seed corpus: real saved games in every form the target reads. Run with
// VORLINS_WRITE_FUZZ_CORPUS=1 to write them again into fuzz/corpus/.
#include <gtest/gtest.h>

#include <cstdlib>

#include "../../fuzz/save_fuzz_input.h"
#include "SaveTestSupport.h"
#include "save/SaveXml.h"

namespace {

// Valid saves are large (127 sectors), so small partial trees seed the parsing of each record.
lGameState Partial(const lGameState& full, int part) {
    lGameState tree;
    tree.dayOfWeek = full.dayOfWeek;
    tree.daySinceBegin = full.daySinceBegin;
    tree.weather = full.weather;
    tree.quests = full.quests;
    if (part == 0) {
        tree.level = full.level;
        tree.trolls = full.trolls;
        tree.buildings = full.buildings;
    } else if (part == 1) {
        tree.enemies = full.enemies;
        tree.gardens = full.gardens;
        tree.lInterface = full.lInterface;
    } else {
        tree.donate = full.donate;
        tree.workshopInventory = full.workshopInventory;
        tree.marketOffer = full.marketOffer;
        tree.villageCells = full.villageCells;
        tree.difSettings = full.difSettings;
    }
    return tree;
}

std::vector<std::pair<std::string, std::string>> Seeds() {
    const std::string key = SaveKeyText(kSaveFuzzDeviceId);
    const lGameState full = savetest::MakeFullGameState(8);
    lGameState small = savetest::MakeFullGameState(9);
    small.trolls->finder->inventory.resize(3);
    small.level->targetValues.clear();
    return {
        {"ciphered_full", "C" + CipheredSaveFile(full, key)},
        {"plain_full_indented", "P" + PlainSaveFile(full)},
        {"plain_full", "P" + GameStateToXml(full)},
        {"xml_small", "X" + GameStateToXml(small)},
        {"plain_part_level_trolls_buildings", "P" + GameStateToXml(Partial(full, 0))},
        {"plain_part_enemies_gardens", "P" + GameStateToXml(Partial(full, 1))},
        {"xml_part_shelf_cells", "X" + GameStateToXml(Partial(full, 2))},
        {"plain_new_tree", "P" + GameStateToXml(lGameState())},
    };
}

TEST(SaveFuzzCorpus, SeedsAreSavedGamesTheTargetReads) {
    const std::filesystem::path folder = std::filesystem::path(VORLINS_TESTS_DIR) / ".." / "fuzz" / "corpus";
    const bool write = std::getenv("VORLINS_WRITE_FUZZ_CORPUS") != nullptr;
    for (const auto& [name, bytes] : Seeds()) {
        const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
        // Partial trees lack records, so they are damaged; the others are valid saves.
        const bool partial = name.find("part") != std::string::npos || name == "plain_new_tree";
        EXPECT_EQ(ReadSaveFuzzInput(data, bytes.size()), !partial) << name;
        if (write) savetest::WriteFileBytes(folder / name, bytes);
        EXPECT_TRUE(savetest::ReadFileBytes(folder / name) == bytes) << name << " is stale; rewrite the corpus";
    }
}

}  // namespace
