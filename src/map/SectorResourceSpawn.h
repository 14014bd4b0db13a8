#pragma once
// A sector's find generator: its copy of the level's find table for its surface, the growth of a
// find on an empty sector and the change of a lying one. Every draw favours kinds that lie
// nowhere else on the map.
#include <utility>
#include <vector>

#include "items/kinds/FindKinds.h"
#include "map/kinds/FindTables.h"

class Sector;

class SectorResourceSpawn {
public:
    Sector* sector = nullptr;
    // Percent per turn that an empty sector grows a find, before the difficulty's factor.
    float findProb = 5;
    // (kind, weight) in the table's row order; empty: the sector never grows or changes a find.
    std::vector<std::pair<FindKinds, float>> availableResources;

    void SetAvailableResources(const FindTable& table);
    void ClearAvResources() { availableResources.clear(); }
    // The current level's table for the sector's present surface (none: an empty table).
    void UpdateAvResourcesFromCurLevel();
    bool IsFindGenerator() const { return !availableResources.empty(); }

    void ProcessTurn();
    void TryToGenerateFind();
    // Puts a drawn find on the sector, with no chance test.
    void GenerateFind();
    // The weighted draw; `None` when the table is empty.
    FindKinds CreateFind() const;
    // Some sector of the map (this one included) holds the kind.
    bool IsOnMap(FindKinds kind) const;
    float GetFindProb(FindKinds kind, float baseProb) const { return IsOnMap(kind) ? baseProb : 2 * baseProb; }
    bool IsRandomChangeResource() const;
    // Boots, the crossbow, the armour and quest finds stay where they lie.
    bool IsAvChangeOfFind(FindKinds kind) const;

    void SetSector(Sector* s) { sector = s; }
    void SetFindProb(float p) { findProb = p; }
};
