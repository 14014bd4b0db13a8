#pragma once
// Quick ways from the campaign's steps and scripts to the map, its walkers, the enemies' roster,
// the village and the band; each is nullptr while its manager (or its part) is missing.
#include "units/kinds/TrollTypes.h"

class EnemiesWalkersManager;
class ITroll;
class Sector;
class SectorsStructure;
class Village;
class WalkersManager;

namespace CampaignWorld {

SectorsStructure* Map();
WalkersManager* Walkers();
EnemiesWalkersManager* Roster();
Village* TheVillage();
ITroll* Troll(TrollTypes kind);
Sector* VillageSector();

}  // namespace CampaignWorld
