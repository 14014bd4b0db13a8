#include "village/BuildingWorkshopRoom.h"

#include <vector>

#include "items/FindKinds.h"

void BuildingWorkshopRoom::Initialize(Building* owner) {
    IBuildingRoom::Initialize(owner);
    const int none = static_cast<int>(FindKinds::None);
    record->Setup(std::vector<int>(lWorkshopInventory::kInventoryCells, none),
                  std::vector<int>(lWorkshopInventory::kCraftTableCells, none));
}
