#include "village/BuildingMarketLogic.h"

#include <vector>

#include "engine/log.h"
#include "items/FindKinds.h"

void BuildingMarketLogic::Initialize(Building* owner) {
    IBuildingRoom::Initialize(owner);
    Clear();
}

void BuildingMarketLogic::ResetGoods() { eng::Log::Debug("the market restocks"); }

void BuildingMarketLogic::Clear() {
    const int none = static_cast<int>(FindKinds::None);
    record->Setup(std::vector<int>(lMarketOffer::kMarketCells, none),
                  std::vector<int>(lMarketOffer::kScalesCells, none),
                  std::vector<int>(lMarketOffer::kScalesCells, none));
}
