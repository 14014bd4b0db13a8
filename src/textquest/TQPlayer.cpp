/*
 * Implements the hero's values and bag: changes to health and attack are clamped, and finds are
 * searched in the order they were added.
 */
#include "textquest/TQPlayer.h"

#include <algorithm>

#include "localisation/LSM.h"
#include "textquest/TQManager.h"

TQPlayerProps::TQPlayerProps(TQPlayerKinds kind_, int health_, int attack_)
    : kind(kind_), name(TQLocalStrings::Vorlins_Scout_Name), health(health_), attack(attack_) {
    // Without a manager or a row for the kind, the Scout's name set above stays.
    if (TQManager::Instance)
        if (const TQsPlayer* row = TQManager::Instance->playerDictionary->GetSPlayer(kind)) name = row->name;
}

std::string TQPlayerInv::ToString() const {
    if (finds.empty()) return LSMTQ::S(TQLocalStrings::Finds_Empty);
    std::string line;
    for (TQFindKinds kind : finds) {
        if (!line.empty()) line += ", ";
        const TQsFind* row = TQManager::Instance ? TQManager::Instance->findsDictionary->GetFind(kind) : nullptr;
        // A find without a row shows as "N_T", so the list still has one entry per find.
        line += row ? LSMTQ::S(row->name) : "N_T";
    }
    return line;
}

// Stops at 0: health 2 hurt by 3 gives 0, not -1.
void TQPlayerLogic::Hurt(int value) { props.health = std::max(0, props.health - value); }

// Stops at healthMax: health 2 cured by 2 gives 3.
void TQPlayerLogic::Cure(int value) { props.health = std::min(TQPlayerProps::healthMax, props.health + value); }

void TQPlayerLogic::DecrAttack(int value) { props.attack = std::max(0, props.attack - value); }

void TQPlayerLogic::DelFind(TQFindKinds find) {
    auto it = std::find(inv.finds.begin(), inv.finds.end(), find);
    // Erasing end() is undefined, so a missing find is skipped.
    if (it != inv.finds.end()) inv.finds.erase(it);
}

bool TQPlayerLogic::IsFind(TQFindKinds find) const {
    return std::find(inv.finds.begin(), inv.finds.end(), find) != inv.finds.end();
}
