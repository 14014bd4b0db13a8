#pragma once
// The village and its nine buildings. Until the village is built, a building is its saved
// record, and the rooms keep their records as they were read, so nothing is lost on a save.
#include <array>
#include <memory>
#include <vector>

#include "save/lGameState.h"
#include "village/BuildingTypes.h"

class Building {
public:
    BuildingTypes type = BuildingTypes::FINDERS;
    lSavedBuilding saved;
    int GetLevel() const { return saved.level; }
};

class Village {
public:
    // The order in which the village lists (and saves) its buildings.
    static constexpr std::array<BuildingTypes, 9> kSaveOrder = {
        BuildingTypes::FINDERS, BuildingTypes::BARRACKS, BuildingTypes::SCOUTS,
        BuildingTypes::WORKSHOP, BuildingTypes::FARM, BuildingTypes::MARKET,
        BuildingTypes::WALL, BuildingTypes::TREE, BuildingTypes::PRINCESS};

    void Initialize();
    // The village's day: on the first weekday the market restocks, then the farm grows.
    void ProcessTurn();
    void SetupBuilding(BuildingTypes type, int level, bool isAttention);
    Building& GetBuilding(BuildingTypes type) { return buildings_[static_cast<size_t>(type)]; }
    std::vector<lSavedBuilding> GetSaveBuildingsStructure() const;
    void SetupBuildings(const std::vector<lSavedBuilding>& saved);
    void SetupMarketOffer(const std::shared_ptr<lMarketOffer>& saved);
    void SetupWorkshopInventory(const std::shared_ptr<lWorkshopInventory>& saved);
    void SetupGardens(const std::shared_ptr<lGardens>& saved);

    std::shared_ptr<lMarketOffer> marketOffer;
    std::shared_ptr<lWorkshopInventory> workshopInventory;
    std::shared_ptr<lGardens> gardens;

private:
    std::array<Building, 9> buildings_{};
};
