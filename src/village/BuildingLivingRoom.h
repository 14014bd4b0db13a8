#pragma once
// A Vorlin's house: the house's level is its Vorlin's level, and every level change heals it 5.
#include "units/kinds/TrollTypes.h"
#include "village/IBuildingRoom.h"

class ITroll;

class BuildingLivingRoom : public IBuildingRoom {
public:
    explicit BuildingLivingRoom(TrollTypes kind) : trollKind(kind) {}

    // The Vorlin takes the house's level, then heals 5 up to its maximum.
    void ProcessLevelChange() override;
    // Its walker stands on the village.
    bool IsTrollAtHome() const;
    // None before the Vorlins exist.
    ITroll* GetTroll() const;
    // The house's own revival; with `isDowngrade` it costs the house a level.
    void Resurrect(bool isDowngrade);

    // Which Vorlin lives here.
    TrollTypes trollKind;
};
