#pragma once
// The village's reports go to the HUD's one message box, with no action; nothing without a HUD.
#include <string>

void OpenVillageMessage(const std::string& header, const std::string& text, bool isGood);
