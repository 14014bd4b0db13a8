/*
 * Ties each template name to the static MakeTemplate function of its view, so that the view can be
 * asked for by name. A name registered here has to be the one its pool asks for.
 */
#include "frame/FrameTemplates.h"

#include "engine/templates.h"
#include "frame/DifficultManager.h"
#include "frame/DifficultyLevelDialog.h"
#include "frame/InterfaceTitles.h"
#include "map/SectorActionsPrefab.h"
#include "map/SelectionView.h"

void RegisterFrameTemplates(eng::Templates& templates) {
    templates.Register(kSelectionViewTemplate, &SelectionView::MakeTemplate);
    templates.Register(kSectorActionsTemplate, &SectorActionsPrefab::MakeTemplate);
    templates.Register(kDifficultyDialogTemplate, &DifficultyLevelDialog::MakeTemplate);
    templates.Register(kTitlesFlashTemplate, &TitlesFlash::MakeTemplate);
    templates.Register(kTitlesTemplate, &TitlesView::MakeTemplate);
}
