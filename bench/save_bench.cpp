// The saved game: a whole save (gather, XML, cipher, atomic write) and a whole load (read,
// decipher, parse, check) of a full tree: 127 sectors, 40 enemy and 20 den slots, every bag and
// building filled.
#include <benchmark/benchmark.h>


#include "../tests/save/SaveTestSupport.h"
#include "save/SaveCipher.h"
#include "save/SaveFiles.h"
#include "save/SaveProcessor.h"
#include "save/SaveXml.h"
#include "save/SavedGameFile.h"

namespace {

constexpr const char* kDevice = "b3c1-77a0-4e2d-9f16-08d5";

// The owners' records, refilled in place from a model at every save as the managers do.
struct Owners {
    lGameState model = savetest::MakeFullGameState(3);
    lGameState records = model.DeepCopy();

    void Gather(lGameState& state) {
        if (!state.level) state = records;  // the root points at the owners' records
        *state.level = *model.level;
        *state.mapStructure = *model.mapStructure;
        *state.workshopInventory = *model.workshopInventory;
        *state.donate = *model.donate;
        *state.difSettings = *model.difSettings;
        *state.marketOffer = *model.marketOffer;
        *state.villageCells = *model.villageCells;
        *state.enemies = *model.enemies;
        *state.gardens = *model.gardens;
        *state.lInterface = *model.lInterface;
        *state.trolls = *model.trolls;
        state.buildings = model.buildings;
        *state.weather = *model.weather;
        *state.quests = *model.quests;
        state.isActiveGame = model.isActiveGame;
        state.isSound = model.isSound;
        state.dayOfWeek = model.dayOfWeek;
        state.daySinceBegin = model.daySinceBegin;
    }
};

void RunSave(benchmark::State& bench, const std::filesystem::path& under) {
    savetest::TempFolder folder(under);
    Owners owners;
    SaveProcessor processor(folder.path(), kDevice);
    processor.SetGather([&](lGameState& state) { owners.Gather(state); });
    for (auto _ : bench)
        if (!processor.Save()) bench.SkipWithError("save failed");
    bench.SetBytesProcessed(static_cast<int64_t>(bench.iterations()) *
                            static_cast<int64_t>(std::filesystem::file_size(processor.MainFile())));
}

// On the disk, with its flushes.
void BM_SaveFullTree(benchmark::State& bench) { RunSave(bench, std::filesystem::temp_directory_path()); }
BENCHMARK(BM_SaveFullTree)->Unit(benchmark::kMicrosecond);

// In a memory file system, where a flush costs nothing: the work of the save itself.
void BM_SaveFullTreeInMemoryFolder(benchmark::State& bench) {
    if (!std::filesystem::is_directory("/dev/shm")) return bench.SkipWithError("no /dev/shm");
    RunSave(bench, "/dev/shm");
}
BENCHMARK(BM_SaveFullTreeInMemoryFolder)->Unit(benchmark::kMicrosecond);

void BM_LoadFullTree(benchmark::State& bench) {
    savetest::TempFolder folder;
    Owners owners;
    SaveProcessor processor(folder.path(), kDevice);
    processor.SetGather([&](lGameState& state) { owners.Gather(state); });
    int applied = 0;
    processor.SetApply([&](const lGameState* state) { applied += state != nullptr; });
    processor.Save();
    for (auto _ : bench)
        if (processor.Load({}) != SaveProcessor::Source::Main) bench.SkipWithError("load failed");
    benchmark::DoNotOptimize(applied);
}
BENCHMARK(BM_LoadFullTree)->Unit(benchmark::kMicrosecond);

// The parts of a save and a load.
void BM_TreeToXml(benchmark::State& bench) {
    const lGameState tree = savetest::MakeFullGameState();
    for (auto _ : bench) benchmark::DoNotOptimize(GameStateToXml(tree));
}
BENCHMARK(BM_TreeToXml)->Unit(benchmark::kMicrosecond);

void BM_CipherXml(benchmark::State& bench) {
    const std::string xml = GameStateToXml(savetest::MakeFullGameState());
    const std::string key = SaveKeyText(kDevice);
    for (auto _ : bench) benchmark::DoNotOptimize(EncryptSaveText(xml, key));
}
BENCHMARK(BM_CipherXml)->Unit(benchmark::kMicrosecond);

void BM_DecipherParseAndCheck(benchmark::State& bench) {
    const std::string key = SaveKeyText(kDevice);
    const std::string file = CipheredSaveFile(savetest::MakeFullGameState(), key);
    for (auto _ : bench) benchmark::DoNotOptimize(ReadCipheredSaveFile(file, key));
}
BENCHMARK(BM_DecipherParseAndCheck)->Unit(benchmark::kMicrosecond);

}  // namespace
