#pragma once
// The text quest's screen. Until the text quest is built it is a plain screen; back opens the
// main menu.
#include "frame/ui/DialogScreen.h"

class TQScreen : public DialogScreen {
public:
    void ProcessBackButton() override;
};
