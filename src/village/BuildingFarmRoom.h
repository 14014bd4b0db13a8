#pragma once
// The farm's room: as many of its three gardens as the building's level can be planted, a seed
// grows for Settings::farmGrowTime days whatever seed it is, and a ripe harvest is news until
// the farm's dialog opens. The gardens are the dialog's; without them the room keeps its record
// as it was read.
#include <memory>

#include "engine/handle.h"
#include "save/lGardens.h"
#include "village/IBuildingFarmGardens.h"
#include "village/IBuildingRoom.h"

class BuildingFarmRoom : public IBuildingRoom {
public:
    void Initialize(Building* owner) override;
    void Reset() override;
    // The gardens follow the level: a lost garden loses its crop.
    void ProcessLevelChange() override;
    // The farm's day: each garden grows one day.
    void ProcessTurn();
    int GetGardensCount() const;
    // The record refilled from the gardens (when there are any); a copy of it comes back.
    std::shared_ptr<lGardens> GetSaveStructure();
    void Setup(const lGardens& saved);
    // Throws SaveDamaged for a record this farm never writes at `level`: not three gardens, an
    // unknown kind, a growing garden with finds in its cells or without days left, a garden
    // above the level that is usable or holds anything.
    void CheckSaved(const lGardens& saved, int level) const;

    eng::Handle<IBuildingFarmGardens> gardensDialog;
    // Made once and refilled in place, so whoever holds it sees the room's gardens.
    const std::shared_ptr<lGardens> record = std::make_shared<lGardens>();
};
