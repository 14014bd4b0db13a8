#pragma once
// Keeps the two pools of the map's most frequent small views for the whole run.
#include "engine/handle.h"
#include "frame/base/IManager.h"
#include "frame/ui/PrefabActionsFolder.h"
#include "frame/ui/PrefabSelectionHolder.h"

class PrefabManager : public ManagerInstance<PrefabManager> {
public:
    // Each pool sits on its own object below the manager (values set on the scene).
    eng::Handle<PrefabSelectionHolder> seletions;
    eng::Handle<PrefabActionsFolder> actions;

    void Initialize() override;

    // A selection mark or action panel placed under `parent` at local (0, 0, 0); nullptr when
    // its template cannot be made.
    SelectionView* GetSelection(eng::GameObject* parent);
    SectorActionsPrefab* GetActions(eng::GameObject* parent);
    // Back to the pool; a view that is not lent out is ignored.
    void FreeSelection(SelectionView* view);
    void FreeAction(SectorActionsPrefab* view);

    // The manager's object with its two pool objects, under `parent`; not yet initialised.
    static PrefabManager* Build(eng::Scene& scene, eng::GameObject* parent);
};
