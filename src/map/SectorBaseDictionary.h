#pragma once
// The base record of a sector of each surface: known, picture 0, walk price 1, nothing on it.
#include "engine/object.h"
#include "items/OrderedMap.h"
#include "map/kinds/SurfaceTypes.h"
#include "save/lSector.h"

class SectorBaseDictionary : public eng::Component {
public:
    void Initialize();
    // A copy of the surface's base record, for the builder to write the cell, ring and picture
    // into. Throws for `None`, which has no record.
    lSector GetLoadedSector(SurfaceTypes surface) const;

private:
    OrderedMap<SurfaceTypes, lSector> records_;
};
