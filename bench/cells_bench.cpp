// Cells: lighting and restoring a registry of every cell the game's windows hold (a few hundred),
// and a recipe-book redraw once its labels are cached.
#include <benchmark/benchmark.h>

#include <memory>

#include "campaign/LevelManager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/ui_builder.h"
#include "items/screens/BookOfRecipesBookmarks.h"
#include "items/screens/BookOfRecipesDialog.h"
#include "items/screens/BookScene.h"
#include "items/CellController.h"
#include "items/CellsManager.h"
#include "items/Find.h"
#include "items/FindsManager.h"
#include "items/screens/ItemScene.h"
#include "items/screens/ItemTemplates.h"

namespace {

// The engine is declared first and so outlives the two plain pointers, which refer to things made
// while it runs and are not freed here.
struct CellsBench {
    eng::Engine engine;
    CellsManager* cells = nullptr;
    Find* dragged = nullptr;
    explicit CellsBench(int count) {
        eng::Log::SetPrintLevel(eng::LogLevel::Warning);
        RegisterItemTemplates(engine.templates());
        engine.scene().CreateObject("FindsManager")->AddComponent<FindsManager>()->Initialize();
        cells = engine.scene().CreateObject("CellsManager")->AddComponent<CellsManager>();
        cells->Initialize();
        eng::GameObject* canvas = eng::ui::MakeCanvas(engine.scene(), "Canvas")->gameObject();
        for (int i = 0; i < count; ++i) {
            auto* c = MakeCell<CellController>(canvas, "Cell" + std::to_string(i), {0, 0}, CellTypes::Inventory);
            c->Initialize();
            // Every other cell holds a find, as a full bag or chest does.
            if (i % 2) c->PlaceFind(FindsManager::Instance->CreateFind(FindKinds::Wood));
        }
        // Runs after the loop, so that the cells are already under the canvas and filled when the
        // registry gathers them. With a count of 300, the odd numbers from 1 to 299 give 150
        // filled cells and leave 150 empty.
        cells->AddCellsBelow(*canvas);
        // Needs a count of at least 2, or index 1 is out of range. In creation order this is
        // Cell1, whose odd number gave it a find; the benchmark dereferences the pointer, so an
        // empty cell would not do.
        dragged = cells->cells[1]->GetFind();
    }
};

void BM_LightAndRestoreCells(benchmark::State& state) {
    CellsBench b(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Drag and drop are timed as a pair: the drop restores what the drag lit, so each round
        // starts from the same state.
        b.cells->FindIsDragging(*b.dragged);
        b.cells->FindIsDropped();
    }
}
BENCHMARK(BM_LightAndRestoreCells)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_BookUpdateView(benchmark::State& state) {
    eng::Log::SetPrintLevel(eng::LogLevel::Warning);
    eng::Engine engine;
    RegisterItemTemplates(engine.templates());
    engine.scene().CreateObject("FindsManager")->AddComponent<FindsManager>()->Initialize();
    engine.scene().CreateObject("LevelManager")->AddComponent<LevelManager>()->Initialize();
    // The current level is set before the book is built and initialised, so the book has one from
    // the start.
    LevelManager::Instance->SetupLevel(20);
    eng::GameObject* canvas = eng::ui::MakeCanvas(engine.scene(), "Canvas")->gameObject();
    BookOfRecipesDialog* book = BuildBookOfRecipes(canvas);
    book->Initialize();
    book->gameObject()->SetActive(true);
    // The page is opened once, outside the loop, so the timed redraws all show the same recipe.
    book->OpenPage(FindKinds::Sapphire);
    book->UpdateView();  // the labels' texts are set once; later redraws find them unchanged
    for (auto _ : state) book->UpdateView();
}
BENCHMARK(BM_BookUpdateView)->Unit(benchmark::kMicrosecond);

}  // namespace
