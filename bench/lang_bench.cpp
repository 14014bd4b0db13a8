// The text tables: building both at start-up (the Russian table, then the English one), and one
// lookup the way every view does it, in the chosen table with the Russian fall-back.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "localisation/LangEng.h"
#include "localisation/LangRus.h"
#include "localisation/LanguageProvider.h"

namespace {

// Both tables, English chosen, Russian behind it, as the language manager sets them up.
struct Lookup {
    LangRus rus;
    LangEng eng;
    LanguageProvider provider;
    Lookup() {
        provider.Setup(&eng);
        provider.SetupBase(&rus);
    }
};

void BM_BuildBothTables(benchmark::State& state) {
    for (auto _ : state) {
        auto rus = std::make_unique<LangRus>();
        auto eng = std::make_unique<LangEng>();
        benchmark::DoNotOptimize(rus.get());
        benchmark::DoNotOptimize(eng.get());
    }
}
BENCHMARK(BM_BuildBothTables)->Unit(benchmark::kMillisecond);

// A key the English table has, and one neither table has (asked of both).
void BM_Lookup(benchmark::State& state) {
    Lookup lookup;
    const LocalStrings key = state.range(0) ? LocalStrings::FIND_Torch_d : LocalStrings::DIALOG_L33S1;
    for (auto _ : state) benchmark::DoNotOptimize(lookup.provider.GetString(key));
}
BENCHMARK(BM_Lookup)->Arg(1)->Arg(0)->Unit(benchmark::kNanosecond);

// As the views get it: a copy of the text (a description, past the short-string size).
void BM_LookupAndCopy(benchmark::State& state) {
    Lookup lookup;
    for (auto _ : state) {
        std::string text = lookup.provider.GetString(LocalStrings::FIND_Torch_d);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_LookupAndCopy)->Unit(benchmark::kNanosecond);

}  // namespace
