// A game saved before its level's scene dialog was read, loaded in a new run: once the dialog is
// read the map shows buttons only round the Vorlin whose card is marked, and exactly one card is
// marked. The picture is checked as a player looks at it and written when VORLINS_SHOTS_DIR names
// a folder.
#include <gtest/gtest.h>

#include <string>

#include "../support/GameFixture.h"
#include "campaign/Level.h"
#include "campaign/LevelManager.h"
#include "frame/ui/Interface.h"
#include "frame/ui/ScreenManager.h"
#include "map/MapManager.h"
#include "map/screens/MapScreen.h"
#include "map/Sector.h"
#include "map/screens/SectorActionsPrefab.h"
#include "map/screens/SectorActionsView.h"
#include "map/screens/SectorView.h"
#include "map/SectorsStructure.h"
#include "map/screens/SectorsView.h"
#include "support/Pictures.h"
#include "units/ITroll.h"
#include "units/screens/TrollPanel.h"
#include "units/screens/TrollPanelTroll.h"
#include "units/TrollWalker.h"
#include "units/TrollsManager.h"

namespace {

struct Shot {
    const char* lang;
    int w, h;
};

class LoadSelectionShots : public test::GameFixture, public ::testing::WithParamInterface<Shot> {};

TEST_P(LoadSelectionShots, TheButtonsShownAreTheMarkedCardsVorlins) {
    const Shot s = GetParam();
    Launch(eng::Backend::Software, s.w, s.h, s.lang);
    StartToNewGame();
    engine->RunFor(1.5);
    FinishSceneDialog();
    ScreenManager::Instance->interfaceBlock->CloseAllModalDialogs();
    // Reading the dialog marked it as shown. The mark is cleared just before saving so that the
    // save looks like one made before the dialog was read; otherwise the load would have no dialog
    // to open.
    LevelManager::Instance->curLevel->isDialogShowed = false;
    GameManager::Instance->Save();

    // The second launch stands for the new run: what it continues from is the save written above.
    Launch(eng::Backend::Software, s.w, s.h, s.lang);
    StartToMainMenu();
    ContinueFromMenu();
    ASSERT_TRUE(engine->RunUntil([] { return GameManager::Instance->gameState == GameStates::SceneDialog; }, 10))
        << "the level's dialog did not open after the load";
    FinishSceneDialog();
    engine->RunFor(1.5);
    auto* sm = ScreenManager::Instance;
    sm->interfaceBlock->CloseAllModalDialogs();
    sm->OpenScreen(sm->mapScreen);
    engine->RunFor(1.5);

    TrollPanel& panel = *sm->mapScreen->trollPanel;
    int marked = 0;
    // Cards that are not visible are left out, so a mark remaining on a hidden card does not
    // count.
    for (TrollPanelTroll* card : panel.trolls->trolls)
        if (card->gameObject()->activeInHierarchy() && card->isSelect) {
            ++marked;
            EXPECT_EQ(card->troll, panel.GetCurTroll()) << "a card is marked that is not the current one";
        }
    EXPECT_EQ(marked, 1) << "cards marked";
    ITroll* current = panel.GetCurTroll();
    ASSERT_NE(current, nullptr);
    int sectorsWithButtons = 0;
    for (Sector* sector : MapManager::Instance->sectorsStructure->GetAllSectors()) {
        // A sector may have no button prefab at all, or one that shows nothing; both are passed
        // over.
        SectorActionsPrefab* p = SectorsView::ViewOf(*sector)->actions->actionsPrefab.get();
        if (!p || p->ShownButtons().empty()) continue;
        ++sectorsWithButtons;
        const Sector* home = current->walker->GetSector();
        const int dx = sector->position.x - home->position.x, dy = sector->position.y - home->position.y;
        // The squared distance allows the Vorlin's own sector and the eight around it: a diagonal
        // step gives 1 + 1 = 2, while two sectors along one axis give 4 and fail.
        EXPECT_LE(dx * dx + dy * dy, 2) << "buttons at " << sector->position.x << "," << sector->position.y
                                        << " away from the current Vorlin";
    }
    // Without this check a map with no buttons would pass, since the loop would have found nothing
    // to object to.
    EXPECT_GT(sectorsWithButtons, 0) << "the dialog's end shows the current Vorlin's buttons";
    test::CheckPicture(*engine, sm->mapScreen->gameObject()->Path(),
                       "load_selection_" + std::string(s.lang) + "_" + std::to_string(s.w) + ".png");
}

INSTANTIATE_TEST_SUITE_P(Sizes, LoadSelectionShots,
                         ::testing::Values(Shot{"en", 1280, 720}, Shot{"ru", 1280, 720}, Shot{"en", 1920, 1080},
                                           Shot{"ru", 1920, 1080}),
                         [](const ::testing::TestParamInfo<Shot>& i) {
                             // Language and width are enough to keep the names unique, as in
                             // en_1280 and en_1920, because no two sizes here share a width. A new
                             // size of equal width would need its height added.
                             return std::string(i.param.lang) + "_" + std::to_string(i.param.w);
                         });

}  // namespace
