/*
 * Passes the map screen's requests down to the cards and keeps two pieces of shared state: which
 * card is current and whether a bag is open. TrollPanel does the HUD check, the sound and the open
 * flag, then TrollPanelTrolls hands the call to the current card, or goes through the cards for
 * redraws and attention marks. Selecting a card reads the flag back, so an open bag follows the
 * selection.
 */
#include "units/screens/TrollPanel.h"

#include "frame/base/ITurnFlow.h"
#include "frame/services/SoundManager.h"
#include "frame/ui/Interface.h"
#include "frame/ui/ScreenManager.h"
#include "units/ITroll.h"
#include "units/screens/TrollPanelTroll.h"
#include "units/TrollWalker.h"
#include "units/actions/ActionWorld.h"

// ---- the cards

void TrollPanelTrolls::Initialize(TrollPanel* dialog, DialogScreen* owner) {
    trollPanel = dialog;
    for (TrollPanelTroll* card : trolls) {
        // Set before the card's own Initialize, so the card can already reach its group there.
        card->panel = this;
        card->Initialize(owner);
    }
    // The first card becomes current without being selected; SelectCurrentTroll or ProcessTurn
    // does that later.
    if (!currentTroll && !trolls.empty()) currentTroll = trolls.front();
}

void TrollPanelTrolls::UpdateView() {
    for (TrollPanelTroll* card : trolls) card->UpdateView();
}

void TrollPanelTrolls::SelectTroll(ITroll& troll) {
    for (TrollPanelTroll* card : trolls)
        if (card->troll == &troll) {
            TrollIsSelected(*card);
            return;
        }
}

void TrollPanelTrolls::TrollIsSelected(TrollPanelTroll& selectedTroll) {
    // The chosen card is skipped, so selecting the current card again runs its Select with no
    // Unselect before it.
    for (TrollPanelTroll* card : trolls)
        if (card != &selectedTroll) UnSelectTroll(*card);
    SelectTrollPanel(selectedTroll);
}

void TrollPanelTrolls::SelectTrollPanel(TrollPanelTroll& panel) {
    panel.Select();
    currentTroll = &panel;
    if (IsOpenedInventory()) panel.OpenInventory();
}

void TrollPanelTrolls::UnSelectTroll(TrollPanelTroll& panel) { panel.Unselect(); }

void TrollPanelTrolls::SelectCurrentTroll() {
    if (currentTroll) TrollIsSelected(*currentTroll);
}

// Does nothing at all, not even closing the actions, when there is no current card.
void TrollPanelTrolls::ProcessTurn() {
    if (!currentTroll) return;
    ActionWorld::CloseActions();
    SelectCurrentTroll();
}

void TrollPanelTrolls::OpenInventory() {
    if (currentTroll) currentTroll->OpenInventory();
}

void TrollPanelTrolls::OpenExchangeInventory(ITroll& trollFrom, ITroll& trollTo) {
    if (currentTroll) currentTroll->OpenExchangeInventory(trollFrom, trollTo);
}

void TrollPanelTrolls::CloseInventory() {
    if (currentTroll) currentTroll->CloseInventory();
}

void TrollPanelTrolls::CloseAnimation() {
    for (TrollPanelTroll* card : trolls) card->CloseAnimation();
}

bool TrollPanelTrolls::IsOpenedInventory() const { return trollPanel && trollPanel->isInventoryOpen; }

void TrollPanelTrolls::SwitchAttention(TrollTypes trollType, bool on) {
    for (TrollPanelTroll* card : trolls)
        if (card->troll && card->troll->trollType == trollType) card->SwitchAttention(on);
}

// Answers for the first card of that type, while SwitchAttention sets every one.
bool TrollPanelTrolls::IsAttention(TrollTypes trollType) const {
    for (TrollPanelTroll* card : trolls)
        if (card->troll && card->troll->trollType == trollType) return card->IsAttention();
    return false;
}

// ---- the panel

bool TrollPanel::IsHudActive() {
    // A missing screen manager or interface block counts as an active HUD, so the panel still
    // works without them.
    auto* sm = ScreenManager::Instance;
    return !sm || !sm->interfaceBlock || sm->interfaceBlock->IsActiveInterface();
}

void TrollPanel::Initialize() {
    isInventoryOpen = false;
    if (trolls) trolls->Initialize(this, owner);
    // Lets the actions open the exchange through the hook without knowing the panel; the last
    // panel initialised holds it.
    ActionWorld::hooks.openExchangeInventory = {*this, [this](ITroll& from, ITroll& to) { OpenExchangeInventory(from, to); }};
}

void TrollPanel::UpdateView() {
    if (trolls) trolls->UpdateView();
}

void TrollPanel::Show() {
    gameObject()->SetActive(true);
    UpdateView();
}

void TrollPanel::Hide() { gameObject()->SetActive(false); }

void TrollPanel::Close() {
    Hide();
    CloseInventory();
    CloseAnimation();
}

void TrollPanel::SelectTroll(ITroll& troll) {
    if (trolls) trolls->SelectTroll(troll);
}

ITroll* TrollPanel::GetCurTroll() const {
    TrollPanelTroll* card = trolls ? trolls->GetCurrentTroll() : nullptr;
    return card ? card->troll : nullptr;
}

void TrollPanel::OpenInventory() {
    if (!IsHudActive()) return;
    PlaySound(Sounds::BagOpen);
    isInventoryOpen = true;
    if (trolls) trolls->OpenInventory();
}

void TrollPanel::OpenExchangeInventory(ITroll& trollFrom, ITroll& trollTo) {
    if (!IsHudActive()) return;
    PlaySound(Sounds::BagOpen);
    isInventoryOpen = true;
    if (trolls) trolls->OpenExchangeInventory(trollFrom, trollTo);
}

void TrollPanel::CloseInventory() {
    // No HUD check here, so a bag can be closed behind a window. The flag is cleared before the
    // card is told, so a call back into this method ends at the guard without a second sound.
    if (!isInventoryOpen) return;
    PlaySound(Sounds::BagCLose);
    isInventoryOpen = false;
    if (trolls) trolls->CloseInventory();
}

void TrollPanel::CloseAnimation() {
    if (trolls) trolls->CloseAnimation();
}

void TrollPanel::ProcessTurn() {
    if (trolls) trolls->ProcessTurn();
}

void TrollPanel::SwitchAttention(TrollTypes trollType, bool on) {
    if (trolls) trolls->SwitchAttention(trollType, on);
}

bool TrollPanel::IsAttention(TrollTypes trollType) const { return trolls && trolls->IsAttention(trollType); }
