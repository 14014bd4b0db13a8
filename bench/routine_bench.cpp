// Cost of resuming many routines in one frame.
#include <benchmark/benchmark.h>

#include "engine/engine.h"

namespace {

struct Owner : eng::Component {
    eng::Routine OneFrame() { co_await eng::NextFrame(); }
};

void BM_TenThousandRoutinesWaitingOneFrame(benchmark::State& state) {
    eng::Engine engine;
    auto* owner = engine.scene().CreateObject("Owner")->AddComponent<Owner>();
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) owner->StartRoutine(owner->OneFrame());
        engine.Step();  // every routine resumes and ends in this frame
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_TenThousandRoutinesWaitingOneFrame)->Unit(benchmark::kMillisecond);

}  // namespace
