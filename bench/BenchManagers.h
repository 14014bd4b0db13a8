#pragma once
// The templates of finds and enemies, and the managers the Vorlins and enemies stand on (finds, campaign, map, world, Vorlins,
// difficulty), built in start-up order on a headless engine, with the first level current.
#include "campaign/LevelManager.h"
#include "enemies/screens/EnemyTemplates.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "frame/services/DifficultManager.h"
#include "items/FindsManager.h"
#include "items/screens/ItemTemplates.h"
#include "map/MapManager.h"
#include "map/WorldManager.h"
#include "units/TrollsManager.h"

namespace bench {

template <class M>
M* MakeManager(eng::Engine& engine, const char* name) {
    M* m = engine.scene().CreateObject(name)->AddComponent<M>();
    m->Initialize();
    return m;
}

inline void StartManagers(eng::Engine& engine) {
    RegisterItemTemplates(engine.templates());
    RegisterEnemyTemplates(engine.templates());
    MakeManager<FindsManager>(engine, "FindsManager");
    MakeManager<LevelManager>(engine, "LevelManager");
    MakeManager<MapManager>(engine, "MapManager");
    MakeManager<WorldManager>(engine, "WorldManager");
    MakeManager<TrollsManager>(engine, "TrollsManager");
    MakeManager<DifficultManager>(engine, "DifficultManager");
    LevelManager::Instance->SetupLevel(0);
}

}  // namespace bench
