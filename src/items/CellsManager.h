#pragma once
// Registers the item cells of the screens and applies the rules of a dragged find: the cells that
// would take it light up, and on release it moves, is exchanged or goes back; afterwards every
// registered cell recomputes its state.
#include <vector>

#include "engine/handle.h"
#include "frame/base/IManager.h"

class CellsAssets;
class Find;
class FindDrag;
class ICellController;

class CellsManager : public ManagerInstance<CellsManager> {
public:
    // Makes itself the instance; builds no registry.
    void Initialize() override;
    // A new registry: every cell below the main canvas, then below the map screen, inactive ones
    // included, in depth-first order, each once. A drag still running is cancelled first: its
    // cells and screens are about to change under it. It walks the screens, so it is defined with
    // them (screens/CellsManagerRegistry.cpp).
    void InitializeCells();
    // Registers the cells below `root` that are not registered yet (the registry's own walk).
    void AddCellsBelow(const eng::GameObject& root);

    // A press on the find became a drag: light the cells that would take it.
    void FindIsDragging(const Find& find);
    // A drag or press ended with no target cell: every cell back to its own state.
    void FindIsDropped();
    // The drop rule: move, exchange or send back; then every cell back to its own state.
    void FindIsDroppedOnCell(Find* find, ICellController* newCell);

    void CheckCellsOnAvailability(const Find& find);
    void CheckCellsNormalState();

    CellsAssets* assets = nullptr;
    std::vector<eng::Handle<ICellController>> cells;
    // Where a lifted find is drawn, over every cell; set on the scene. Without it a find is drawn
    // in its own cell while it is dragged.
    eng::Handle<eng::GameObject> dragLayer;
    // The find being pressed or dragged now, if any.
    eng::Handle<FindDrag> activeDrag;
};

// The find goes back to the cell that holds it (its placement runs again); a find whose cell is
// gone goes out of play with it.
void ReturnFind(Find& find);
