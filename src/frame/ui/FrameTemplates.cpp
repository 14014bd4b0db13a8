/*
 * Fills the engine's template registry with the builders for the frame's views, dialogs and end
 * titles, so that other code can ask for them by path. Each entry pairs a path constant with the
 * MakeTemplate function of the class it builds.
 */
#include "frame/ui/FrameTemplates.h"

#include "campaign/screens/SceneDialogView.h"
#include "engine/templates.h"
#include "frame/services/DialogManager.h"
#include "frame/services/DifficultManager.h"
#include "frame/services/DonateManager.h"
#include "frame/ui/DifficultyLevelDialog.h"
#include "frame/ui/DonateDialogMagicShop.h"
#include "frame/ui/EffectTemplates.h"
#include "frame/ui/InterfaceTitles.h"
#include "map/screens/SectorActionsPrefab.h"
#include "map/screens/SelectionView.h"

void RegisterFrameTemplates(eng::Templates& templates) {
    templates.Register(kSelectionViewTemplate, &SelectionView::MakeTemplate);
    templates.Register(kSectorActionsTemplate, &SectorActionsPrefab::MakeTemplate);
    templates.Register(kDifficultyDialogTemplate, &DifficultyLevelDialog::MakeTemplate);
    templates.Register(kTitlesFlashTemplate, &TitlesFlash::MakeTemplate);
    templates.Register(kTitlesTemplate, &TitlesView::MakeTemplate);
    templates.Register(kSceneDialogTemplate, &SceneDialogView::MakeTemplate);
    templates.Register(kDonateDialogTemplate, &DonateDialogMagicShop::MakeTemplate);
    // The explosions and the value pop-up keep their own list, so a new effect is added there.
    RegisterEffectTemplates(templates);
}
