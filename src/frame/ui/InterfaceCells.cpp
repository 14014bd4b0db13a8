#include "frame/ui/InterfaceCells.h"

#include "engine/log.h"
#include "items/FindsManager.h"

void InterfaceCells::Initialize() {
    size_t count = cells.empty() ? static_cast<size_t>(lVillageInventory::kCells) : cells.size();
    if (count > static_cast<size_t>(lVillageInventory::kCells)) count = lVillageInventory::kCells;
    kinds_.assign(count, FindKinds::None);
    for (size_t i = 0; i < count; ++i) UpdateCell(i);
}

bool InterfaceCells::HasFreePlace() const {
    for (FindKinds k : kinds_)
        if (k == FindKinds::None) return true;
    return false;
}

bool InterfaceCells::CreateFind(FindKinds kind) {
    for (size_t i = 0; i < kinds_.size(); ++i)
        if (kinds_[i] == FindKinds::None) {
            CreateFind(kind, i);
            return true;
        }
    eng::Log::Warning("no free HUD cell for a find of kind " + std::to_string(static_cast<int>(kind)));
    return false;
}

void InterfaceCells::CreateFind(FindKinds kind, size_t cellNum) {
    if (kind == FindKinds::None || cellNum >= kinds_.size()) return;
    kinds_[cellNum] = kind;
    UpdateCell(cellNum);
}

void InterfaceCells::DestroyFind(size_t cellNum) {
    if (cellNum >= kinds_.size()) return;
    kinds_[cellNum] = FindKinds::None;
    UpdateCell(cellNum);
}

void InterfaceCells::DestroyAll() {
    for (size_t i = 0; i < kinds_.size(); ++i) DestroyFind(i);
}

std::shared_ptr<lVillageInventory> InterfaceCells::GetSaveStructure() {
    std::vector<int> row;
    for (FindKinds k : kinds_) row.push_back(static_cast<int>(k));
    record_->Setup(row);
    return record_;
}

void InterfaceCells::Setup(const std::shared_ptr<lVillageInventory>& saved) {
    if (!saved) return;
    *record_ = *saved;
    for (size_t i = 0; i < kinds_.size(); ++i) {
        DestroyFind(i);
        if (i < saved->inventory.size()) CreateFind(static_cast<FindKinds>(saved->inventory[i]), i);
    }
}

void InterfaceCells::UpdateCell(size_t cellNum) {
    if (cellNum >= cells.size() || !cells[cellNum]) return;
    eng::Image& picture = *cells[cellNum];
    bool filled = kinds_[cellNum] != FindKinds::None;
    picture.gameObject()->SetActive(filled);
    if (filled && FindsManager::Instance) picture.SetPicture(FindsManager::Instance->GetFindSprite(kinds_[cellNum]));
}
