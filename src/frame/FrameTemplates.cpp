#include "frame/FrameTemplates.h"

#include "engine/templates.h"
#include "map/SectorActionsPrefab.h"
#include "map/SelectionView.h"

void RegisterFrameTemplates(eng::Templates& templates) {
    templates.Register(kSelectionViewTemplate, &SelectionView::MakeTemplate);
    templates.Register(kSectorActionsTemplate, &SectorActionsPrefab::MakeTemplate);
}
