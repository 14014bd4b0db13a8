#pragma once
// What the levels from the tenth on share: the eight buildings of a grown village with the band's
// at-home marks, the finds of the wild lands, and quick ways to the map, the roster and the band.
#include "map/kinds/FindTables.h"
#include "units/kinds/TrollTypes.h"

class EnemiesWalkersManager;
class ITroll;
class Sector;
class SectorsStructure;
class Village;

namespace LateLevelSteps {

// Every building but the princess's on, in the levels' order; the princess's off when asked
// (else left as it is); then the at-home marks of the three houses.
void SwitchGrownVillage(bool princessOff);
// Field, forest, mountain, river and desert finds; snow grows ice and ice berries only when asked.
FindTables WildFindTables(bool snowFinds);

SectorsStructure* Map();
EnemiesWalkersManager* Roster();
Village* TheVillage();
ITroll* Troll(TrollTypes kind);
Sector* VillageSector();

}  // namespace LateLevelSteps
