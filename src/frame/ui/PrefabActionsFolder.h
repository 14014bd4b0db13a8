#pragma once
// The pool of sector action panels.
#include "frame/ui/ViewPool.h"
#include "map/screens/SectorActionsPrefab.h"

class PrefabActionsFolder : public ViewPool<SectorActionsPrefab> {
public:
    std::string& actionPrefab = prefabPath;
    Views& busyActions = busyViews;
    Views& freeActions = freeViews;
};
