#pragma once
// The real game headless, with the campaign's handles: the level table, the dialog window, the
// task message and the level record of the main saved file.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "campaign/LevelManager.h"
#include "campaign/screens/SceneDialogView.h"
#include "frame/flow/GameManager.h"
#include "frame/services/DialogManager.h"
#include "frame/ui/Interface.h"
#include "frame/ui/ModalDialog.h"
#include "frame/ui/ScreenManager.h"
#include "support/GameFixture.h"
#include "support/MainSaveFile.h"

namespace test {

class CampaignGame : public GameFixture {
protected:
    std::filesystem::path Main() { return dataDir / "lbmeiwwc"; }
    std::filesystem::path Backup() { return dataDir / "lbmeiwwc1"; }

    LevelManager& Levels() { return *LevelManager::Instance; }
    Interface& Hud() { return *ScreenManager::Instance->interfaceBlock; }
    SceneDialogView* Window() {
        eng::GameObject* o = Find(kSceneDialog);
        return o ? o->GetComponent<SceneDialogView>() : nullptr;
    }
    void Tap() {
        Click(std::string(kSceneDialog) + "/Tap");
        engine->Step();
    }
    // Taps to the close, leaving the closing fade under way.
    void TapThroughDialog() {
        for (int i = 0; i < 64 && GameManager::Instance->gameState == GameStates::SceneDialog; ++i) Tap();
        ASSERT_EQ(GameManager::Instance->gameState, GameStates::PlayerTurn);
    }
    bool TaskShown() { return Hud().modalDialog && Hud().modalDialog->IsActiveDialog(); }
    std::string TaskHeader() { return Hud().modalDialog->header->text(); }
    std::string TaskText() { return Hud().modalDialog->description->text(); }
    void CloseTask() {
        Hud().CloseAllModalDialogs();
        engine->Step();
    }

    // A new game whose first dialog has been tapped through, its task closed and its
    // after-dialog second passed.
    void StartPastFirstDialog() {
        Launch();
        StartToNewGame();
        FinishSceneDialog();
        CloseTask();
        engine->RunFor(1.1);
    }
};

}  // namespace test
