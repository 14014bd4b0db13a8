#pragma once
// The upgrade rules of the eight buildings that rise by three finds a step. The Finder's,
// Warrior's and Scout's houses and the wall are held back by the Tree: their third level needs
// the Tree at 1, their fourth the Tree at 2.
#include "village/IBuildingUpgrade.h"

class BuildingUpgradeTreeGated : public IBuildingUpgrade {
public:
    bool IsAvNextLevel() const override;
};

class BuildingUpgradeFinders : public BuildingUpgradeTreeGated {
public:
    void Initialize(Building* owner) override;
};

class BuildingUpgradeBarracks : public BuildingUpgradeTreeGated {
public:
    void Initialize(Building* owner) override;
};

class BuildingUpgradeScouts : public BuildingUpgradeTreeGated {
public:
    void Initialize(Building* owner) override;
};

class BuildingUpgradeWall : public BuildingUpgradeTreeGated {
public:
    void Initialize(Building* owner) override;
};

class BuildingUpgradePrincess : public IBuildingUpgrade {
public:
    void Initialize(Building* owner) override;
};

// The farm's page works from level 1.
class BuildingUpgradeFarm : public IBuildingUpgrade {
public:
    void Initialize(Building* owner) override;
    bool IsFunctional() const override;
};

// The workshop's page works from level 1.
class BuildingUpgradeWorkshop : public IBuildingUpgrade {
public:
    void Initialize(Building* owner) override;
    bool IsFunctional() const override;
};

class BuildingUpgradeMarket : public IBuildingUpgrade {
public:
    void Initialize(Building* owner) override;
};
