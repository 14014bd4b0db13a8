/*
 * Draws a surface kind by its enum number from the game's random source.
 */
#include "map/SurfaceTypesMethods.h"

#include "engine/engine.h"

SurfaceTypes SurfaceTypesMethods::GetRandomType() {
    // Range leaves out its upper bound, so the + 1 lets `Field` be drawn.
    return static_cast<SurfaceTypes>(eng::Engine::Current().gameRandom().Range(
        static_cast<int>(SurfaceTypes::Desert), static_cast<int>(SurfaceTypes::Field) + 1));
}
