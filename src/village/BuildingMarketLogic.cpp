/*
 * Stocks the market's shelf and checks, saves and restores its cells. The cells live in the
 * dialog's page; the record is their copy, refilled from the page on saving and kept as it is when
 * there is no page. Each level change restocks through ResetGoods, and so does a load whose record
 * the page turns down.
 */
#include "village/BuildingMarketLogic.h"

#include <algorithm>
#include <string>

#include "engine/log.h"
#include "items/FindsDictionary.h"
#include "items/FindsManager.h"
#include "save/SaveDamaged.h"
#include "village/Building.h"

namespace {

constexpr int kNone = static_cast<int>(FindKinds::None);

bool IsQuestKind(int kind) {
    // Without a FindsManager there is no dictionary to ask, so no kind counts as a quest find and
    // that check lets everything through.
    if (kind == kNone || !FindsManager::Instance) return false;
    const sFind* record = FindsManager::Instance->dictionary->GetSFind(static_cast<FindKinds>(kind));
    return record && record->isQuest;
}

void CheckCells(const char* field, const std::vector<int>& kinds, size_t length) {
    const std::string subject = std::string("the market's ") + field;
    if (kinds.size() != length)
        throw SaveDamaged(subject + " has " + std::to_string(kinds.size()) + " entries, not " + std::to_string(length));
    for (int kind : kinds) {
        // The kind is validated before the quest check, so the dictionary is only asked about
        // known kinds.
        if (!IsValidFindKind(kind)) throw SaveDamaged(subject + " holds kind " + std::to_string(kind));
        if (IsQuestKind(kind)) throw SaveDamaged(subject + " holds the quest find " + std::to_string(kind));
    }
}

}  // namespace

void BuildingMarketLogic::Initialize(Building* owner) {
    IBuildingRoom::Initialize(owner);
    // The vectors are made at the full lengths that CheckSaved demands, so even a record saved
    // without a page passes its length checks.
    record->Setup(std::vector<int>(lMarketOffer::kMarketCells, kNone), std::vector<int>(lMarketOffer::kScalesCells, kNone),
                  std::vector<int>(lMarketOffer::kScalesCells, kNone));
}

// Level 0 gives 2, level 1 gives 4 and level 2 gives 6. CheckSaved repeats this formula for the
// level it is given, so the two must change together.
int BuildingMarketLogic::GetGoodsCount() const { return 2 * (building ? building->GetLevel() : 0) + 2; }

void BuildingMarketLogic::ResetGoods() {
    eng::Log::Debug("the market restocks");
    IBuildingMarketPage* page = dialog.get();
    // Leaves before any find is created, since without a page there would be nowhere to put it.
    if (!page || !FindsManager::Instance) return;
    std::vector<Find*> goods;
    // The offer list caps the count, so a shorter list means fewer goods and not a read past its
    // end.
    const size_t count = std::min(static_cast<size_t>(GetGoodsCount()), marketOffers.size());
    for (size_t i = 0; i < count; ++i) goods.push_back(FindsManager::Instance->CreateFind(marketOffers[i]));
    // The page gets the whole offer list here, not just the kinds stocked this time.
    page->SetupRequFinds(marketOffers);
    page->SetupAvailableFinds(goods);
}

void BuildingMarketLogic::Clear() {
    if (IBuildingMarketPage* page = dialog.get()) page->Clear();
}

std::shared_ptr<lMarketOffer> BuildingMarketLogic::GetSaveStructure() {
    if (const IBuildingMarketPage* page = dialog.get())
        record->Setup(page->GetMarketFinds(), page->GetMarketScales(), page->GetPlayerScales());
    // A copy: a gathered game kept in memory must not change when the room starts afresh.
    return std::make_shared<lMarketOffer>(*record);
}

void BuildingMarketLogic::Setup(const lMarketOffer& saved) {
    *record = saved;
    IBuildingMarketPage* page = dialog.get();
    // The page answers false when it could not restore a shelf from the record; fresh goods are
    // laid then.
    if (page && !page->Setup(saved)) ResetGoods();
}

void BuildingMarketLogic::CheckSaved(const lMarketOffer& saved, int level) const {
    CheckCells("shelf", saved.cellsMarket, lMarketOffer::kMarketCells);
    CheckCells("pan", saved.scalesMarket, lMarketOffer::kScalesCells);
    CheckCells("player's pan", saved.scalesPlayer, lMarketOffer::kScalesCells);
    // At level 1 this is 4, so shelf cells 0 to 3 may hold finds and those from 4 on must be
    // empty. The pans have no such limit.
    const size_t usable = static_cast<size_t>(2 * level + 2);
    for (size_t i = usable; i < saved.cellsMarket.size(); ++i)
        if (saved.cellsMarket[i] != kNone)
            throw SaveDamaged("the market's shelf cell " + std::to_string(i) + " is blocked at level " + std::to_string(level) +
                              " but holds a find");
}
