#include "units/TrollParameters.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "frame/services/AchivManager.h"
#include "frame/base/Settings.h"
#include "frame/services/SoundManager.h"
#include "map/IWalkPlace.h"
#include "map/Sector.h"
#include "save/lTrolls.h"
#include "units/ITroll.h"
#include "units/TrollWalker.h"

namespace {
// Every refill and every drain of a turn moves the steps by this much.
constexpr int kTurnSteps = 5;
}  // namespace

namespace {
// Each part is small in play; summed wide and held within int, no part can make a sum wrap.
int SumOf(int base, int weapon, int potion) {
    const long long sum = static_cast<long long>(base) + weapon + potion;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}
}  // namespace

void TrollParameters::SumUp() {
    attack = SumOf(attackBase, attackWeapon, attackPotion);
    defend = SumOf(defendBase, defendWeapon, defendPotion);
}

void TrollParameters::SetAttackBase(int value) {
    attackBase = value;
    SumUp();
}

void TrollParameters::SetDefendBase(int value) {
    defendBase = value;
    SumUp();
}

void TrollParameters::SetupWeaponAttackBonus(int value) {
    attackWeapon = value;
    SumUp();
}

void TrollParameters::SetupWeaponDefendBonus(int value) {
    defendWeapon = value;
    SumUp();
}

void TrollParameters::AddAttackBonusPotion(int bonus, int turns) {
    attackPotion = bonus;
    attackBonusTurns = turns;
    SumUp();
}

void TrollParameters::AddDefendBonusPotion(int bonus, int turns) {
    defendPotion = bonus;
    defendBonusTurns = turns;
    SumUp();
}

void TrollParameters::UpdateData() {
    SumUp();
    CalcMood();
}

void TrollParameters::CalcMood() {
    if (healthMax <= 0) {
        mood = 1;
        return;
    }
    const int m = static_cast<int>(std::ceil(3.0 * health / healthMax));
    mood = std::clamp(m, 1, 3);
}

void TrollParameters::Hurt(int value, bool checkDie) {
    if (value > 0) {
        PlaySound(Sounds::TrollHurt);
        if (troll) troll->messageProcessor.Add(MessageTypes::BAD);
    }
    health -= value;
    if (health <= 0) {
        health = 0;
        if (checkDie) Die();
    }
    CalcMood();
}

void TrollParameters::Cure(int value) {
    // Only a revival brings the dead back: health on a dead Vorlin would load as a living one.
    if (isDead) return;
    health = static_cast<int>(std::min<long long>(healthMax, static_cast<long long>(health) + value));
    CalcMood();
}

void TrollParameters::Die() {
    if (AchivManager::Instance) AchivManager::Instance->ProcessAction(AchivActions::VorlinIsKilled);
    LoseAllToDeath();
    if (!troll) return;
    if (Sector* s = troll->walker->GetSector(); s && s->changeSurfaceProcessor.isChanging)
        s->changeSurfaceProcessor.CancellChange();
    troll->walker->Die();
}

void TrollParameters::Poison() {
    isPoisoned = true;
    if (health > 1) {
        Hurt(1, false);
        ShowPoisonPoint();
    }
    power = 0;
}

void TrollParameters::ShowPoisonPoint() {
    if (troll) troll->walker->ShowMovingMessage(PopUpMessageType::Health, -1, 0.1f);
}

void TrollParameters::Web() {
    isWeb = true;
    power = 0;
    daysInWeb = Settings::dayTrollInWeb;
}

void TrollParameters::Froze() {
    power = 0;
    isFrozen = true;
}

void TrollParameters::Unfroze() {
    isFrozen = false;
    if (troll) troll->walker->FreeFromCocoon(nullptr);
}

void TrollParameters::FreeFromWeb(std::function<void()> after) {
    daysInWeb = 0;
    isWeb = false;
    isFrozen = false;
    if (troll)
        troll->walker->FreeFromCocoon(std::move(after));
    else if (after)
        after();
}

void TrollParameters::IncreasePower(int value) {
    if (value > 0 && isPoisoned)
        power = 1;
    else
        power = std::min(powerBase, power + value);
}

void TrollParameters::DecreasePower(int value) { power = std::max(0, power - value); }

void TrollParameters::LoseAllToDeath() {
    isDead = true;
    isPoisoned = false;
    defendWeapon = attackPotion = defendPotion = attackBonusTurns = defendBonusTurns = 0;
    power = attack = defend = healthMax = attackBase = defendBase = attackWeapon = 0;
    CalcMood();
}

void TrollParameters::Setup(const lTroll& record) {
    power = std::min(powerBase, record.power);
    attackPotion = record.attackPotion;
    defendPotion = record.defendPotion;
    attackBonusTurns = record.attackBonusTurns;
    defendBonusTurns = record.defendBonusTurns;
    SumUp();
    health = record.health;
    isDead = health <= 0;
    isPoisoned = record.isPoison;
    isWeb = record.isWeb;
    trollName = record.trollName;
    isFrozen = record.isFrozen;
    CalcMood();
    // A game saved between a last blow and its death check holds a Vorlin with no health that
    // still has its steps and potions: it loads as its death would have left it.
    if (isDead) LoseAllToDeath();
}

void TrollParameters::ProcessTurn() {
    // The web counts down and frees at 0 (which also ends the ice).
    if (isWeb) {
        --daysInWeb;
        if (daysInWeb <= 0) FreeFromWeb(nullptr);
    }
    // Poison takes a point but never the last one, and never ends by itself.
    if (isPoisoned && health > 1) {
        Hurt(1, false);
        ShowPoisonPoint();
    }
    Sector* sector = troll ? troll->walker->GetSector() : nullptr;
    const bool changing = sector && sector->changeSurfaceProcessor.isChanging;
    if (isWeb || isFrozen || changing)
        power = std::max(0, power - kTurnSteps);
    else if (isPoisoned)
        power = 1;
    else
        power = std::min(powerBase, power + kTurnSteps);
    // The defence potion first, then the attack potion.
    if (defendBonusTurns > 0 && --defendBonusTurns <= 0) {
        defendPotion = 0;
        defendBonusTurns = 0;
        SumUp();
    }
    if (attackBonusTurns > 0 && --attackBonusTurns <= 0) {
        attackPotion = 0;
        attackBonusTurns = 0;
        SumUp();
    }
    if (sector && sector->surface.surfaceType == SurfaceTypes::Village && !isPoisoned) {
        // The same as the smaller of the maximum and one more, without adding past the maximum.
        health = health < healthMax ? health + 1 : healthMax;
        CalcMood();
    }
    if (isFrozen) Unfroze();
}
