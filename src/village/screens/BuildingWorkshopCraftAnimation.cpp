/*
 * Times the effects of a craft and tells the table when to make the result. `Play` starts four
 * independent routines, and `isOn` stays true until the last one ends or `Stop` cancels them; the
 * table reads that flag to refuse another craft meanwhile.
 */
#include "village/screens/BuildingWorkshopCraftAnimation.h"

#include "frame/services/SoundManager.h"
#include "village/screens/BuildingWorkshopCraftTable.h"

namespace {

// Lets an effect be left unset in the scene.
void Switch(eng::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

void BuildingWorkshopCraftAnimation::Play() {
    isOn = true;
    Switch(spiral1, true);
    SwitchClock(true);
    if (!IsActiveAndEnabled()) {
        // Nothing to play: the craft goes on at once.
        FinishCraft();
        // Clears `isOn` and puts out the spiral and clock lit above; otherwise the table would
        // refuse the next craft.
        Stop();
        return;
    }
    // Each routine counts its delay from this moment, so the waits overlap: the result comes at
    // 0.4 s, not after the sum of the delays.
    StartRoutine("Lightning", Lightning());
    StartRoutine("Burst", Burst());
    StartRoutine("Crafting", Crafting());
    StartRoutine("Ending", Ending());
}

void BuildingWorkshopCraftAnimation::Stop() {
    StopAllRoutines();
    isOn = false;
    SwitchEffects(false);
}

void BuildingWorkshopCraftAnimation::FinishCraft() {
    if (table) table->FinishCraft();
}

void BuildingWorkshopCraftAnimation::SwitchClock(bool on) { Switch(clock, on); }
void BuildingWorkshopCraftAnimation::SwitchBulb(bool on) { Switch(bulb, on); }

// The bulb is not part of this group and keeps its state when a craft ends or is stopped.
void BuildingWorkshopCraftAnimation::SwitchEffects(bool on) {
    Switch(spiral1, on);
    Switch(lighting, on);
    Switch(boom, on);
    SwitchClock(on);
}

eng::Routine BuildingWorkshopCraftAnimation::Lightning() {
    co_await eng::Wait(kLightningAt);
    PlaySound(Sounds::CraftBoom);
    Switch(lighting, true);
}

eng::Routine BuildingWorkshopCraftAnimation::Burst() {
    co_await eng::Wait(kBoomAt);
    Switch(boom, true);
}

eng::Routine BuildingWorkshopCraftAnimation::Crafting() {
    co_await eng::Wait(kCraftAt);
    FinishCraft();
}

eng::Routine BuildingWorkshopCraftAnimation::Ending() {
    co_await eng::Wait(kEndAt);
    // The other three have run by now; this one ends by itself.
    isOn = false;
    SwitchEffects(false);
}
