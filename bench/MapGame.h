/*
 * Drives the whole game from its start to the map screen by pressing its buttons through their
 * scene paths, so a benchmark measures a state reached by the real menus. The constructor does it
 * all in order: build the game, pass the menus, run out the opening dialog, open the map and, if
 * asked, crowd it through Stage. Between presses it runs the engine, since the screens change over
 * frames. Afterwards the benchmark steps the public engine itself.
 */
#pragma once
// A real game on the map screen, started through its menus: the engine's backend chosen by the
// benchmark, and optionally a crowded map (fog, overlays, 40 enemies, 20 dens, the Scout's
// buttons).
#include <benchmark/benchmark.h>

#include "app/GameApp.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/ui.h"
#include "frame/flow/GameManager.h"
#include "frame/ui/Interface.h"
#include "frame/ui/ScreenManager.h"
#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/screens/MapScreen.h"
#include "map/Sector.h"
#include "map/SectorsStructure.h"
#include "units/TrollWalker.h"
#include "units/TrollsManager.h"

namespace bench {

struct MapGame {
    eng::Engine engine;

    // Static because it runs in the engine's initialiser, before the constructor's body; the fixed
    // seed, device and language keep runs alike.
    static eng::EngineOptions Options(eng::Backend backend) {
        eng::EngineOptions o;
        o.backend = backend;
        o.seed = 7;
        o.platform.dataDir = "/tmp/vorlins-bench-map";
        o.platform.deviceId = "0f3c2a9b-7d41-4e8a-b6c5-19e2d7a4f0b3";
        o.platform.language = "en";
        return o;
    }
    // A path that finds no object, or an object without a Button, is passed over silently, so a
    // wrong path raises no error here.
    void Click(const char* path) {
        if (auto* o = engine.scene().Find(path))
            if (auto* b = o->GetComponent<eng::Button>()) b->Click();
    }
    explicit MapGame(bool overlays, eng::Backend backend = eng::Backend::Software) : engine(Options(backend)) {
        eng::Log::SetPrintLevel(eng::LogLevel::Error);
        vorlins::BuildGame(engine);
        Click("PreLoad/ButtonHigh");
        engine.RunUntil([&] { return engine.scene().Find("Canvas/MainMenu") && engine.scene().Find("Canvas/MainMenu")->activeInHierarchy(); }, 60);
        Click("Canvas/MainMenu/Buttons1/ButtonNewGame");
        Click("Canvas/Interface/DifSettingsPlace/DifficultyLevelDialog/Panel/ButtonConfirm");
        engine.RunFor(1.5);
        // Level 1's scene dialog, line by line, and its task.
        for (int i = 0; i < 64 && GameManager::Instance->gameState == GameStates::SceneDialog; ++i) {
            // One press and one frame per round; the limit of 64 rounds keeps a dialog that stays
            // open from hanging the benchmark.
            Click("Canvas/Interface/SceneDialogPlace/SceneDialog/Tap");
            engine.Step();
        }
        engine.RunFor(1.5);
        auto* sm = ScreenManager::Instance;
        sm->interfaceBlock->CloseAllModalDialogs();
        sm->OpenScreen(sm->mapScreen);
        if (overlays) Stage();
        engine.RunFor(3);
    }
    void Stage() {
        SectorsStructure& map = *MapManager::Instance->sectorsStructure;
        auto& walkers = *MapManager::Instance->walkersManager;
        int i = 0, enemies = 0, dens = 0;
        for (Sector* s : map.GetAllSectors()) {
            // Counted before the village is skipped, so the remainders below follow a sector's
            // place in the whole list.
            ++i;
            if (s->surface.surfaceType == SurfaceTypes::Village) continue;
            if (i % 2) s->walkPlace->ClearFog();
            if (i % 11 == 0) s->walkPlace->Web();
            if (i % 13 == 0) s->walkPlace->Poison();
            if (i % 17 == 0) s->walkPlace->Torch();
            if (i % 29 == 0) s->storm.CreateStorm();
            // Sector 21 fits both this test and the den's (21 % 3 is 0, 21 % 5 is 1): if free, it
            // gets an enemy while fewer than 40 are made here, and a den only after that.
            if (i % 3 == 0 && enemies < 40 && !s->walkPlace->walker) {
                walkers.CreateEnemy(s, EnemyKinds::Ant);
                ++enemies;
            } else if (i % 5 == 1 && dens < 20 && !s->walkPlace->walker) {
                walkers.CreateDen(s, EnemyKinds::Spider);
                ++dens;
            }
            s->UpdateView();
        }
        ITroll* scout = TrollsManager::Instance->GetTroll(TrollTypes::SCOUT);
        ScreenManager::Instance->mapScreen->SelectTroll(*scout);
        ScreenManager::Instance->mapScreen->ShowActionsForCurrentTroll();
    }
};

}  // namespace bench
