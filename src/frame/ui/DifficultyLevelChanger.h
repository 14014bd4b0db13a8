#pragma once
// The looks of the difficulty dialog's controls: a preset button, lit when its preset is
// selected, and the option's tick box.
#include <string>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui.h"

class DifficultyLevelChanger : public eng::Component {
public:
    std::string imageActive;
    std::string imagePassive;
    eng::Color colorTextActive;
    eng::Color colorTextPassive;
    eng::Handle<eng::Image> image;
    eng::Handle<eng::Label> text;

    void UpdateView(bool isActive) {
        if (text) text->SetColor(isActive ? colorTextActive : colorTextPassive);
        if (image) image->SetPicture(isActive ? imageActive : imagePassive);
    }
};

class DifficultyLevelOption : public eng::Component {
public:
    std::string imageActive;
    std::string imagePassive;
    eng::Handle<eng::Image> image;

    void UpdateView(bool isActive) {
        if (image) image->SetPicture(isActive ? imageActive : imagePassive);
    }
};
