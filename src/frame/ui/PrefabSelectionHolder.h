#pragma once
// The pool of sector selection marks.
#include "frame/ui/ViewPool.h"
#include "map/screens/SelectionView.h"

class PrefabSelectionHolder : public ViewPool<SelectionView> {
public:
    std::string& selectionPrefab = prefabPath;
    Views& busySelections = busyViews;
    Views& freeSelections = freeViews;
};
