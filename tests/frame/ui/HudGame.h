#pragma once
// A new game running headless, its opening dialog closed, with the screen manager and the HUD at
// hand.
#include "frame/ui/Interface.h"
#include "frame/ui/ScreenManager.h"
#include "support/GameFixture.h"

namespace test {

class HudGame : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Launch();
        StartToNewGame();
        sm = ScreenManager::Instance;
        hud = sm->interfaceBlock;
        // Level 1's scene dialog and the task after it, closed as the player would.
        FinishSceneDialog();
        hud->CloseAllModalDialogs();
    }
    ScreenManager* sm = nullptr;
    Interface* hud = nullptr;
};

}  // namespace test
