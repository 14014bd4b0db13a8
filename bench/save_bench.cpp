// The saved game: a whole save (gather, XML, cipher, atomic write) and a whole load (read,
// decipher, parse, check) of a full tree: 127 sectors, 40 enemy and 20 den slots, every bag and
// building filled.
#include <benchmark/benchmark.h>

#include <cstdio>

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

// The same writes without the flush to disk, to show what the processor itself costs.
class UnsyncedFiles : public SaveFiles {
public:
    void WriteAndSync(const std::filesystem::path& file, std::string_view content) override {
        std::FILE* out = std::fopen(file.c_str(), "wb");
        if (!out) throw std::runtime_error("cannot create " + file.string());
        std::fwrite(content.data(), 1, content.size(), out);
        std::fclose(out);
    }
};

void RunSave(benchmark::State& bench, SaveFiles* files) {
    savetest::TempFolder folder;
    Owners owners;
    SaveProcessor processor(folder.path(), kDevice);
    processor.SetGather([&](lGameState& state) { owners.Gather(state); });
    if (files) processor.SetFiles(*files);
    for (auto _ : bench)
        if (!processor.Save()) bench.SkipWithError("save failed");
    bench.SetBytesProcessed(static_cast<int64_t>(bench.iterations()) *
                            static_cast<int64_t>(std::filesystem::file_size(processor.MainFile())));
}

void BM_SaveFullTree(benchmark::State& bench) { RunSave(bench, nullptr); }
BENCHMARK(BM_SaveFullTree)->Unit(benchmark::kMicrosecond);

void BM_SaveFullTreeWithoutDiskSync(benchmark::State& bench) {
    UnsyncedFiles files;
    RunSave(bench, &files);
}
BENCHMARK(BM_SaveFullTreeWithoutDiskSync)->Unit(benchmark::kMicrosecond);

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
