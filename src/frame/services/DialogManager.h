#pragma once
// The scene dialogs of the campaign. Until they are built it only knows whether one is open.
#include "frame/base/IManager.h"

class DialogManager : public ManagerInstance<DialogManager> {
public:
    void Initialize() override {
        isActiveDialog = false;
        BecomeInstance();
        isloaded = true;
    }
    // A scene-dialog window is open.
    bool isActiveDialog = false;
};
