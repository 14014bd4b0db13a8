#pragma once
// A room's dialog shows either the room's own page or the upgrade page, and the header follows:
// one switch for the farm's and the market's dialogs.
#include "village/BuildingInfo.h"
#include "village/BuildingUpgradeBlock.h"

template <class Page>
void SwitchRoomPage(Page* page, BuildingUpgradeBlock* upgradeBlock, BuildingInfo* info, bool showUpgrade) {
    if (page) {
        if (showUpgrade)
            page->Close();
        else
            page->Show();
    }
    if (upgradeBlock) {
        if (showUpgrade)
            upgradeBlock->Show();
        else
            upgradeBlock->Close();
    }
    if (info) {
        if (showUpgrade)
            info->ShowUpgrade();
        else
            info->CloseUpgrade();
    }
}
