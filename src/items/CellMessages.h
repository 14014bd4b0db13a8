#pragma once
// The HUD's message box as the cells and the find menu use it: with or without an OK action.
#include <functional>
#include <string>

// Nothing happens when there is no HUD (a cell tested on its own).
void ShowItemMessage(const std::string& header, const std::string& text, bool isGood,
                     std::function<void()> actionOk = nullptr);
