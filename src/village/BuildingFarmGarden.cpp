/*
 * Runs one garden from planting to harvest. The seed field is the state that decides the rest:
 * while it holds a kind, the cells are switched off and ProcessTurn counts growTime down to
 * Produce, which fills both cells and clears the seed. UpdateView works out the cells, the
 * background and the seed image from seed and isAv, and GetSaveStructure and Setup carry the same
 * state through a save.
 */
#include "village/BuildingFarmGarden.h"

#include "frame/base/Settings.h"
#include "items/CellController.h"
#include "items/CellControllerFarmSeed.h"
#include "items/Find.h"
#include "items/FindsManager.h"
#include "village/BuildingFarmRoom.h"

namespace {

FindKinds KindIn(const ICellController* cell) {
    const Find* find = cell ? cell->GetFind() : nullptr;
    return find ? find->kind : FindKinds::None;
}

Find* Create(FindKinds kind) { return FindsManager::Instance ? FindsManager::Instance->CreateFind(kind) : nullptr; }

}  // namespace

void BuildingFarmGarden::Initialize() {
    if (cell1) {
        cell1->garden = eng::Handle<ICellGardenOwner>(this);
        cell1->Initialize();
    }
    if (cell2) cell2->Initialize();
    Clear();
    seed = FindKinds::None;
}

// The seed stays, so emptying a garden for good takes a seed reset as well, as in Hide.
void BuildingFarmGarden::Clear() {
    if (cell1) {
        cell1->DestroyFind();
        cell1->SetState(CellStates::FREE);
    }
    if (cell2) cell2->DestroyFind();
    UpdateView();
}

void BuildingFarmGarden::PlaceSeed(FindKinds kind) {
    Clear();
    seed = kind;
    UpdateView();
    growTime = Settings::farmGrowTime;
}

void BuildingFarmGarden::ProcessTurn() {
    // Without a seed, a leftover growTime is ignored. Planted with 3 days, the count goes 2, 1, 0
    // and the third call harvests.
    if (growTime <= 0 || seed == FindKinds::None) return;
    if (--growTime == 0) Produce();
}

void BuildingFarmGarden::Produce() {
    const FindKinds grown = seed;
    if (cell1) cell1->GrowFind(Create(grown));
    if (cell2) cell2->PlaceFind(Create(grown));
    if (farmRoom) farmRoom->isNews = true;
    // Must come before the redraw, which shows the cells only once nothing grows.
    seed = FindKinds::None;
    UpdateView();
}

void BuildingFarmGarden::ProcessProduce() {
    // An early harvest leaves growTime above zero; the cleared seed is what keeps ProcessTurn from
    // harvesting again.
    if (IsGrowing() && cell2 && cell2->IsFree()) Produce();
}

void BuildingFarmGarden::Show() {
    isAv = true;
    UpdateView();
}

void BuildingFarmGarden::Hide() {
    Clear();
    isAv = false;
    seed = FindKinds::None;
    // Clear has already redrawn, but with the old isAv and seed, so the closed look needs this
    // second pass.
    UpdateView();
}

void BuildingFarmGarden::UpdateView() {
    UpdateCellsView();
    UpdateSeedImage();
}

void BuildingFarmGarden::UpdateCellsView() {
    const bool cellsShown = !IsGrowing() && isAv;
    // The two cells have different pointer types, and a braced list in a range-for needs a single
    // one, hence the casts to the base.
    for (ICellController* cell : {static_cast<ICellController*>(cell1), static_cast<ICellController*>(cell2)}) {
        if (!cell) continue;
        cell->gameObject()->SetActive(cellsShown);
        cell->UpdateView();
    }
    if (BG) BG->SetPicture(IsGrowing() ? spriteBGGrow : isAv ? spriteBGOn : spriteBGOff);
}

void BuildingFarmGarden::UpdateSeedImage() {
    if (!seedView) return;
    seedView->SetPicture(FindsManager::Instance ? FindsManager::Instance->GetFindSprite(seed) : std::string());
    seedView->gameObject()->SetActive(IsGrowing());
}

lGarden BuildingFarmGarden::GetSaveStructure() {
    record.Setup(KindIn(cell1), KindIn(cell2), growTime, isAv, seed);
    return record;
}

void BuildingFarmGarden::Setup(const lGarden& saved) {
    Clear();
    if (saved.find1 != static_cast<int>(FindKinds::None) && cell1) cell1->GrowFind(Create(static_cast<FindKinds>(saved.find1)));
    if (saved.find2 != static_cast<int>(FindKinds::None) && cell2) cell2->PlaceFind(Create(static_cast<FindKinds>(saved.find2)));
    growTime = saved.growTime;
    seed = static_cast<FindKinds>(saved.seed);
    isAv = saved.isAv;
    // As after a planting: the seed cell stays closed until the harvest.
    if (IsGrowing() && cell1) cell1->SetState(CellStates::BLOCKED);
    UpdateView();
}
