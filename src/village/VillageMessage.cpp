/*
 * Passes a report's header, text and good-or-bad flag to the interface block, which it reaches
 * through the screen manager.
 */
#include "village/VillageMessage.h"

#include "frame/Interface.h"
#include "frame/ScreenManager.h"

void OpenVillageMessage(const std::string& header, const std::string& text, bool isGood) {
    auto* sm = ScreenManager::Instance;
    if (sm && sm->interfaceBlock) sm->interfaceBlock->OpenModalDialog(header, text, nullptr, isGood);
}
