// The cells' registry of the screens: the main canvas's cells and the map screen's, and the layer
// a lifted find is drawn on. The drag rules stay with the manager; only what walks the screens
// lives here.
#include "items/CellsManager.h"

#include "engine/canvas.h"
#include "frame/ui/Interface.h"
#include "frame/ui/ScreenManager.h"
#include "items/screens/FindDrag.h"
#include "map/screens/MapScreen.h"

void CellsManager::InitializeCells() {
    if (FindDrag* drag = activeDrag.get()) drag->Cancel(false);
    activeDrag.reset();
    cells.clear();
    auto* sm = ScreenManager::Instance;
    if (!sm) return;
    if (sm->interfaceBlock) dragLayer = sm->interfaceBlock->dragLayer;
    eng::Canvas* canvas = sm->mainCanvas.get();
    if (canvas) AddCellsBelow(*canvas->gameObject());
    // The map screen lies below the main canvas in our scene: its cells are in already, and a
    // second walk would only find them again.
    if (sm->mapScreen && !(canvas && sm->mapScreen->gameObject()->IsChildOf(canvas->gameObject())))
        AddCellsBelow(*sm->mapScreen->gameObject());
}
