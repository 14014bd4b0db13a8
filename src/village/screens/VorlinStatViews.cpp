/*
 * Fills a stat view from a troll's parameters, with one function for each stat; a null view is
 * skipped.
 */
#include "village/screens/VorlinStatViews.h"

#include "items/FindsDictionary.h"
#include "items/FindsManager.h"
#include "units/ITroll.h"
#include "village/screens/BuildingParameterView.h"

void SetupVorlinHealth(BuildingParameterView* view, const ITroll& troll) {
    if (view) view->Setup(troll.parameters.health, troll.parameters.healthMax, false, false, 0);
}

void SetupVorlinAttack(BuildingParameterView* view, const ITroll& troll) {
    if (!view) return;
    const TrollParameters& p = troll.parameters;
    // The bomb's entry is looked up through the manager, so without the manager, or without an
    // entry for the bomb, the Finder falls through to the ordinary attack below, with its marks
    // and turns.
    if (troll.trollType == TrollTypes::FINDER && troll.inventory.HasFind(FindKinds::QuartzBomb) && FindsManager::Instance) {
        const sFindWeapon* bomb = FindsManager::Instance->dictionary->GetSFindWeapon(FindKinds::QuartzBomb);
        if (bomb) return view->Setup(bomb->explosion, false, false, 0);
    }
    view->Setup(p.attack, p.IsAttackBonus(), p.IsAttackPotionEffect(), p.attackBonusTurns);
}

void SetupVorlinDefend(BuildingParameterView* view, const ITroll& troll) {
    const TrollParameters& p = troll.parameters;
    if (view) view->Setup(p.defend, p.IsDefendBonus(), p.IsDefendPotionEffect(), p.defendBonusTurns);
}
