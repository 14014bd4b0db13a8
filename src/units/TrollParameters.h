#pragma once
// A Vorlin's stats. Attack and defence are always base + weapon + potion; the mood follows
// health; steps per turn come from the kind's row, the carried modifiers and the weather.
#include <functional>
#include <string>

struct lTroll;
class ITroll;

class TrollParameters {
public:
    int level = 0;
    int mood = 1;
    int health = 0;
    int attack = 0;
    int defend = 0;
    std::string trollName;
    int healthMax = 0;
    int attackBase = 0;
    int defendBase = 0;
    int attackWeapon = 0;
    int defendWeapon = 0;
    int attackPotion = 0;
    int defendPotion = 0;
    bool isDead = false;
    bool isWeb = false;
    bool isFrozen = false;
    bool isPoisoned = false;
    int daysInWeb = 0;
    int attackBonusTurns = 0;
    int defendBonusTurns = 0;
    int power = 0;
    int powerBase = 0;
    ITroll* troll = nullptr;

    void Initialize(ITroll* owner) { troll = owner; }
    void SetLevel(int value) { level = value; }
    void SetAttackBase(int value);
    void SetDefendBase(int value);
    void SetHealthBase(int value) { healthMax = value; }
    void SetupPowerBase(int value) { powerBase = value < 1 ? 1 : value; }
    void SetupWeaponAttackBonus(int value);
    void SetupWeaponDefendBonus(int value);
    // Replaces the potion working now, with its turns.
    void AddAttackBonusPotion(int bonus, int turns);
    void AddDefendBonusPotion(int bonus, int turns);
    void UpdateData();
    void CalcMood();

    // Health never goes below 0; at 0 the Vorlin dies only when `checkDie` (battle leaves the
    // death to its callers).
    void Hurt(int value, bool checkDie);
    void Cure(int value);
    void Die();
    // What a death takes: the steps, the potions and their turns, the poison, the weapon values.
    void LoseAllToDeath();
    void Antidote() { isPoisoned = false; }
    // Never takes the last point of health; the steps drop to 0 in every case.
    void Poison();
    void Web();
    void Froze();
    void Unfroze();
    // `after` (may be empty) runs when the cocoon has retracted.
    void FreeFromWeb(std::function<void()> after);
    // A poisoned Vorlin gets exactly one step from anything that gives steps.
    void IncreasePower(int value);
    void DecreasePower(int value);

    bool IsDead() const { return isDead || health <= 0; }
    bool IsAttackBonus() const { return attack > attackBase; }
    bool IsDefendBonus() const { return defend > defendBase; }
    bool IsAttackPotionEffect() const { return attackBonusTurns > 0; }
    bool IsDefendPotionEffect() const { return defendBonusTurns > 0; }

    // The saved values; the web countdown keeps the value it has.
    void Setup(const lTroll& record);
    // A living Vorlin's end of turn: web, poison, steps, potions, healing, ice.
    void ProcessTurn();

private:
    void SumUp();
    // The health pop-up of a poison point, a tenth of a second later.
    void ShowPoisonPoint();
};
