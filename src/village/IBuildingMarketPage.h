#pragma once
// What the market's room asks of its page, whose ten cells hold the goods: the shelf of six, the
// market's pan and the player's pan of two each. The room restocks them, reads them for the save
// and restores them; the page is held by handle, so the room runs on without it.
#include <vector>

#include "items/kinds/FindKinds.h"
#include "save/lMarketOffer.h"

class Find;

class IBuildingMarketPage {
public:
    virtual ~IBuildingMarketPage() = default;
    // Shelf cell i shows kinds[i] faintly, usable or not.
    virtual void SetupRequFinds(const std::vector<FindKinds>& kinds) = 0;
    // The old goods on the shelf and on the market's pan are destroyed; the first shelf cells
    // take the new finds (which the page then owns), the others are blocked.
    virtual void SetupAvailableFinds(const std::vector<Find*>& finds) = 0;
    // The shelf and the market's pan emptied; the player's pan is left alone.
    virtual void Clear() = 0;
    virtual std::vector<int> GetPlayerScales() const = 0;
    virtual std::vector<int> GetMarketFinds() const = 0;
    virtual std::vector<int> GetMarketScales() const = 0;
    // Both pans and the shelf from a record; false when the record holds no shelf to restore.
    virtual bool Setup(const lMarketOffer& record) = 0;
};
