#pragma once
// One enemy's live values: set up from its kind's row when it is made, overwritten from the
// saved record when a game is loaded, and changed by its turns, fights and taming.
#include <string>
#include <vector>

#include "enemies/sEnemy.h"
#include "units/kinds/TrollTypes.h"

class Enemy;
class ITroll;
class Sector;
struct lEnemy;

class EnemyProperties {
public:
    EnemyKinds kind = EnemyKinds::None;
    // Step points left this turn; steps may take it below 0.
    int power = 0;
    int powerMax = 0;
    int health = 1;
    int healthMax = 1;
    int regeneration = 0;
    int attack = 0;
    int AIRadius = 0;
    bool isPredator = false;
    bool isDestroyer = false;
    bool isWeb = false;
    // On the Vorlins' side: a pet, or a peasant who follows a Vorlin.
    bool isSlave = false;
    bool isLair = false;
    bool isTrader = false;
    bool isPoison = false;
    bool canGoToWeb = false;
    // Stopped by a fireball; pays for it at its next turn.
    bool isStopped = false;
    // Own turns before it may start changing another sector's surface.
    int delayChangeSector = 0;
    // The Vorlin that leads it, by kind (the Vorlins are rebuilt at every game); `NONE` when none.
    TrollTypes master = TrollTypes::NONE;
    // The kind's name in the language of the moment it was made or loaded.
    std::string name;
    std::vector<FindKinds> findKinds;
    std::vector<SurfaceTypes> surfaces;
    Enemy* enemy = nullptr;
    // Its death has faded out; it is about to leave the map.
    bool isFinallyDead = false;

    void Initialize(Enemy* owner) { enemy = owner; }
    // From the kind's row: health and its maximum include the current level's health bonus.
    void Setup(const sEnemy& row);
    // The maximum follows a new level's health bonus over the kind's row, as a load under that
    // level sets it; the health stays.
    void FollowLevelHealthBonus(const sEnemy& row);
    // From a saved slot, after the row: the saved health stands even above the maximum.
    void Setup(const lEnemy& saved);
    // The start of an own turn: a dead master frees it, and the change delay counts down.
    void ProcessTurn();

    void SpendPower(int value) { power -= value; }
    void RestorePower() { power = powerMax; }
    void Hurt(int value) { health = health - value < 0 ? 0 : health - value; }
    // Sums in a wider type: a saved health may stand above the maximum.
    void Cure(int value) {
        const long long cured = static_cast<long long>(health) + value;
        health = cured > healthMax ? healthMax : static_cast<int>(cured);
    }
    bool IsDead() const { return health <= 0; }
    void Stop() { isStopped = true; }
    void FreeOfStop() { isStopped = false; }
    void Slave() { isSlave = true; }
    void FreeFromSlave() { isSlave = false; }
    void SetMaster(const ITroll& troll);
    void ClearMaster() { master = TrollTypes::NONE; }
    bool HasMaster() const { return master != TrollTypes::NONE; }
    // The leading Vorlin, or nullptr.
    ITroll* GetMaster() const;
    // A sector's surface change under it has just finished: the preset's wait starts again.
    void FinishChangeSector();
    bool CanChangeSector() const { return delayChangeSector <= 0; }
    // At least 1: base attack, the preset's bonus and the current level's bonus.
    int GetAttackWithBonus() const;
    bool IsEat(FindKinds find) const;
    // Its surface, no storm, and a web or poison only when it may enter them.
    bool CanMove(const Sector& s) const;
    bool CanMove(SurfaceTypes surface) const;
};
