#pragma once
// The state of one upgrade cell as the page shows it: the find it waits for (`None` for none)
// and whether it is blocked (filled, or nothing to ask for) or free to take that find.
#include "items/kinds/FindKinds.h"

struct UpgradeCell {
    FindKinds requFind = FindKinds::None;
    bool isBlocked = false;

    bool operator==(const UpgradeCell&) const = default;
};
