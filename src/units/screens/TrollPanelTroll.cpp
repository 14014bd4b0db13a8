/*
 * Ties a card to one Vorlin and redraws it from that Vorlin's present state. `Initialize` comes
 * first: it looks the Vorlin up by kind and hands the same pointer to the parts that draw it,
 * whose `UpdateView` methods read it afresh when the card's own `UpdateView` runs. A tap goes to
 * the panel rather than straight to `Select`. `Select` and `Unselect` keep the drop cell, the
 * walker's flag and the card's visible parts in step.
 */
#include "units/screens/TrollPanelTroll.h"

#include <algorithm>

#include "frame/base/ITurnFlow.h"
#include "frame/services/SoundManager.h"
#include "frame/ui/ScreenManager.h"
#include "units/CellControllerTrollInventory.h"
#include "map/screens/MapScreen.h"
#include "units/ITroll.h"
#include "units/screens/TrollPanel.h"
#include "units/screens/TrollPanelExchange.h"
#include "units/TrollWalker.h"
#include "units/TrollsManager.h"
#include "units/actions/ActionWorld.h"
#include "village/screens/AttentionMarkerView.h"
#include "village/Building.h"
#include "village/screens/BuildingLiveHouseDialog.h"
#include "village/screens/BuildingCitizenInventory.h"
#include "village/screens/UiImageChanger.h"
#include "village/screens/VorlinFaces.h"
#include "village/screens/VorlinStatViews.h"

namespace {
bool IsLiving(const ITroll& t) { return !t.parameters.IsDead(); }

DialogScreen* HouseOf(TrollTypes kind) {
    ScreenManager* sm = ScreenManager::Instance;
    if (!sm) return nullptr;
    switch (kind) {
        case TrollTypes::WARRIOR: return sm->buildingWarriors;
        case TrollTypes::SCOUT: return sm->buildingScouts;
        case TrollTypes::PRINCESS: return sm->buildingPrincess;
        default: return sm->buildingFinders;
    }
}
}  // namespace

// ---- parts

std::string TrollPanelBagIndicator::Text(int count, int size) {
    // A bag of size 4 with 2 finds reads "2/6", while one of size 7 reads "2/7".
    return std::to_string(count) + "/" + std::to_string(size < 7 ? 6 : size);
}

void TrollPanelBagIndicator::UpdateView() {
    if (text && troll) text->SetText(Text(troll->inventory.GetFindsCount(), troll->GetInvSize()));
}

void TrollPanelTrollProperties::UpdateView() {
    if (!troll) return;
    SetupVorlinHealth(health, *troll);
    SetupVorlinAttack(attack, *troll);
    SetupVorlinDefend(defend, *troll);
    if (bagIndicator) bagIndicator->UpdateView();
}

void TrollPanelTrollFace::Initialize(ITroll* t) {
    troll = t;
    if (imageChanger) imageChanger->Reset();
    // Emptying `shown` makes the next portrait count as the first, so a newly bound Vorlin appears
    // at once with no fade from the former one.
    shown.clear();
    UpdateView();
}

void TrollPanelTrollFace::UpdateView() {
    if (!troll) return;
    const std::string now = VorlinPortrait(troll->trollType, troll->parameters.mood, troll->parameters.IsDead());
    if (now == shown) return;
    const bool first = shown.empty();
    shown = now;
    if (imageChanger && !first)
        imageChanger->Play(now, nullptr);
    else if (imageChanger)
        imageChanger->ChangeNow(now);
    else if (faceImage)
        faceImage->SetPicture(now);
}

void TrollPanelPower::UpdateView() {
    if (!troll) return;
    const int left = troll->parameters.power;
    const int perTurn = troll->parameters.powerBase;
    for (size_t i = 0; i < foots.size(); ++i) {
        eng::Image* foot = foots[i];
        const int n = static_cast<int>(i);
        // With 2 steps left, 3 per turn and five feet, the first two are full, the third is empty
        // and the last two are hidden. With 4 left and 3 per turn, four are full and one is
        // hidden.
        const bool any = n < left || n < perTurn;
        foot->gameObject()->SetActive(any);
        if (any) foot->SetPicture(n < left ? spriteFull : spriteEmpty);
    }
}

