#pragma once
// Holds the find object of its cell. A held find is owned by the place: it hangs under the place's
// object, and whoever destroys the place's content destroys that object.
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"

class Find;
class ICellController;

class CellPlace : public eng::Component {
public:
    // Binds the owning cell, then destroys any find still held.
    void Initialize(ICellController* owner);
    // Holds the find, makes this cell its cell, parents it here at the placed depth and unit scale.
    // The find's previous cell is not told.
    void PlaceFind(Find* placed);
    void RemoveFind() { find.reset(); }
    void DestroyFind();
    bool IsFree() const { return !find; }

    ICellController* cellController = nullptr;
    eng::Handle<Find> find;
    // A placed find lies in front of its cell.
    eng::Vec3 startPositionOfFind{0, 0, -10};
};
