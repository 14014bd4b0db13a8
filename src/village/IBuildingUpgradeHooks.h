#pragma once
// The two presentation steps of a Tree upgrade that belong to its dialog: the upgrade animation
// (with its sound) and the header's level change. Either may be absent.
#include "engine/object.h"

class IBuildingUpgradeAnimation : public eng::Component {
public:
    virtual void Play() = 0;
};

class IBuildingInfoHeader : public eng::Component {
public:
    // The header's picture and level badge move to the building's new level.
    virtual void PlayUpgradeLevel() = 0;
};
