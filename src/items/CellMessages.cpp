/*
 * Without a screen manager or an interface block the message is lost and actionOk is never run.
 */
#include "items/CellMessages.h"

#include "frame/ui/Interface.h"
#include "frame/ui/ScreenManager.h"

void ShowItemMessage(const std::string& header, const std::string& text, bool isGood, std::function<void()> actionOk) {
    auto* sm = ScreenManager::Instance;
    if (sm && sm->interfaceBlock) sm->interfaceBlock->OpenModalDialog(header, text, std::move(actionOk), isGood);
}
