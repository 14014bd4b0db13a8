#pragma once
// The village and its nine buildings, kept in one binding order (`kOrder`): every walk over the
// buildings, the saved array and the assault's candidates follow it, so it must never change.
#include <array>
#include <memory>
#include <vector>

#include "frame/base/IVillageLevels.h"
#include "save/lGardens.h"
#include "save/lMarketOffer.h"
#include "save/lSavedBuilding.h"
#include "save/lWorkshopInventory.h"
#include "village/Building.h"
#include "village/kinds/BuildingTypes.h"
#include "village/VillageAttackProcessor.h"

class Enemy;

class Village : public IVillageLevels {
public:
    static constexpr std::array<BuildingTypes, 9> kOrder = {
        BuildingTypes::FINDERS, BuildingTypes::BARRACKS, BuildingTypes::SCOUTS,
        BuildingTypes::WORKSHOP, BuildingTypes::FARM, BuildingTypes::MARKET,
        BuildingTypes::WALL, BuildingTypes::TREE, BuildingTypes::PRINCESS};

    Village();
    ~Village() override;
    Village(const Village&) = delete;
    Village& operator=(const Village&) = delete;

    // At start-up and at every new game and load: the assault's record, then every building
    // afresh in the village's order, then the save array.
    void Initialize();
    // Throws std::out_of_range (logged) for a value that names none of the nine.
    Building& GetBuilding(BuildingTypes type);
    const Building& GetBuilding(BuildingTypes type) const;
    int BuildingLevel(BuildingTypes type) const override { return GetBuilding(type).GetLevel(); }
    void SwitchBuilding(BuildingTypes type, bool on) { GetBuilding(type).SwitchOn(on); }
    // A fresh state: rooms reset, the level applied, the level's requirement cells, attention.
    // Shown flag, description flag and at-home marker stay.
    void SetupBuilding(BuildingTypes type, int level, bool isAttention);
    // The village's day: on the first weekday the market restocks, then the farm's day.
    void ProcessTurn();
    // An enemy reached the village: one assault, then its report in the message box.
    void ProcessEnemyAttack(Enemy* enemy);
    void UpdateView();
    // Some building asks for attention.
    bool IsNews() const;
    bool IsAllUpgraded() const;
    // The nine records in the village's order, refilled in place.
    const std::vector<lSavedBuilding>& GetSaveBuildingsStructure();
    // Checks all nine records before applying any; throws SaveDamaged for an array that is not
    // nine long, a level outside the building's range or an upgrade entry its rules never write.
    void SetupBuildings(const std::vector<lSavedBuilding>& saved);
    void SetupMarketOffer(const std::shared_ptr<lMarketOffer>& saved);
    void SetupWorkshopInventory(const std::shared_ptr<lWorkshopInventory>& saved);
    void SetupGardens(const std::shared_ptr<lGardens>& saved);

    // The buildings in the village's order.
    std::vector<Building*> buildings;
    std::vector<lSavedBuilding> lSavedBuildings;
    VillageAttackProcessor attackProcessor;

    // The market's, workshop's and farm's records: the rooms' own objects.
    std::shared_ptr<lMarketOffer> marketOffer;
    std::shared_ptr<lWorkshopInventory> workshopInventory;
    std::shared_ptr<lGardens> gardens;

private:
    // By kind number.
    std::array<std::unique_ptr<Building>, 9> byType_;
};
