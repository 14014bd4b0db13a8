#pragma once
// The ground of a sector and which picture of its set is shown.
#include "map/kinds/SurfaceTypes.h"
#include "save/lSector.h"

class Sector;

class Surface {
public:
    SurfaceTypes surfaceType = SurfaceTypes::None;
    int imageNum = 0;
    Sector* sector = nullptr;

    void Setup(const lSector& record);
    // A change during play: the type and a new picture 0 or 1; the find table and the view are
    // left to the caller.
    void Setup(SurfaceTypes newSurface);
    // No Vorlin may enter `SnowFire` or a sector with a standing storm.
    bool IsAvForVorlinMoving() const;
};
