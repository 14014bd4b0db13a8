#include "frame/ui/DialogScreen.h"

#include "campaign/LevelManager.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "frame/ui/Interface.h"
#include "frame/ui/ScreenManager.h"

void DialogScreen::Open(DialogScreen* from) {
    gameObject()->SetActive(true);
    dialogFrom = from;
    UpdateView();
}

void DialogScreen::Close() { gameObject()->SetActive(false); }

void DialogScreen::FixCameraSize() {
    if (camera) cameraSize = camera->size;
}

void DialogScreen::RestoreCameraSize() {
    if (!camera) return;
    camera->size = cameraSize;
    camera->gameObject()->scene().MarkDirty();
}

void DialogScreen::FixCameraPosition() {
    if (camera) cameraPosition = camera->gameObject()->localPosition();
}

void DialogScreen::RestoreCameraPosition() {
    if (camera) camera->gameObject()->SetLocalPosition(cameraPosition);
}

void DialogScreen::CheckAutoDialogue() {
    auto* levels = LevelManager::Instance;
    auto* screens = ScreenManager::Instance;
    if (levels && levels->IsNeedToAutoOpenDialog() && screens && screens->interfaceBlock)
        screens->interfaceBlock->ShowCurrentDialog();
}

void DialogScreen::Update(float) {
    // A screen fading out after it was left is still active for a moment: only the open one
    // answers the key, and a window open over it closes first.
    const ScreenManager* sm = ScreenManager::Instance;
    if (sm && sm->currentScreen != this) return;
    if (!eng::Engine::Current().input().BackPressed()) return;
    Interface* hud = sm ? sm->interfaceBlock : nullptr;
    if (hud && hud->CloseTopWindow()) return;
    ProcessBackButton();
}
