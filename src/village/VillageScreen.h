#pragma once
// The village screen. Until the village is built it is a plain screen; back opens the main menu.
#include "frame/DialogScreen.h"

class VillageScreen : public DialogScreen {
public:
    void ProcessBackButton() override;
};
