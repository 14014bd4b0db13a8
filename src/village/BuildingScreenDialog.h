#pragma once
// The building dialogs. Until the buildings' rooms are built, each is a plain screen over the
// dimming backdrop; back returns to the village.
#include "engine/handle.h"
#include "frame/ui/CommonDialogBG.h"
#include "frame/ui/DialogScreen.h"

class BuildingScreenDialog : public DialogScreen {
public:
    void Open(DialogScreen* from) override;
    void Close() override;
    void ProcessBackButton() override;

    // The backdrop shown while a building dialog is open (set on the scene).
    eng::Handle<CommonDialogBG> commonDialogBG;
};

class BuildingLiveHouseDialog : public BuildingScreenDialog {};
class BuildingMarketDialog : public BuildingScreenDialog {};
class BuildingTreeDialog : public BuildingScreenDialog {};
class BuildingWallDialog : public BuildingScreenDialog {};
class BuildingWorkshopDialog : public BuildingScreenDialog {};
class BuildingFarmDialog : public BuildingScreenDialog {};
class BuildingPrincessDialog : public BuildingScreenDialog {};
