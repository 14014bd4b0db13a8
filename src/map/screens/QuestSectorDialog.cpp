/*
 * Runs a quest window from its setup to its single close. Initialize hands the dialog and the
 * sector down through the row to each card, and the row then fits itself to the events left. The
 * first tap marks the choice on the dialog, which the cards share, and starts that card's turn,
 * whose later steps are ShowDescription and OnFinishShow. A further tap goes through Hide to
 * SwitchOff, which runs the event and gives the window back to the QuestManager.
 */
#include "map/screens/QuestSectorDialog.h"

#include "frame/ui/SmoothlyShowControl.h"
#include "map/screens/CardFace.h"
#include "map/IWalkPlace.h"
#include "map/MapEventsManager.h"
#include "map/QuestManager.h"
#include "map/Sector.h"

namespace {

MapQuest* ActiveQuest() {
    QuestManager* q = QuestManager::Instance;
    return q ? q->mapQuests.GetQuest(SurfaceTypes::None) : nullptr;
}

}  // namespace

// With no row for the event the card keeps its back; with no Vorlin it still gets picture and
// name, but an empty text.
void QuestSectorCardDescription::Show(MapEventTypes mapEventType, ITroll* troll) {
    MapEventsManager* m = MapEventsManager::Instance;
    MapEvent* row = m && m->mapEventsDictionary ? m->mapEventsDictionary->GetMapEvent(mapEventType) : nullptr;
    if (!row || !face || !assets) return;
    face->Fill(assets->GetImage(row->kind), row->Name(), troll ? row->GetDescription(*troll) : std::string{});
}

void QuestSectorCardDescription::Reset() {
    if (face && assets) face->Clear(assets->GetBackImage());
}

void QuestSectorDialogCard::Initialize(QuestSectorDialog& owner, Sector& where) {
    dialog = &owner;
    sector = &where;
    if (description) description->Initialize(owner.assets);
    if (turn) turn->Initialize(*this);
}

void QuestSectorDialogCard::SetupStartPosition(eng::Vec3 position) {
    startPosition = position;
    Reset();
}

void QuestSectorDialogCard::Reset() {
    gameObject()->SetLocalPosition(startPosition);
    gameObject()->SetLocalScale(startScale);
    gameObject()->SetLocalEulerAngles({0, 0, 0});
    if (turn) turn->Reset();
    if (description) description->Reset();
}

void QuestSectorDialogCard::OnClick() {
    if (!dialog) return;
    if (dialog->isCardChoised) {
        dialog->Hide();
        return;
    }
    dialog->OnCardChoised();
    gameObject()->SetAsLastSibling();
    ShowCard();
}

// Without a turn its two steps run here at once, so isCardShowed is still set and a tap on the
// background can close the window.
void QuestSectorDialogCard::ShowCard() {
    if (turn) {
        turn->StartMove();
    } else {
        ShowDescription();
        OnFinishShow();
    }
}

void QuestSectorDialogCard::ShowDescription() {
    MapQuest* quest = ActiveQuest();
    Sector* s = sector.get();
    if (!quest || !s || !description) return;
    description->Show(quest->GetNexEvent(), s->walkPlace->GetTroll());
}

void QuestSectorDialogCard::OnFinishShow() {
    if (dialog) dialog->isCardShowed = true;
}

void QuestSectorDialogCards::Initialize(QuestSectorDialog& owner, Sector& where) {
    dialog = &owner;
    sector = &where;
    for (auto& c : cards)
        if (c) c->Initialize(owner, where);
    MapQuest* quest = ActiveQuest();
    // No active quest counts as 0 events, which switches every card off.
    SetupCards(quest ? quest->GetEventsCount() : 0);
}

void QuestSectorDialogCards::SetupCards(int count) {
    SetupVisOfCards(count);
    SetupPositions(count);
}

void QuestSectorDialogCards::SetupVisOfCards(int count) {
    for (int i = 0; i < static_cast<int>(cards.size()); ++i)
        if (cards[static_cast<size_t>(i)]) cards[static_cast<size_t>(i)]->Switch(i < count);
}

// With step 130 and three events the cards stand at -260, 0 and 260; with two, at -130 and 130.
void QuestSectorDialogCards::SetupPositions(int count) {
    for (int i = 0; i < count && i < static_cast<int>(cards.size()); ++i)
        if (QuestSectorDialogCard* c = cards[static_cast<size_t>(i)].get())
            c->SetupStartPosition({step * static_cast<float>(2 * i + 1 - count), 0, 0});
}

// The two card flags start afresh here but close_ does not, so one window object serves a single
// opening.
void QuestSectorDialog::Initialize(Sector& where) {
    if (smoothlyShowControl) smoothlyShowControl->Initialize();
    sector = &where;
    if (cards) cards->Initialize(*this, where);
    isCardChoised = false;
    isCardShowed = false;
}

void QuestSectorDialog::Show() {
    gameObject()->SetActive(true);
    if (smoothlyShowControl) smoothlyShowControl->Show();
}

// Until the chosen card has finished its turn a background tap does nothing, so the event cannot
// be dismissed unseen this way.
void QuestSectorDialog::BGPress() {
    if (isCardShowed) Hide();
}

void QuestSectorDialog::Hide() {
    if (!close_.BeginClose()) return;
    if (smoothlyShowControl)
        smoothlyShowControl->Hide([this] { SwitchOff(); });
    else
        SwitchOff();
}

void QuestSectorDialog::SwitchOff() {
    if (!close_.EndClose()) return;
    // The event runs before the sector's view is updated, so the view can draw what it changed;
    // CloseDialog comes last, as it takes this window's object.
    gameObject()->SetActive(false);
    MakeEvent();
    if (Sector* s = sector.get()) s->UpdateView();
    if (QuestManager::Instance) QuestManager::Instance->CloseDialog(gameObject());
}

void QuestSectorDialog::MakeEvent() {
    if (QuestManager::Instance) QuestManager::Instance->MakeEvent(sector.get());
}

// A window destroyed before its close ended never reached CloseDialog, so the manager's isDialog
// flag is cleared here; the event is not run.
void QuestSectorDialog::OnDestroy() {
    if (!close_.IsClosed() && QuestManager::Instance) QuestManager::Instance->isDialog = false;
}
