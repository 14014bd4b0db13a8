#pragma once
// A tap on its object asks the map screen to show the Finder's actions (shown only while the
// Finder is selected and it is the player's turn).
#include "engine/object.h"

class ActionTest : public eng::Component {
public:
    void OnTap();
};
