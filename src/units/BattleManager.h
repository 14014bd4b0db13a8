#pragma once
// Where fighters hurt each other. No randomness: each side takes the other's attack minus its
// own defence, never less than 0, both amounts read before either blow; a side in a web deals
// nothing and a distance attack takes nothing back. Callers check death, except for a thrown
// attack.
#include "engine/object.h"

class Enemy;
class IMapWalker;

class BattleManager : public eng::Component {
public:
    // Seconds before the floating damage number shows over a hurt fighter.
    float messageDelay = 0.5f;

    void Initialize() {}
    // `walker1` is the fighter whose blow ends the fight (a Vorlin whenever one takes part).
    void ProcessBattle(IMapWalker& walker1, IMapWalker& walker2, bool isDistanceAttack);
    // An enemy's thrown attack; the target's death is checked here.
    void ProcessRangeAttack(Enemy& ranger, IMapWalker& walker);
    // A trap stops the enemy and, unless it is the witch, hurts it by the trap's explosion.
    void ProcessEnemyInTrap(Enemy& enemy);
    static int GetHurt(int attack, int defend, bool attackFromWeb, bool isDistanceAttack);
    // One side's damage, with the witch's rule: only a Vorlin carrying a quartz axe hurts her.
    void Hurt(IMapWalker& walker, int hurt, const IMapWalker& attacker);
};
