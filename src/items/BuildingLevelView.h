#pragma once
// Shows a workshop level (or any building level) as one picture of a list; a level past the list
// shows the last picture.
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/ui.h"

class BuildingLevelView : public eng::Component {
public:
    void Setup(int newLevel) {
        level = newLevel;
        if (!image || pictures.empty()) return;
        int i = newLevel < 0 ? 0 : newLevel >= static_cast<int>(pictures.size()) ? static_cast<int>(pictures.size()) - 1 : newLevel;
        image->SetPicture(pictures[static_cast<size_t>(i)]);
    }

    eng::Image* image = nullptr;
    std::vector<std::string> pictures;
    int level = 0;
};
