#pragma once
// What a cell asks of its picture: to know its cell, and to redraw for the cell's state. A
// component of the cell's object where the cell is drawn; without one the cell is never drawn.
#include "engine/object.h"

class ICellController;

class ICellView : public eng::Component {
public:
    virtual void Initialize(ICellController* owner) = 0;
    virtual void UpdateView() = 0;
};
