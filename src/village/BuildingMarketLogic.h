#pragma once
// The market's room: each week the trader lays the first 2 x level + 2 kinds of the offer list
// on the shelf; the shelf and both pans are the page's cells, which the room restocks, saves and
// restores. Without a page the room keeps its record as it was read.
#include <memory>
#include <vector>

#include "engine/handle.h"
#include "items/kinds/FindKinds.h"
#include "save/lMarketOffer.h"
#include "village/IBuildingMarketPage.h"
#include "village/IBuildingRoom.h"

class BuildingMarketLogic : public IBuildingRoom {
public:
    void Initialize(Building* owner) override;
    // Every level change restocks.
    void ProcessLevelChange() override { ResetGoods(); }
    // The week's goods: the old shelf and the goods left on the market's pan are destroyed, the
    // player's pan is kept.
    void ResetGoods();
    // The goods a week brings at the building's level: 2, 4 or 6.
    int GetGoodsCount() const;
    // The shelf and the market's pan emptied, before a load.
    void Clear();
    // The record refilled from the cells (when there is a page); a copy of it comes back.
    std::shared_ptr<lMarketOffer> GetSaveStructure();
    // Restores the cells; a record without a shelf restocks it.
    void Setup(const lMarketOffer& saved);
    // Throws SaveDamaged for a record this market never writes at `level`: a shelf or pan of
    // another length, an unknown kind, a quest find in any cell, a find on a blocked shelf cell.
    void CheckSaved(const lMarketOffer& saved, int level) const;

    // The goods in shelf order; the shelf shows the first six. Wood and a board come first, since
    // the workshop is built of them before anything can cut wood; iron bars come with the first
    // upgrade, since a pickax for iron ore is made of one.
    std::vector<FindKinds> marketOffers = {FindKinds::Wood,  FindKinds::Board,   FindKinds::IronBar, FindKinds::Rope,
                                           FindKinds::Glass, FindKinds::GoldBar, FindKinds::Sapphire};
    eng::Handle<IBuildingMarketPage> dialog;
    // Made once and refilled in place, so whoever holds it sees the room's cells.
    const std::shared_ptr<lMarketOffer> record = std::make_shared<lMarketOffer>();
};
