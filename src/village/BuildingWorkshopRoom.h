#pragma once
// The workshop's room. Until the workshop is built it keeps its chest and craft table as its
// saved record (empty cells at every new village), so a loaded game saves back what it read.
#include <memory>

#include "save/lWorkshopInventory.h"
#include "village/IBuildingRoom.h"

class BuildingWorkshopRoom : public IBuildingRoom {
public:
    void Initialize(Building* owner) override;
    void Setup(const lWorkshopInventory& saved) { *record = saved; }
    std::shared_ptr<lWorkshopInventory> GetSaveStructure() const { return record; }

    // Made once and refilled in place, so whoever holds it sees the room's cells.
    const std::shared_ptr<lWorkshopInventory> record = std::make_shared<lWorkshopInventory>();
};
