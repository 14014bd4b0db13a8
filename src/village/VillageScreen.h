#pragma once
// The village screen. Until the village is built it is a plain screen that opens the level's
// scene dialog by itself when the level asks; back opens the main menu.
#include "frame/ui/DialogScreen.h"

class VillageScreen : public DialogScreen {
public:
    void Open(DialogScreen* from) override;
    void ProcessBackButton() override;
};
