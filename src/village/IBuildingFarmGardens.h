#pragma once
// What the farm's room asks of its gardens, which hold the seeds and the harvests in their cells:
// the level's usable gardens, the day's growth, and the saved records. Held by handle, so the
// room runs on without them.
#include <vector>

#include "save/lGardens.h"

class IBuildingFarmGardens {
public:
    virtual ~IBuildingFarmGardens() = default;
    // The first `count` gardens usable with their content; the others emptied and closed.
    virtual void SetupGardensCount(int count) = 0;
    virtual void ProcessTurn() = 0;
    virtual std::vector<lGarden> GetGardensForSave() = 0;
    // Exactly the record's gardens, in order.
    virtual void Setup(const std::vector<lGarden>& gardens) = 0;
};
