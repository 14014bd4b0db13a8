#pragma once
// The rule by which the story's dialog commands put a creature on the map: a free sector on the
// preferred rings (any free sector when those have none), not next to what the creature must
// keep away from, drawn at random.
#include <functional>
#include <vector>

#include "units/kinds/WalkerTypes.h"

class Sector;

namespace DialogPlacement {

// What a candidate may not stand next to.
enum class Neighbours {
    VillageOrVorlin,
    Vorlin,
    AnyWalker,
    VillageOrAnyWalker,
};

// No walker stands there, and it is not the village (whose walk place is always empty).
bool IsFree(const Sector& sector);
// Preferred candidates: free sectors for which `preferred` is true.
std::vector<Sector*> GetFreeSectors(const std::function<bool(const Sector&)>& preferred);
bool IsNear(const Sector& sector, Neighbours test);
std::vector<Sector*> GetSectorsWithoutNeigh(const std::vector<Sector*>& sectors, Neighbours test);
// The whole rule; nullptr when every candidate is ruled out.
Sector* GetFreeSector(const std::function<bool(const Sector&)>& preferred, Neighbours test);
// Preferred test for a set of rings.
std::function<bool(const Sector&)> OnRings(std::vector<int> rings);
// The first sector in map order holding a walker of that walker type.
Sector* GetSectorWithWalker(WalkerTypes walkerType);
// Fog cleared, the sector redrawn and the map centred on it.
void Uncover(Sector& sector, bool centre);

}  // namespace DialogPlacement
