#pragma once
// The main menu's sound switch: its picture follows the sound switch, and a tap turns it.
#include <string>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui.h"

class ButtonSoundController : public eng::Component {
public:
    eng::Handle<eng::Image> buttonImage;
    std::string spriteOn;
    std::string spriteOff;

    void RevertSound();
    void UpdateView();
};
