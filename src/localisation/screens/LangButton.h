#pragma once
// The main menu's language switch: shows the flag of the language in use, and a tap switches to
// the other language for the rest of the run.
#include <string>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui.h"

class LangButton : public eng::Component {
public:
    // Answers the button's "OnClick" on the same object.
    LangButton();

    // The image shows `iEng` while the language is English, else `iRus`.
    void UpdateView();
    void OnClick();
    void OnEnable() override { UpdateView(); }

    eng::Handle<eng::Image> image;
    std::string iEng;
    std::string iRus;
};
