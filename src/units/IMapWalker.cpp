/*
 * Moves a walker between sectors, keeping its own handle and the walk places' records in step.
 */
#include "units/IMapWalker.h"

#include "map/IWalkPlace.h"
#include "map/Sector.h"

void IMapWalker::SetSector(Sector* next) {
    if (Sector* previous = sector.get(); previous && previous->walkPlace->IsWalkerAtSector(*this))
        previous->walkPlace->ClearWalker(*this);
    sector = next;
    // A null `next` leaves the walker on no sector.
    if (next) next->walkPlace->AddWalker(*this);
}
