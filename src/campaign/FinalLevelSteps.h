#pragma once
// What the last act's targets ask of the map: the witch, the storms she comes out of, and
// whether the level's dialog has been shown.
class Enemy;
class Sector;

namespace FinalLevelSteps {

// Any walker of the witch's type in a sector's slot, dead or alive.
bool IsWitchOnMap();
bool IsAllStormsDestroyed();
// The first storm sector in map order with an empty walker slot: she cannot stand on another.
Sector* GetSectorWithStorm();
// The witch out of that storm, stepping at once onto the nearest free sector within two rings
// (staying on the storm when none is free); nothing when no storm sector is free.
Enemy* CreateWinterellaInStorm();
// A draw from 0 to 99 not above `prob` brings her out of a storm.
void TryToCreateWinterella(int prob);

}  // namespace FinalLevelSteps
