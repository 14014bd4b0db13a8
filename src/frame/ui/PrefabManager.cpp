/*
 * Lends selection marks and action panels from two separate pools and takes them back. Build
 * creates the manager and its pools and sets their template paths; Initialize then makes this the
 * current instance and readies the pools. A missing pool is logged there, after which its Get
 * method returns nullptr and its Free method does nothing.
 */
#include "frame/ui/PrefabManager.h"

#include "engine/log.h"
#include "engine/scene.h"
#include "frame/ui/FrameTemplates.h"

void PrefabManager::Initialize() {
    BecomeInstance();
    if (seletions)
        seletions->Initialize();
    else
        eng::Log::Error("PrefabManager has no selection pool");
    if (actions)
        actions->Initialize();
    else
        eng::Log::Error("PrefabManager has no action pool");
    // Set even when a pool is missing, so it does not prove that both can lend.
    isloaded = true;
}

SelectionView* PrefabManager::GetSelection(eng::GameObject* parent) { return seletions ? seletions->Lend(parent) : nullptr; }

SectorActionsPrefab* PrefabManager::GetActions(eng::GameObject* parent) { return actions ? actions->Lend(parent) : nullptr; }

void PrefabManager::FreeSelection(SelectionView* view) {
    if (seletions) seletions->Return(view);
}

void PrefabManager::FreeAction(SectorActionsPrefab* view) {
    if (actions) actions->Return(view);
}

PrefabManager* PrefabManager::Build(eng::Scene& scene, eng::GameObject* parent) {
    eng::GameObject* object = scene.CreateObject("PrefabManager", parent);
    auto* manager = object->AddComponent<PrefabManager>();
    auto* selections = object->CreateChild("Selections")->AddComponent<PrefabSelectionHolder>();
    // selectionPrefab is a reference to the pool's own prefabPath, so this sets the path in the
    // base class; actionPrefab below works the same way.
    selections->selectionPrefab = kSelectionViewTemplate;
    auto* actionPanels = object->CreateChild("Actions")->AddComponent<PrefabActionsFolder>();
    actionPanels->actionPrefab = kSectorActionsTemplate;
    manager->seletions = selections;
    manager->actions = actionPanels;
    return manager;
}
