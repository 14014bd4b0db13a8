#pragma once
// The melee blow shared by the attack button and the walk into fog onto an opponent: the boom,
// the Vorlin's lunge and the answer of what stands there, the battle and its death check when the
// lunge ends, and the cost.
class ITroll;
class Sector;

class ActionMelee {
public:
    static void Strike(ITroll& troll, Sector& target, int cost);
};
