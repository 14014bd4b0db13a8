/*
 * Declares two components bound to one Building: the garden set, driven through
 * IBuildingFarmGardens and exchanging its state with a save as lGarden records, and the page,
 * shown or hidden by switching its game object.
 */
#pragma once
// The farm's three gardens and the farm page that shows them.
#include <vector>

#include "engine/object.h"
#include "village/IBuildingFarmGardens.h"

class Building;
class BuildingFarmGarden;

class BuildingFarmGardens : public eng::Component, public IBuildingFarmGardens {
public:
    void Initialize(Building* b);
    void UpdateView();
    void SetupGardensCount(int count) override;
    void ProcessTurn() override;
    std::vector<lGarden> GetGardensForSave() override;
    void Setup(const std::vector<lGarden>& saved) override;

    // Set on the scene, in garden order.
    std::vector<BuildingFarmGarden*> gardens;
    Building* building = nullptr;
    // Holds lGardens::kGardens default records from the start, so it has its full length before
    // anything is written to it.
    std::vector<lGarden> lGardensForSave = std::vector<lGarden>(lGardens::kGardens);
};

class BuildingFarmPage : public eng::Component {
public:
    void Initialize(Building* b);
    void Show() { gameObject()->SetActive(true); }
    void Close() { gameObject()->SetActive(false); }
    void UpdateView();

    BuildingFarmGardens* gardens = nullptr;
    Building* building = nullptr;
};
