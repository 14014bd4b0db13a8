#include "textquest/TQScreen.h"

#include "frame/MainMenuScreen.h"
#include "frame/ScreenManager.h"

void TQScreen::ProcessBackButton() {
    auto* sm = ScreenManager::Instance;
    if (sm && sm->mainMenuScreen) sm->OpenScreen(sm->mainMenuScreen);
}
