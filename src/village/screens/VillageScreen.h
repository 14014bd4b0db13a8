#pragma once
// The village screen: the nine buildings as pictures that follow their levels. It opens the
// level's scene dialog by itself when the level asks; back opens the main menu, but not while a
// scene dialog is open.
#include "frame/ui/DialogScreen.h"

class VillageScreen : public DialogScreen {
public:
    void Open(DialogScreen* from) override;
    void UpdateView() override;
    void ProcessBackButton() override;
};
