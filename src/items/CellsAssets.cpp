/*
 * Picks a background by type first and state second. Troll and Tree have rules of their own; the
 * other types share one set and differ only when BLOCKED.
 */
#include "items/CellsAssets.h"

#include "items/CellsManager.h"

const CellsAssets& CellsAssets::Current() {
    // Built on first use and kept for the whole run, so a reference to it stays valid.
    static const CellsAssets defaults;
    auto* manager = CellsManager::Instance;
    return manager && manager->assets ? *manager->assets : defaults;
}

std::string CellsAssets::GetSprite(CellTypes type, CellStates state) const {
    if (type == CellTypes::Troll)
        return state == CellStates::AVAILABLE || state == CellStates::BUSY ? trollCanEat : std::string();
    if (type == CellTypes::Tree) {
        if (state == CellStates::AVAILABLE) return treeAv;
        return state == CellStates::BLOCKED ? treeBlocked : treeFree;
    }
    switch (state) {
        case CellStates::FREE: return cellEmpty;
        case CellStates::BUSY: return cellActive;
        // An Upgrade cell gets upgradeBlocked, while a type without its own picture, such as
        // Inventory, gets cellBlocked.
        case CellStates::BLOCKED:
            if (type == CellTypes::Market) return marketBlocked;
            if (type == CellTypes::Upgrade) return upgradeBlocked;
            if (type == CellTypes::Farm) return farmBlocked;
            return cellBlocked;
        case CellStates::NEW_FIND:
        case CellStates::AVAILABLE: return cellAvailable;
        case CellStates::NOT_WORK: return cellNotWork;
        case CellStates::MENU_OPENED: return cellMenuOpened;
    }
    return cellEmpty;
}