void TrollInfographicImage::Initialize() {
    isShow = false;
    alpha = 0;
    if (picture) picture->SetAlpha(0);
    gameObject()->SetActive(false);
}

void TrollInfographicImage::Switch(bool on) {
    if (on == isShow) return;
    isShow = on;
    if (on) {
        alpha = 0;
        gameObject()->SetActive(true);
    }
    if (picture) picture->SetAlpha(alpha);
    // A card that is not on screen has nothing to fade: the picture is where it ends at once.
    if (!gameObject()->activeInHierarchy()) {
        alpha = on ? 1.0f : 0.0f;
        if (picture) picture->SetAlpha(alpha);
        if (!on) gameObject()->SetActive(false);
    }
}

void TrollInfographicImage::Update(float dt) {
    const float goal = isShow ? 1.0f : 0.0f;
    if (alpha == goal) return;
    // The clamp lands `alpha` exactly on 0 or 1, which the equality test above relies on to stop.
    // At speed 3 and steps of 0.1 s a fade in goes 0.3, 0.6, 0.9, 1.
    alpha = isShow ? std::min(1.0f, alpha + speed * dt) : std::max(0.0f, alpha - speed * dt);
    if (picture) picture->SetAlpha(alpha);
    if (!isShow && alpha <= 0) gameObject()->SetActive(false);
}

void TrollPanelInfographics::Initialize() {
    for (TrollInfographicImage* i : {torch, web, poison, antiWeb, ice})
        if (i) i->Initialize();
}

void TrollPanelInfographics::UpdateView() {
    if (!troll) return;
    const TrollParameters& p = troll->parameters;
    if (torch) torch->Switch(false);
    if (web) web->Switch(p.isWeb);
    if (poison) poison->Switch(p.isPoisoned);
    if (antiWeb) antiWeb->Switch(troll->IsWebRunner());
    if (ice) ice->Switch(p.isFrozen);
}

// ---- card

void TrollPanelTroll::Initialize(DialogScreen* owner) {
    // The lookup comes before the rest because the parts below receive this pointer. If it is
    // null, `IsShown` is false and the card hides at its next `UpdateView`.
    if (TrollsManager::Instance) troll = TrollsManager::Instance->GetTroll(trollKind);
    if (properties) {
        properties->troll = troll;
        if (properties->bagIndicator) properties->bagIndicator->troll = troll;
    }
    if (power) power->troll = troll;
    if (face) face->Initialize(troll);
    if (inventory) {
        inventory->dialog = owner;
        inventory->Initialize(troll);
        inventory->Close();
    }
    if (message) message->Initialize(troll);
    if (cell) {
        // The cell gets its bag before its own `Initialize` runs, so that set-up can already find
        // it.
        if (inventory) cell->inventory = eng::Handle<ICellBagOwner>(inventory);
        cell->Initialize();
    }
    if (infographics) {
        infographics->troll = troll;
        infographics->Initialize();
    }
    // Starts the card with its cell blocked and its bag and exchange closed. This runs even when
    // no Vorlin was found, so `Unselect` must accept a null `troll`.
    Unselect();
    if (attentionMarkerView) attentionMarkerView->Initialize(this);
}

bool TrollPanelTroll::IsShown() const {
    const Building* house = troll ? troll->GetBuilding() : nullptr;
    return troll && (!house || house->isOn);
}

void TrollPanelTroll::SetPropertiesVisibility() {
    // A missing Vorlin counts as not living. A selected card shows either the values or the house
    // button, and an unselected one shows neither.
    const bool living = troll && IsLiving(*troll);
    if (properties) properties->gameObject()->SetActive(isSelect && living);
    if (buttonHouse) buttonHouse->SetActive(isSelect && !living);
    if (selection) selection->SetActive(isSelect);
}

