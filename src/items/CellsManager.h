#pragma once
// Registers every item cell and applies the drop rules of a dragged find.
#include "frame/base/IManager.h"

class CellsManager : public ManagerInstance<CellsManager> {
public:
    void Initialize() override {
        BecomeInstance();
        isloaded = true;
    }
    // Rebuilds the registry from the cells of the screens.
    void InitializeCells() {}
};
