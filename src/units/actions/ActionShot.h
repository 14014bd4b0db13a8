#pragma once
// The distance blow shared by the bow and the wand: the Vorlin's shot animation towards the
// target, then, when it ends, a battle in which the Vorlin takes nothing back (or a hit on the
// storm standing there) and the death check of whatever is still the one standing there.
class ITroll;
class Sector;

class ActionShot {
public:
    static void Shoot(ITroll& troll, Sector& target);
};
