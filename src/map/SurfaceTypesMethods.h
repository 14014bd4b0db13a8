#pragma once
// Draws over the surface kinds.
#include "map/kinds/SurfaceTypes.h"

class SurfaceTypesMethods {
public:
    SurfaceTypesMethods() = delete;
    // Uniform over `Desert` to `Field`.
    static SurfaceTypes GetRandomType();
};
