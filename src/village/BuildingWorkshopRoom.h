#pragma once
// The workshop's room: a chest of three pages of six cells, of which the building's level opens
// as many pages, and a craft table of two cells. Both are the dialog's; without them the room
// keeps its record as it was read.
#include <memory>

#include "engine/handle.h"
#include "save/lWorkshopInventory.h"
#include "village/IBuildingRoom.h"
#include "village/IBuildingWorkshopParts.h"

class BuildingWorkshopRoom : public IBuildingRoom {
public:
    void Initialize(Building* owner) override;
    // The pages follow the level (a lost page loses its finds); level 0 empties the table too.
    void ProcessLevelChange() override;
    int GetChestCount() const;
    // The record refilled from the cells (when there are any); a copy of it comes back.
    std::shared_ptr<lWorkshopInventory> GetSaveStructure();
    // The chest, then the table.
    void Setup(const lWorkshopInventory& saved);
    // Throws SaveDamaged for a record this workshop never writes at `level`: a chest other than
    // 18 long or a table other than 2, an unknown kind, a find on a page above the level, finds
    // on the table at level 0.
    void CheckSaved(const lWorkshopInventory& saved, int level) const;

    eng::Handle<IBuildingWorkshopChest> chestDialog;
    eng::Handle<IBuildingWorkshopTable> craftTable;
    // Made once and refilled in place, so whoever holds it sees the room's cells.
    const std::shared_ptr<lWorkshopInventory> record = std::make_shared<lWorkshopInventory>();
};
