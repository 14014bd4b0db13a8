/*
 * Sets the ground from a save record as stored, or from a new kind with a freshly drawn picture.
 */
#include "map/Surface.h"

#include "engine/engine.h"
#include "map/Sector.h"

void Surface::Setup(const lSector& record) {
    surfaceType = static_cast<SurfaceTypes>(record.sectorType);
    imageNum = record.imageNum;
}

void Surface::Setup(SurfaceTypes newSurface) {
    surfaceType = newSurface;
    imageNum = eng::Engine::Current().gameRandom().Range(0, 2);
}

bool Surface::IsAvForVorlinMoving() const {
    // `sector` is read only when the ground is not `SnowFire`.
    return surfaceType != SurfaceTypes::SnowFire && !sector->storm.isStorm;
}
