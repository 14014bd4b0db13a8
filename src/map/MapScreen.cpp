#include "map/MapScreen.h"

#include "frame/ui/ScreenManager.h"
#include "village/VillageScreen.h"

void MapScreen::ProcessBackButton() {
    auto* sm = ScreenManager::Instance;
    if (sm && sm->villageScreen) sm->OpenScreen(sm->villageScreen);
}
