#pragma once
// The cards of the market, the farm and the workshop on the upgrade page: a picture per level
// and what the level brings, as a number (goods a week, finds a harvest, chest cells).
#include <string>
#include <vector>

#include "village/screens/BuildingUpgradeBlock.h"

// The common card: images[level] and a number, or no text where the level brings nothing.
class BuildingRoomBonusView : public IBuildingUpgradeLevelBonus {
public:
    void Setup(Building* building, int level) override;
    // What the card says for the level; empty for none.
    virtual std::string TextFor(int level) const = 0;

    eng::Image* image = nullptr;
    std::vector<std::string> images;
    eng::Label* text = nullptr;
};

// Goods a week: 2, 4, 6 (2 at level 0 too).
class BuildingMarketBonusView : public BuildingRoomBonusView {
public:
    std::string TextFor(int level) const override { return std::to_string(2 * level + 2); }
};

// Finds one harvest of every usable garden yields: 2, 4, 6; nothing at level 0.
class BuildingFarmBonusView : public BuildingRoomBonusView {
public:
    std::string TextFor(int level) const override { return level > 0 ? std::to_string(2 * level) : std::string(); }
};

// Usable chest cells: 6, 12, 18; nothing at level 0.
class BuildingWorkshopBonusView : public BuildingRoomBonusView {
public:
    std::string TextFor(int level) const override { return level > 0 ? std::to_string(6 * level) : std::string(); }
};
