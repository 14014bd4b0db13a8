#pragma once
// The HUD's row of find cells (at most nine). Until the item cells take the row over, each cell
// is a slot that holds a find kind and shows its picture; the saved row is copied into the first
// places of its record only, so places beyond the row keep what was read.
#include <memory>
#include <vector>

#include "engine/handle.h"
#include "engine/ui.h"
#include "items/FindKinds.h"
#include "save/lVillageInventory.h"

class InterfaceCells {
public:
    // Set on the scene: one picture per cell, in row order.
    std::vector<eng::Handle<eng::Image>> cells;

    // Every cell emptied.
    void Initialize();
    size_t CellCount() const { return kinds_.size(); }
    FindKinds KindAt(size_t cell) const { return cell < kinds_.size() ? kinds_[cell] : FindKinds::None; }
    bool HasFreePlace() const;
    // Into the first free cell; with none free nothing is made and false comes back.
    bool CreateFind(FindKinds kind);
    // Into cell `cellNum`, when `kind` is not `None` and the cell exists.
    void CreateFind(FindKinds kind, size_t cellNum);
    void DestroyFind(size_t cellNum);
    void DestroyAll();
    std::shared_ptr<lVillageInventory> GetSaveStructure();
    // Each cell emptied, then given the saved kind of its place.
    void Setup(const std::shared_ptr<lVillageInventory>& saved);

private:
    void UpdateCell(size_t cellNum);
    std::vector<FindKinds> kinds_;
    std::shared_ptr<lVillageInventory> record_ = std::make_shared<lVillageInventory>();
};
