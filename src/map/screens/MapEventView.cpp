/*
 * Carries the player from the first tap on one of two cards to the event behind it. That tap
 * stores the card's event and locks the choice; the card turns to its edge, is filled there and
 * turns on until it faces up. Only then does a tap on either card or beside them close the window,
 * and the event runs once the fade-out has ended. The dialog's two flags, shared by both cards,
 * make taps during the turn do nothing.
 */
#include "map/screens/MapEventView.h"

#include "frame/ui/SmoothlyShowControl.h"
#include "frame/ui/Turn.h"
#include "map/screens/CardFace.h"
#include "map/IWalkPlace.h"
#include "map/MapEventsManager.h"
#include "map/Sector.h"

namespace {
// From 180 to 90 and from 90 to 0 are 90 degrees each, a quarter of a second apiece at 360 degrees
// a second. The face changes at 90, where it is drawn thinnest.
constexpr float kFaceDown = 180, kEdge = 90, kFaceUp = 0;

MapEvent* RowOf(MapEventTypes type) {
    MapEventsManager* m = MapEventsManager::Instance;
    return m && m->mapEventsDictionary ? m->mapEventsDictionary->GetMapEvent(type) : nullptr;
}
}  // namespace

void MapEventCardView::Setup(MapEventTypes type, const MapEventAssets& pictures) {
    mapEventType = type;
    // Only the address is kept, so the pictures must outlive the card; Initialize passes the
    // window's own `assets`.
    assets = &pictures;
}

void MapEventCardView::Reset() {
    gameObject()->SetLocalEulerAngles({0, kFaceDown, 0});
    if (face && assets) face->Clear(assets->GetBackImage());
}

void MapEventCardView::OnClick() {
    if (!dialog) return;
    if (!dialog->isCardChoised) {
        dialog->OnCardChoised(mapEventType);
        // The chosen card lies over the other while it turns.
        gameObject()->SetAsLastSibling();
        if (turn)
            turn->StartTurn(kEdge, turnSpeed, [this] { ShowEvent(); });
        else
            ShowEvent();
    } else if (dialog->isCardShowed) {
        dialog->Hide();
    }
}

void MapEventCardView::ShowEvent() {
    // Without a row the card keeps its back picture but still finishes the turn, since
    // OnCardShowed is what allows the window to close.
    MapEvent* row = RowOf(mapEventType);
    if (row && dialog) {
        row->Prepare();
        const std::string text = dialog->troll ? row->GetDescription(*dialog->troll) : std::string{};
        if (face && assets) face->Fill(assets->GetImage(row->kind), row->Name(), text);
        row->PlaySound();
    }
    auto faceUp = [this] {
        if (dialog) dialog->OnCardShowed();
    };
    if (turn)
        turn->StartTurn(kFaceUp, turnSpeed, faceUp);
    else
        faceUp();
}

void MapEventView::Initialize(MapEventTypes e1, MapEventTypes e2, ITroll& who, Sector& where) {
    if (smoothlyShowControl) smoothlyShowControl->Initialize();
    troll = &who;
    sector = &where;
    for (auto [card, type] : {std::pair{card1.get(), e1}, std::pair{card2.get(), e2}}) {
        if (!card) continue;
        card->dialog = this;
        card->Setup(type, assets);
        // Comes after Setup, because Reset takes the back picture from the `assets` set there.
        card->Reset();
    }
}

void MapEventView::Show() {
    gameObject()->SetActive(true);
    if (smoothlyShowControl) smoothlyShowControl->Show();
}

void MapEventView::OnCardChoised(MapEventTypes type) {
    isCardChoised = true;
    eventType = type;
}

void MapEventView::BGPress() {
    if (isCardShowed) Hide();
}

void MapEventView::Hide() {
    if (!close_.BeginClose()) return;
    if (smoothlyShowControl)
        smoothlyShowControl->Hide([this] { SwitchOff(); });
    else
        SwitchOff();
}

void MapEventView::SwitchOff() {
    if (!close_.EndClose()) return;
    // The window is switched off before the event runs, and the manager closes the dialog only
    // after the event has been started.
    gameObject()->SetActive(false);
    if (MapEventsManager* m = MapEventsManager::Instance) {
        m->MakeEvent(eventType, sector.get(), troll);
        m->CloseDialog(gameObject());
    }
}

void MapEventView::CheckFog() {
    if (Sector* s = sector.get(); s && s->walkPlace->IsFog()) {
        s->walkPlace->ClearFog();
        s->UpdateView();
    }
}

void MapEventView::OnDestroy() {
    if (!close_.IsClosed() && MapEventsManager::Instance) MapEventsManager::Instance->isDialog = false;
}
