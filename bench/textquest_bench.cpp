// Redrawing the quest page at 1920x1080 on the software renderer: the whole page drawn from the
// scene with the longest description, with every text laid out anew and from the text cache.
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/ui_builder.h"
#include "localisation/LangManager.h"
#include "textquest/TQManager.h"
#include "textquest/TQQuest1.h"
#include "textquest/screens/TQSceneBuild.h"
#include "textquest/screens/TQSceneView.h"

namespace {

// `draw`: the frame is drawn too; otherwise only the page's texts and panes are set again.
void PageRedraw(benchmark::State& state, bool cached, bool draw = true) {
    eng::EngineOptions o;
    o.backend = eng::Backend::Software;
    o.width = 1920;
    o.height = 1080;
    o.platform.language = "en";
    eng::Engine engine(o);
    eng::Scene& scene = engine.scene();
    eng::GameObject* managers = scene.CreateObject("Managers");
    managers->AddComponent<LangManager>()->Initialize();
    managers->AddComponent<TQManager>()->Initialize();
    eng::GameObject* canvas = eng::ui::MakeCanvas(scene, "Canvas")->gameObject();
    auto* page = MakeQuestPageTemplate(scene, canvas)->GetComponent<TQSceneView>();
    page->Initialize();
    TQQuest1 quest;
    quest.Initialize();
    quest.StartQuest();
    quest.OpenScreen(TQSceneKinds::q1s7_bookworm);
    page->UpdateView(quest);
    engine.RunFor(2);  // the panes' fades done
    for (auto _ : state) {
        if (!cached) engine.graphics().ClearTextCache();
        page->UpdateView(quest);
        if (draw) engine.Step();
    }
    state.counters["misses"] = static_cast<double>(engine.graphics().TextCacheMisses());
}

void BM_QuestPageRedrawUncached(benchmark::State& state) { PageRedraw(state, false); }
void BM_QuestPageRedrawCached(benchmark::State& state) { PageRedraw(state, true); }
void BM_QuestPageUpdateOnly(benchmark::State& state) { PageRedraw(state, true, false); }
BENCHMARK(BM_QuestPageRedrawUncached)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuestPageRedrawCached)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuestPageUpdateOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
