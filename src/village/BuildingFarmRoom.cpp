#include "village/BuildingFarmRoom.h"

void BuildingFarmRoom::Initialize(Building* owner) {
    IBuildingRoom::Initialize(owner);
    *record = lGardens{};
    isNews = false;
}

void BuildingFarmRoom::Reset() {
    IBuildingRoom::Reset();
    record->isNews = false;
}

void BuildingFarmRoom::Setup(const lGardens& saved) {
    *record = saved;
    isNews = saved.isNews;
}
