#pragma once
// The HUD's row of find cells (at most nine), item cells like every other: finds are dragged in
// and out of them. The saved row is copied into the first places of its record only, so places
// beyond the row keep what was read.
#include <memory>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "items/kinds/FindKinds.h"
#include "save/lVillageInventory.h"

class CellController;

class InterfaceCells {
public:
    // Set on the scene: the object the cells lie under.
    eng::Handle<eng::GameObject> row;
    // In scene order, taken by Initialize.
    std::vector<eng::Handle<CellController>> cells;

    // Takes every cell below the row (inactive ones included), initialises and empties it.
    void Initialize();
    size_t CellCount() const { return cells.size(); }
    // The kind of the cell's find, `None` for an empty or missing cell.
    FindKinds KindAt(size_t cell) const;
    bool HasFreePlace() const;
    // Into the first free cell; with none free nothing is made and false comes back.
    bool CreateFind(FindKinds kind);
    // Into cell `cellNum`, when `kind` is not `None` and the cell exists. A number that names no
    // kind is skipped with a log line.
    void CreateFind(FindKinds kind, size_t cellNum);
    void DestroyFind(size_t cellNum);
    void DestroyAll();
    std::shared_ptr<lVillageInventory> GetSaveStructure();
    // Each cell emptied, then given the saved kind of its place.
    void Setup(const std::shared_ptr<lVillageInventory>& saved);

private:
    std::shared_ptr<lVillageInventory> record_ = std::make_shared<lVillageInventory>();
};