void TrollPanelTroll::UpdateView() {
    // Runs before the null check so that a card without a Vorlin is hidden, and before the status
    // pictures are updated, because their `Switch` fades or jumps depending on whether the card is
    // on screen.
    gameObject()->SetActive(IsShown());
    if (!troll) return;
    SetPropertiesVisibility();
    if (properties) properties->UpdateView();
    if (face) face->UpdateView();
    if (power) power->UpdateView();
    if (cell) cell->CheckState();
    if (infographics) infographics->UpdateView();
    if (attentionMarkerView) attentionMarkerView->Check();
}

// Needs a bound Vorlin with a walker. Selecting the card counts as having noticed the attention
// mark, so the flag is cleared and the badge checked again.
void TrollPanelTroll::Select() {
    troll->isAttention = false;
    if (attentionMarkerView) attentionMarkerView->Check();
    isSelect = true;
    if (cell) cell->SetState(CellStates::FREE);
    troll->walker->isSelected = true;
    if (!IsLiving(*troll))
        ActionWorld::CloseActions();
    else
        ActionWorld::ShowActionsIfSelected(*troll);
    SetPropertiesVisibility();
}

void TrollPanelTroll::Unselect() {
    if (cell) cell->SetState(CellStates::BLOCKED);
    isSelect = false;
    if (troll) troll->walker->isSelected = false;
    SetPropertiesVisibility();
    if (inventory) {
        inventory->ClearInventory();
        inventory->Close();
    }
    if (exchange) exchange->Hide();
}

void TrollPanelTroll::OnTap() {
    if (!TrollPanel::IsHudActive() || !panel) return;
    PlaySound(Sounds::TrollPanelSelect);
    panel->TrollIsSelected(*this);
}

// Opens the plain bag: the strip is put away first, so one left from an earlier exchange does not
// stay beside it. Outside the player's turn nothing changes.
void TrollPanelTroll::OpenInventory() {
    if (!inventory || !TurnFlow::IsPlayerTurn()) return;
    if (exchange) exchange->Hide();
    inventory->Show();
    inventory->OpenInventory();
    HideButtonBag();
}

// Unlike `OpenInventory` this does not ask whose turn it is. The strip is set up after the bag
// view is shown and before its contents are opened.
void TrollPanelTroll::OpenExchangeInventory(ITroll& trollFrom, ITroll& trollTo) {
    if (!inventory) return;
    inventory->Show();
    if (exchange) exchange->Show(trollFrom, trollTo);
    inventory->OpenInventory();
    HideButtonBag();
}

void TrollPanelTroll::CloseInventory() {
    if (inventory) {
        inventory->ClearInventory();
        inventory->Close();
    }
    if (exchange) exchange->Hide();
    ShowButtonBag();
    UpdateView();
}

void TrollPanelTroll::CloseAnimation() {
    if (message) message->Close();
    if (troll) troll->walker->CloseAnimations();
}

void TrollPanelTroll::OpenHouse() {
    auto* sm = ScreenManager::Instance;
    DialogScreen* house = houseDialog ? houseDialog : HouseOf(trollKind);
    if (!sm || !house || !TurnFlow::IsPlayerTurn()) return;
    sm->OpenScreen(house);
}

bool TrollPanelTroll::IsAttention() const { return troll && troll->isAttention; }

// The flag is set before the check, so the badge, which asks the card through `IsAttention`, reads
// the new value.
void TrollPanelTroll::SwitchAttention(bool on) {
    if (troll) troll->isAttention = on;
    if (attentionMarkerView) attentionMarkerView->Check();
}

void TrollPanelTroll::ShowButtonBag() {
    if (buttonBag) buttonBag->SetActive(true);
}

void TrollPanelTroll::HideButtonBag() {
    if (buttonBag) buttonBag->SetActive(false);
}
