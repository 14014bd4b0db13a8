#pragma once
// The base of every building dialog: back returns to the village, and the first opening of a
// building shows its description once (the flag travels in the saved game).
#include "engine/handle.h"
#include "frame/ui/CommonDialogBG.h"
#include "frame/ui/DialogScreen.h"

class Building;

class BuildingScreenDialog : public DialogScreen {
public:
    void Open(DialogScreen* from) override;
    void Close() override;
    void ProcessBackButton() override;
    // After an upgrade, and when the upgrade page's animation ends; nothing here.
    virtual void UpdateViewAfterUpgrade() {}
    virtual void OpenMainPage() {}
    // The first opening's description.
    virtual void OnOpen(Building* building);
    void ShowLearningDialog(Building* building);
    void PlayOpenedSound();
    void PlayCloseSound();
    // The close button: the door closes and the village opens.
    virtual void CloseToVillage();

    // The backdrop shown while a building dialog is open (set on the scene).
    eng::Handle<CommonDialogBG> commonDialogBG;
};
