#pragma once
// The craft's short show: the spiral and the clock start at once; at 0.3 s the blast sounds with
// the lightning and the burst; at 0.4 s the table makes the result; at 2.3 s all is off again.
// Stopped early (the page closed), nothing more happens: before 0.4 s nothing is crafted.
#include "engine/object.h"
#include "engine/routine.h"

class BuildingWorkshopCraftTable;

class BuildingWorkshopCraftAnimation : public eng::Component {
public:
    void Play();
    void Stop();
    void FinishCraft();
    void SwitchClock(bool on);
    void SwitchBulb(bool on);

    eng::GameObject* spiral1 = nullptr;
    eng::GameObject* lighting = nullptr;
    eng::GameObject* boom = nullptr;
    eng::GameObject* clock = nullptr;
    eng::GameObject* bulb = nullptr;
    BuildingWorkshopCraftTable* table = nullptr;
    bool isOn = false;

    static constexpr float kLightningAt = 0.3f;
    static constexpr float kBoomAt = 0.3f;
    static constexpr float kCraftAt = 0.4f;
    static constexpr float kEndAt = 2.3f;

private:
    void SwitchEffects(bool on);
    eng::Routine Lightning();
    eng::Routine Burst();
    eng::Routine Crafting();
    eng::Routine Ending();
};
