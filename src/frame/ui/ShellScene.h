#pragma once
// Builders of the game's shell in the scene: the HUD with its message box, and the main menu.
#include "engine/object.h"

class Interface;
class MainMenuScreen;

// The HUD under the main canvas: its buttons, the places windows go under, the message box and
// the end titles' player. It lies over every screen, so it is built after them.
Interface* BuildInterface(eng::GameObject* canvas);
// The main menu screen, built hidden.
MainMenuScreen* BuildMainMenu(eng::GameObject* canvas);
