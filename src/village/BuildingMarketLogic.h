#pragma once
// The market's room. Until the market is built it keeps its shelf and scales as its saved
// record (empty cells at every new village), so a loaded game saves back what it read; its
// weekly restock only shows in the log.
#include <memory>

#include "save/lMarketOffer.h"
#include "village/IBuildingRoom.h"

class BuildingMarketLogic : public IBuildingRoom {
public:
    void Initialize(Building* owner) override;
    // The week's new goods.
    void ResetGoods();
    // Every cell empty.
    void Clear();
    void Setup(const lMarketOffer& saved) { *record = saved; }
    std::shared_ptr<lMarketOffer> GetSaveStructure() const { return record; }

    // Made once and refilled in place, so whoever holds it sees the room's cells.
    const std::shared_ptr<lMarketOffer> record = std::make_shared<lMarketOffer>();
};
