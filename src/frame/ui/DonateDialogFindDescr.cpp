/*
 * Keeps the list of finds still to be taken and curFind, the one on display. Initialize builds the
 * list, Step walks round it, and UpdateView draws the card. The magic-shelf window calls
 * Initialize again after a take, which drops the taken find. The pointers lead into the
 * dictionary's records, so those must outlive the card.
 */
#include "frame/ui/DonateDialogFindDescr.h"

#include <algorithm>

#include "frame/services/DonateManager.h"
#include "items/FindRecords.h"
#include "items/FindsDictionary.h"
#include "items/FindsManager.h"
#include "localisation/LSM.h"

namespace {
// Initialize passes over records with this shelf number.
constexpr int kNoShelf = -10;
}

void DonateDialogFindDescr::Initialize() {
    finds.clear();
    const FindsManager* manager = FindsManager::Instance;
    const DonatedFinds* taken = DonateManager::Instance ? DonateManager::Instance->donatedFinds.get() : nullptr;
    // With no DonateManager `taken` is null and nothing counts as received.
    if (manager && manager->dictionary)
        for (const auto& [kind, record] : manager->dictionary->mapFinds())
            if (record.shelfNumber != kNoShelf && !(taken && taken->IsReceived(record.shelfNumber))) finds.push_back(&record);
    std::stable_sort(finds.begin(), finds.end(), [](const sFind* a, const sFind* b) { return a->minLevel > b->minLevel; });
    curFind = finds.empty() ? nullptr : finds.front();
}

void DonateDialogFindDescr::UpdateFindInfo() {
    if (curFind) {
        if (findName) findName->SetText(LSM::S(curFind->lName));
        if (findDescr) findDescr->SetText(LSM::S(curFind->lDescription));
        if (image) {
            image->SetPicture(curFind->mainSprite);
            // An earlier empty display may have switched the picture off.
            image->gameObject()->SetActive(true);
        }
        return;
    }
    if (findName) findName->SetText("");
    if (findDescr) findDescr->SetText(LSM::S(LocalStrings::LABEL_MagicShop_NoGoods));
    if (image) image->gameObject()->SetActive(false);
}

void DonateDialogFindDescr::UpdateButtonsView() {
    // Setup can show a find from outside the list, even one already received, so this is checked
    // again here.
    bool taken = curFind && DonateManager::Instance && DonateManager::Instance->donatedFinds->IsReceived(curFind->shelfNumber);
    if (buttonsArrows) buttonsArrows->SetActive(curFind && finds.size() > 1);
    if (buttonReceive) buttonReceive->SetActive(curFind && !taken);
}

void DonateDialogFindDescr::Step(int by) {
    if (finds.empty()) return;
    auto at = std::find(finds.begin(), finds.end(), curFind);
    int i = at == finds.end() ? 0 : static_cast<int>(at - finds.begin());
    int n = static_cast<int>(finds.size());
    // Adding n keeps the index from going negative: with three finds, -1 from index 0 gives -1,
    // then 2, the last. A curFind outside the list counts as index 0.
    curFind = finds[static_cast<size_t>(((i + by) % n + n) % n)];
    UpdateView();
}

void DonateDialogFindDescr::ShowNext() { Step(1); }

void DonateDialogFindDescr::ShowPrev() { Step(-1); }

void DonateDialogFindDescr::Setup(const sFind* find) {
    curFind = find;
    UpdateView();
}
