#include "village/Village.h"

#include <stdexcept>

#include "engine/log.h"
#include "map/WorldManager.h"

void Village::Initialize() {
    for (size_t i = 0; i < buildings_.size(); ++i) {
        buildings_[i] = Building{};
        buildings_[i].type = static_cast<BuildingTypes>(i);
    }
    const int none = static_cast<int>(FindKinds::None);
    marketOffer = std::make_shared<lMarketOffer>();
    marketOffer->Setup(std::vector<int>(lMarketOffer::kMarketCells, none), std::vector<int>(lMarketOffer::kScalesCells, none),
                       std::vector<int>(lMarketOffer::kScalesCells, none));
    workshopInventory = std::make_shared<lWorkshopInventory>();
    workshopInventory->Setup(std::vector<int>(lWorkshopInventory::kInventoryCells, none),
                             std::vector<int>(lWorkshopInventory::kCraftTableCells, none));
    gardens = std::make_shared<lGardens>();
}

void Village::ProcessTurn() {
    // The market's goods and the farm's gardens are not built yet: the restock only shows in the
    // log, and the farm has nothing to grow.
    if (WorldManager::Instance && WorldManager::Instance->worldTime.dayOfWeek == 1) eng::Log::Debug("the market restocks");
}

void Village::SetupBuilding(BuildingTypes type, int level, bool isAttention) {
    Building& b = GetBuilding(type);
    b.saved.level = level;
    b.saved.isAttention = isAttention;
}

std::vector<lSavedBuilding> Village::GetSaveBuildingsStructure() const {
    std::vector<lSavedBuilding> out;
    for (BuildingTypes t : kSaveOrder) out.push_back(buildings_[static_cast<size_t>(t)].saved);
    return out;
}

void Village::SetupBuildings(const std::vector<lSavedBuilding>& saved) {
    if (saved.size() != kSaveOrder.size()) throw std::runtime_error("the saved village does not hold nine buildings");
    for (size_t i = 0; i < kSaveOrder.size(); ++i) GetBuilding(kSaveOrder[i]).saved = saved[i];
}

void Village::SetupMarketOffer(const std::shared_ptr<lMarketOffer>& saved) {
    if (saved) *marketOffer = *saved;
}
void Village::SetupWorkshopInventory(const std::shared_ptr<lWorkshopInventory>& saved) {
    if (saved) *workshopInventory = *saved;
}
void Village::SetupGardens(const std::shared_ptr<lGardens>& saved) {
    if (saved) *gardens = *saved;
}
