#pragma once
// The distance blow shared by the bow and the wand: the Vorlin's shot animation towards the
// target, then, when it ends, a battle in which the Vorlin takes nothing back (or a hit on the
// storm standing there) and the death check of whatever is still the one standing there.
#include "frame/base/Sounds.h"

class ITroll;
class Sector;

class ActionShot {
public:
    // `isWand`: the spell's run and cloud in place of the shot's.
    static void Shoot(ITroll& troll, Sector& target, bool isWand = false);
    // A shot at what stands there: reported as an attack, its own sound and the boom, the shot,
    // the buttons closed and the Vorlin redrawn.
    static void Fire(ITroll& troll, Sector& target, Sounds sound, bool isWand = false);
};
