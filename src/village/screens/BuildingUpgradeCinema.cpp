/*
 * Runs a timed coroutine that upgrades the village's buildings one at a time from a constant
 * table. Enabling the component prepares the village and starts the coroutine; each pass waits,
 * advances `step` and upgrades the building listed for it. With the default `maxStep` of 40, steps
 * 24 to 40 match no row and pass without an upgrade.
 */
#include "village/screens/BuildingUpgradeCinema.h"

#include "campaign/LevelManager.h"
#include "frame/base/IHud.h"
#include "village/Village.h"

bool BuildingUpgradeCinema::BuildingOfStep(int s, BuildingTypes& type) {
    using T = BuildingTypes;
    struct Row {
        int step;
        T type;
    };
    // A building takes several rows, one for each raise: FINDERS comes up at steps 1, 6 and 11.
    static constexpr Row kSteps[] = {
        {1, T::FINDERS},   {2, T::BARRACKS},  {3, T::SCOUTS},  {4, T::MARKET},   {5, T::WALL},      {6, T::FINDERS},
        {7, T::TREE},      {8, T::BARRACKS},  {9, T::FARM},    {10, T::WORKSHOP}, {11, T::FINDERS},  {12, T::SCOUTS},
        {13, T::FARM},     {14, T::TREE},     {15, T::PRINCESS}, {16, T::BARRACKS}, {17, T::WALL},    {18, T::WORKSHOP},
        {19, T::SCOUTS},   {20, T::FARM},     {21, T::TREE},   {22, T::WORKSHOP}, {23, T::MARKET}};
    for (const Row& r : kSteps)
        if (r.step == s) {
            type = r.type;
            return true;
        }
    // `type` is left untouched here, so the result must be checked before it is used.
    return false;
}

void BuildingUpgradeCinema::ProcessStep(int s) {
    BuildingTypes type{};
    // Upgrade does nothing at a building's top, so no step can push one past its pictures.
    if (village && BuildingOfStep(s, type)) village->GetBuilding(type).Upgrade();
}

void BuildingUpgradeCinema::OnEnable() {
    // Enabling the component again neither restarts the show nor repeats the set-up below.
    if (started_) return;
    started_ = true;
    if (village)
        for (BuildingTypes t : {BuildingTypes::FINDERS, BuildingTypes::BARRACKS, BuildingTypes::SCOUTS})
            village->GetBuilding(t).SwitchTrollAtHomeMarker(false);
    if (LevelManager::Instance && LevelManager::Instance->curLevel) LevelManager::Instance->curLevel->isDialogShowed = true;
    HudLink::UpdateView();
    StartRoutine("Showing", Showing());
}

eng::Routine BuildingUpgradeCinema::Showing() {
    while (step < maxStep) {
        co_await eng::Wait(deltaTime);
        // Advanced before use: from 0, the first step processed is 1, after one full wait.
        ++step;
        ProcessStep(step);
    }
}
