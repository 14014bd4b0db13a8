#pragma once
// A room's dialog shows either the room's own page or the upgrade page, and the header follows:
// one switch for the farm's and the market's dialogs.
#include "village/screens/BuildingInfo.h"
#include "village/screens/BuildingUpgradeBlock.h"

template <class Page>
void SwitchRoomPage(Page* page, BuildingUpgradeBlock* upgradeBlock, BuildingInfo* info, bool showUpgrade) {
    if (page) showUpgrade ? page->Close() : page->Show();
    if (upgradeBlock) showUpgrade ? upgradeBlock->Show() : upgradeBlock->Close();
    if (info) showUpgrade ? info->ShowUpgrade() : info->CloseUpgrade();
}
