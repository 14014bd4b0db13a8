/*
 * Works out damage and deals it. ProcessBattle settles a two-sided fight through GetHurt, while
 * ProcessRangeAttack settles a one-sided throw; both pass the amount to Hurt, which applies the
 * witch's rule before the blow reaches the walker. Trap damage goes straight to the walker, with
 * no defence subtracted.
 */
#include "units/BattleManager.h"

#include <algorithm>

#include "enemies/Enemy.h"
#include "frame/base/IHud.h"
#include "items/FindsDictionary.h"
#include "items/FindsManager.h"
#include "localisation/LSM.h"
#include "units/TrollWalker.h"

namespace {
// Steps an enemy loses in a trap: the rest of its turn.
constexpr int kTrapSteps = 10;

bool CarriesQuartzAxe(const IMapWalker& w) {
    if (w.walkerType != WalkerTypes::Troll) return false;
    const auto* t = dynamic_cast<const TrollWalker*>(&w);
    return t && t->troll->inventory.HasFind(FindKinds::QuartzAxe);
}
}  // namespace

// Attack 5 against defence 3 gives 2; attack 3 against defence 5 gives 0, so a strong defence
// never heals.
int BattleManager::GetHurt(int attack, int defend, bool attackFromWeb, bool isDistanceAttack) {
    if (attackFromWeb || isDistanceAttack || attack < defend) return 0;
    return attack - defend;
}

void BattleManager::ProcessBattle(IMapWalker& walker1, IMapWalker& walker2, bool isDistanceAttack) {
    const int attack2 = walker2.GetAttack();
    const int defend1 = walker1.GetDefend();
    const bool web2 = walker2.IsInWeb();
    const int attack1 = walker1.GetAttack();
    const int defend2 = walker2.GetDefend();
    const bool web1 = walker1.IsInWeb();
    // The distance flag reaches only this first blow. With attack 5 and defence 1 against attack 3
    // and defence 2, `walker1` loses 2 and `walker2` loses 3; from a distance `walker1` loses 0.
    Hurt(walker1, GetHurt(attack2, defend1, web2, isDistanceAttack), walker2);
    Hurt(walker2, GetHurt(attack1, defend2, web1, false), walker1);
}

void BattleManager::ProcessRangeAttack(Enemy& ranger, IMapWalker& walker) {
    // GetHurt is not used here, because its distance flag would turn the throw into 0.
    const int amount = std::max(0, ranger.walker.GetAttack() - walker.GetDefend());
    Hurt(walker, amount, ranger.walker);
    walker.CheckDead();
}

void BattleManager::ProcessEnemyInTrap(Enemy& enemy) {
    enemy.properties.SpendPower(kTrapSteps);
    if (enemy.walker.walkerType == WalkerTypes::Winterella) return;
    const sFindWeapon* trap =
        FindsManager::Instance ? FindsManager::Instance->dictionary->GetSFindWeapon(FindKinds::Trap) : nullptr;
    const int amount = trap ? trap->explosion : 0;
    enemy.walker.Hurt(amount);
    enemy.walker.UpdateView();
    enemy.walker.ShowMovingMessage(PopUpMessageType::Health, -amount, 0.0f);
}

void BattleManager::Hurt(IMapWalker& walker, int hurt, const IMapWalker& attacker) {
    // Tested before the zero check, so even a blow of 0 against her opens the dialog when the
    // attacker has no axe.
    if (walker.walkerType == WalkerTypes::Winterella && !CarriesQuartzAxe(attacker)) {
        HudLink::OpenModalDialog(LSM::S(LocalStrings::MESSAGE_WinterellaAttackFail_h),
                             LSM::S(LocalStrings::MESSAGE_WinterellaAttackFail_d), nullptr, false);
        return;
    }
    if (hurt <= 0) return;
    walker.ShowMovingMessage(PopUpMessageType::Health, -hurt, messageDelay);
    walker.Hurt(hurt);
    walker.UpdateView();
}
