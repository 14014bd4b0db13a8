#pragma once
// What the map-event scripts share: the sectors around the event sector, the free sector, room
// for an enemy, the Vorlin's name and mood, the map screen's redraws, and giving a find.
#include <string>
#include <vector>

#include "enemies/kinds/EnemyKinds.h"
#include "items/kinds/FindKinds.h"

class ITroll;
class Sector;

namespace mapevents {

// The sectors within `rings` rings in their discovery order, the event sector left out.
const std::vector<Sector*>& Rings(const Sector& sector, int rings);
// No village and nobody standing there; fog does not matter.
bool IsFree(const Sector& sector);
// The first free sector within the rings; nullptr when none is.
Sector* FirstFree(const Sector& sector, int rings);
// Fewer enemies on the map, pets, peasants and the trader counted, than the difficulty allows.
bool IsEnemyRoom();
// Clears the fog, redraws the sector and makes an enemy there.
void EnemyOn(Sector& target, EnemyKinds kind);
void ClearFogAndRedraw(Sector& sector);
void Mood(ITroll& troll, bool good);
void ShowActionsAgain();
void RedrawPanel(ITroll& troll);
// Into the first empty cell of the bag; with the bag full the find lies down on the event sector,
// or, that sector holding a find already, goes to the HUD's cells. False when it missed the bag.
bool GiveFind(Sector& sector, ITroll& troll, FindKinds kind);

}  // namespace mapevents
