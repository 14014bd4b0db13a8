#pragma once
// One Vorlin. Until the Vorlins are built this holds only its kind.
#include "units/TrollTypes.h"

class ITroll {
public:
    explicit ITroll(TrollTypes type) : trollType(type) {}
    virtual ~ITroll() = default;

    TrollTypes trollType;
};
