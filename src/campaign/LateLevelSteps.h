#pragma once
// What the levels from the tenth on share: the eight buildings of a grown village with the band's
// at-home marks and the finds of the wild lands; the quick ways to the map, the walkers, the roster
// and the band are CampaignWorld's, named here too.
#include "campaign/CampaignWorld.h"
#include "map/kinds/FindTables.h"
#include "units/kinds/TrollTypes.h"

namespace LateLevelSteps {

// Every building but the princess's on, in the levels' order; the princess's off when asked
// (else left as it is); then the at-home marks of the three houses.
void SwitchGrownVillage(bool princessOff);
// Field, forest, mountain, river and desert finds; snow grows ice and ice berries only when asked.
FindTables WildFindTables(bool snowFinds);

using CampaignWorld::Map;
using CampaignWorld::Roster;
using CampaignWorld::TheVillage;
using CampaignWorld::Troll;
using CampaignWorld::VillageSector;
using CampaignWorld::Walkers;

}  // namespace LateLevelSteps
