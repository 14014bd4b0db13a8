#pragma once
// The upgrade showcase: raises the village's buildings one after another in a fixed order, a step
// every `deltaTime` seconds, starting from a village whose buildings are all at level 0.
#include "engine/object.h"
#include "engine/routine.h"
#include "village/kinds/BuildingTypes.h"

class Village;

class BuildingUpgradeCinema : public eng::Component {
public:
    // The building a step raises; none for a step outside the table.
    static bool BuildingOfStep(int step, BuildingTypes& type);
    void ProcessStep(int s);
    void OnEnable() override;

    Village* village = nullptr;
    float deltaTime = 0.4f;
    int step = 0;
    int maxStep = 40;

private:
    eng::Routine Showing();
    bool started_ = false;
};
