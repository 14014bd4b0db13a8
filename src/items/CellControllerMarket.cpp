/*
 * Moves goods in and out of market cells and decides which finds they take. Each change settles
 * the cell before the market redraws, so the page reads the new content and state.
 */
#include "items/CellControllerMarket.h"

#include "items/CellController.h"
#include "frame/base/IHud.h"
#include "items/Find.h"
#include "items/FindsDictionary.h"
#include "items/FindsManager.h"
#include "localisation/LSM.h"

void CellControllerMarket::PlaceFind(Find* find) {
    Place(find);
    CheckState();
    if (market) market->UpdateView();
}

void CellControllerMarket::RemoveFind() {
    Forget();
    CheckState();
    if (market) market->UpdateView();
}

bool CellControllerMarket::IsAvailable(const Find& find) const {
    if (!market || state == CellStates::BLOCKED || find.GetStructure().isQuest) return false;
    CellTypes origin = OriginOf(find);
    // A MarketPlayer cell takes finds from Inventory cells or from no cell, since OriginOf counts
    // those as Inventory; the others take only from a Market cell.
    return cellType == CellTypes::MarketPlayer ? origin == CellTypes::Inventory : origin == CellTypes::Market;
}

void CellControllerMarket::RefuseDrop(const Find& find) {
    if (refusedMark) refusedMark->Play();
    if (market) market->ShowWhereFindGoes(find);
}

void CellControllerMarket::ShowRequirement() const {
    if (requFind == FindKinds::None || !FindsManager::Instance) return;
    const sFind* record = FindsManager::Instance->dictionary->GetSFind(requFind);
    if (!record) return;
    // A BLOCKED cell picks the upgrade text; any other state picks the week text.
    LocalStrings text =
        state == CellStates::BLOCKED ? LocalStrings::MESSAGE_MarketNeedUpgrade_d : LocalStrings::MESSAGE_MarketNeedWeek_d;
    HudLink::OpenModalDialog(record->fName(), LSM::S(text), nullptr, true);
}
