#pragma once
// The menu of a tapped find. It hangs below the find object while it is shown, so a find knows
// its menu is open by finding it there.
#include "engine/object.h"

class FindMenu : public eng::Component {};
