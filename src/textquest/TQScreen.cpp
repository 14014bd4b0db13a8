/*
 * Handles back by opening the main menu, or does nothing without one.
 */
#include "textquest/TQScreen.h"

#include "frame/ui/MainMenuScreen.h"
#include "frame/ui/ScreenManager.h"

void TQScreen::ProcessBackButton() {
    auto* sm = ScreenManager::Instance;
    if (sm && sm->mainMenuScreen) sm->OpenScreen(sm->mainMenuScreen);
}
