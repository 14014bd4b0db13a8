#pragma once
// The feature records that give a find kind its uses. A kind has at most one of each; every find
// of the kind shares them.
#include "units/kinds/ActionTypes.h"
#include "units/kinds/TrollTypes.h"

// Common base, so that one call of a find can take any feature record.
class sIFindFeature {
public:
    virtual ~sIFindFeature() = default;
};

// Eaten: `power` steps added, `health` restored, an antidote ends poisoning.
class sFindEat : public sIFindFeature {
public:
    sFindEat(int health_, int power_, bool isAntidote_) : health(health_), power(power_), isAntidote(isAntidote_) {}
    const int health;
    const int power;
    const bool isAntidote;
};

// Drunk: each value above 0 becomes a defence or attack bonus for 7 turns.
class sFindPotion : public sIFindFeature {
public:
    sFindPotion(int defend_, int attack_) : defend(defend_), attack(attack_) {}
    const int defend;
    const int attack;
};

// Carried: attack and defence for the Vorlin kind `trollType` (`NONE`: every kind); `explosion`
// is the damage of a bomb or a trap.
class sFindWeapon : public sIFindFeature {
public:
    // Defence comes before attack.
    sFindWeapon(int defend_, int attack_, int explosion_, TrollTypes trollType_)
        : attack(attack_), defend(defend_), explosion(explosion_), trollType(trollType_) {}

    int GetAttack(TrollTypes kind) const { return IsFor(kind) ? attack : 0; }
    int GetDefence(TrollTypes kind) const { return IsFor(kind) ? defend : 0; }

    const int attack;
    const int defend;
    const int explosion;
    const TrollTypes trollType;

private:
    bool IsFor(TrollTypes kind) const { return trollType == TrollTypes::NONE || trollType == kind; }
};

// Carried: enables `action`; `probBroke` is the chance in percent of breaking at each turn.
class sFindInstrument : public sIFindFeature {
public:
    sFindInstrument(ActionTypes action_, float probBroke_) : action(action_), probBroke(probBroke_) {}
    const ActionTypes action;
    const float probBroke;
};

// The kind can be planted; the farm has its own growing time.
class sFindSeed : public sIFindFeature {
public:
    sFindSeed() = default;
};

// Carried: `step` above 0 sets the step bonus per turn; `treasure` above 0 adds to the bonus of
// treasure map events.
class sFindMod : public sIFindFeature {
public:
    explicit sFindMod(int step_, int treasure_ = 0) : step(step_), treasure(treasure_) {}
    const int step;
    const int treasure;
};
