#pragma once
// Draws its cell: the background for the cell's type and state, and the faint picture of the kind
// the cell asks for.
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "items/ICellView.h"

class ICellController;

class CellView : public ICellView {
public:
    void Initialize(ICellController* owner) override { cellController = owner; }
    void UpdateView() override;

    // Set on the scene; the requirement view is optional.
    eng::Image* mainSprite = nullptr;
    eng::Image* requirementsFindSprite = nullptr;
    eng::Color transp{1, 1, 1, 0.32f};
    ICellController* cellController = nullptr;
};
