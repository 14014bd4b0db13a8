#include "units/screens/TrollPanelExchange.h"

#include "units/ITroll.h"
#include "units/screens/TrollPanel.h"
#include "units/actions/ActionExchange.h"
#include "village/screens/VorlinFaces.h"

void TrollPanelExchangeCell::OnRelease() {
    if (exchange) exchange->HandOver(numCell);
}

void TrollPanelExchange::Show(ITroll& from, ITroll& to) {
    trollFrom = &from;
    trollTo = &to;
    if (receiverFace) receiverFace->SetPicture(VorlinPortrait(to.trollType, to.parameters.mood, to.parameters.IsDead()));
    gameObject()->SetActive(true);
    for (eng::GameObject* t : tabs) t->SetActive(true);
}

void TrollPanelExchange::Hide() {
    trollFrom = trollTo = nullptr;
    for (eng::GameObject* t : tabs) t->SetActive(false);
    gameObject()->SetActive(false);
}

void TrollPanelExchange::HandOver(int slot) {
    ITroll* from = trollFrom;
    ITroll* to = trollTo;
    if (!from || !to || !from->inventory.GetFind(slot)) return;
    // The bag view lets go of the finds first, so the one handed over is in the giver's bag alone.
    if (panel) panel->CloseInventory();
    ActionExchange::HandOverFind(*from, *to, slot);
}
