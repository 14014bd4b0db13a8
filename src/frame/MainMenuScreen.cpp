/*
 * Quits the game through the platform layer when the back key is pressed on the main menu.
 */
#include "frame/MainMenuScreen.h"

#include "engine/engine.h"

void MainMenuScreen::ProcessBackButton() { eng::Engine::Current().platform().Quit(); }
