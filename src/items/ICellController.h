#pragma once
// The base of every find cell, as much of it as a find needs: its cell can be asked to re-check
// its state and whether a held find may be thrown away.
#include "engine/object.h"

class ICellController : public eng::Component {
public:
    // Recomputes the cell's state from what it holds and redraws it.
    virtual void CheckState() = 0;
    // Whether a find held here may be thrown away from its menu.
    virtual bool IsAvDropFind() { return true; }
};
