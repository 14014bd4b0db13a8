#pragma once
// The scene of the map's figures: a Vorlin's figure with its picture, death, cocoon, find icon,
// bomb and every animation, and the map's one fight cloud.
#include "engine/object.h"

class FightCloud;
class ITroll;
class TrollWalkerView;

// Made under `parent`, initialised, and attached to the Vorlin's walker.
TrollWalkerView* BuildTrollFigure(eng::GameObject* parent, ITroll& troll);
// Made under `parent` (the sector views' holder) and hidden.
FightCloud* BuildFightCloud(eng::GameObject* parent);
