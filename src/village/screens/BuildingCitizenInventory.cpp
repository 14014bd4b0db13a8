/*
 * Shows one Vorlin's bag in cells and passes the player's changes on to it. Initialize ties the
 * cells to this view, OpenInventory puts the finds in and ClearInventory takes them out. Adding,
 * removing and eating go to the Vorlin first and then redraw the dialog; without a Vorlin they do
 * nothing. The tab switcher flips between two pages, and the message view polls the Vorlin's moods
 * every frame and times the bubble.
 */
#include "village/screens/BuildingCitizenInventory.h"

#include "campaign/LevelManager.h"
#include "frame/ui/DialogScreen.h"
#include "frame/ui/SmoothlyShowControl.h"
#include "units/CellControllerTrollInventory.h"
#include "items/Find.h"
#include "units/ITroll.h"

void BuildingCitizenBagTabSwitcher::SwitchFirst() {
    curTab = 0;
    ShowCurTab();
}

void BuildingCitizenBagTabSwitcher::ShowCurTab() {
    if (tab1) tab1->SetActive(curTab == 0);
    if (tab2) tab2->SetActive(curTab == 1);
    if (label) label->SetText(std::to_string(curTab + 1) + "/2");
}

void BuildingCitizenBagTabSwitcher::Right() {
    // With two pages, 1 - curTab turns 0 into 1 and 1 into 0, so a step past the last page wraps
    // round and Left can do the same. A third page would need real stepping in both.
    curTab = 1 - curTab;
    ShowCurTab();
}

void BuildingCitizenBagTabSwitcher::Left() { Right(); }

void BuildingCitizenInventory::Initialize(ITroll* t) {
    troll = t;
    // The view can be handed another Vorlin, so a cell blocked for a smaller bag is freed again
    // here; cells in other states keep theirs.
    for (CellControllerTrollInventory* cell : cells) {
        cell->inventory = eng::Handle<ICellBagOwner>(this);
        // The cells past this Vorlin's bag take nothing, and look closed.
        if (t && cell->IsPastBag(*t))
            cell->SetState(CellStates::BLOCKED);
        else if (cell->state == CellStates::BLOCKED)
            cell->SetState(CellStates::FREE);
        // Runs once the owner and the state are set, so the cell starts with both in place.
        cell->Initialize();
    }
    if (smoothlyShowControl) smoothlyShowControl->Initialize();
    if (tabs) tabs->Initialize();
}

void BuildingCitizenInventory::OpenInventory() { ShowFindsForCurrentTab(); }

void BuildingCitizenInventory::ShowFindsForCurrentTab() {
    if (!troll) return;
    const int size = troll->GetInvSize();
    // Bounded by the bag and by the cells: a bag of 8 with 6 cells fills 6. An empty slot leaves
    // its cell untouched, so leftovers go only through ClearInventory.
    for (int i = 0; i < size && i < static_cast<int>(cells.size()); ++i)
        if (Find* find = troll->inventory.GetFind(i)) cells[static_cast<size_t>(i)]->PlaceFindOnInventoryOpen(find);
}

void BuildingCitizenInventory::ClearInventory() {
    for (size_t i = 0; i < cells.size(); ++i) {
        // Taken before Clear, after which the cell has let go of it.
        Find* find = cells[i]->GetFind();
        cells[i]->Clear();
        // The finds go to whichever Vorlin is set now, so clear the cells before SetupTroll or
        // Initialize names another one.
        if (find && troll) troll->inventory.PlaceFindAtTempCell(static_cast<int>(i), find);
    }
}

void BuildingCitizenInventory::Show() {
    if (smoothlyShowControl) smoothlyShowControl->Reset();
    gameObject()->SetActive(true);
    if (tabs) tabs->UpdateView();
}

void BuildingCitizenInventory::ShowSlowly() {
    gameObject()->SetActive(true);
    if (smoothlyShowControl) smoothlyShowControl->Show();
}

void BuildingCitizenInventory::Close() { gameObject()->SetActive(false); }

void BuildingCitizenInventory::AddFind(int index, Find* find) {
    if (!troll) return;
    troll->inventory.AddFind(index, find);
    // Reported once the bag has been given the find, and before the redraw.
    if (LevelManager::Instance) LevelManager::Instance->ProcessAction(LevelTargetActions::PutFindToVorlinInventory);
    if (dialog) dialog->UpdateView();
}

void BuildingCitizenInventory::RemoveFind(int index) {
    if (!troll) return;
    troll->inventory.RemoveFind(index);
    if (dialog) dialog->UpdateView();
}

void BuildingCitizenInventory::EatFind(Find& find) {
    if (!troll) return;
    troll->EatFind(find);
    if (dialog) dialog->UpdateView();
}

void BuildingCitizenMessageView::Initialize(ITroll* t) {
    troll = t;
    Close();
}

void BuildingCitizenMessageView::Update(float dt) {
    // A waiting message goes ahead of the countdown: it replaces the bubble on show, and no time
    // is taken off in that frame.
    if (troll && troll->messageProcessor.IsMessage()) StartNewMessage();
    else if (isShow) ProcessShow(dt);
}

void BuildingCitizenMessageView::StartNewMessage() {
    const MessageTypes message = troll->messageProcessor.GetMessage();
    // NONE has no picture; it also ends a bubble that is still showing.
    if (message == MessageTypes::NONE) return Close();
    isShow = true;
    showTime = showTimeBase;
    // Picked by the message's number, so the order must follow MessageTypes, and a new mood there
    // needs a picture here.
    static const char* const kPictures[] = {"UI/House/MoodGood", "UI/House/MoodGarbage", "UI/House/MoodBad"};
    if (bgImage) bgImage->gameObject()->SetActive(true);
    if (messageImage) {
        messageImage->gameObject()->SetActive(true);
        messageImage->SetPicture(kPictures[static_cast<int>(message)]);
    }
}

void BuildingCitizenMessageView::ProcessShow(float dt) {
    // With the base time of 2, frames of 0.5 close the bubble on the fourth.
    showTime -= dt;
    if (showTime <= 0) Close();
}

void BuildingCitizenMessageView::Close() {
    isShow = false;
    if (bgImage) bgImage->gameObject()->SetActive(false);
    if (messageImage) messageImage->gameObject()->SetActive(false);
}
