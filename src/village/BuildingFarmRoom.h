#pragma once
// The farm's room. Until the farm is built it keeps its gardens as their saved record (empty at
// every new village), so a loaded game saves back what it read; nothing grows yet. Its news
// flag is the record's.
#include <memory>

#include "save/lGardens.h"
#include "village/IBuildingRoom.h"

class BuildingFarmRoom : public IBuildingRoom {
public:
    void Initialize(Building* owner) override;
    void Reset() override;
    // The farm's day; the gardens do not grow yet, so it does nothing.
    void ProcessTurn() {}
    void Setup(const lGardens& saved);
    std::shared_ptr<lGardens> GetSaveStructure() const { return record; }

    // Made once and refilled in place, so whoever holds it sees the room's gardens.
    const std::shared_ptr<lGardens> record = std::make_shared<lGardens>();
};
