#pragma once
// The world map: 127 sectors in a 13 x 13 array, the list of all sectors in scan order (x outer,
// y inner), and the queries every other subsystem walks the map with. Rebuilt from a freshly
// generated map at every new game and every load.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/object.h"
#include "map/kinds/FindTables.h"
#include "map/SectorMap.h"
#include "map/SectorNeighborsFinder.h"
#include "map/SectorsGeometry.h"
#include "map/kinds/SurfaceTypes.h"
#include "save/lMapStructure.h"

class Sector;

class SectorsStructure : public eng::Component {
public:
    SectorMap map;
    // Every sector, x 0 to 12 outer, y 0 to 12 inner: the order of every query over all sectors.
    std::vector<Sector*> sectors;
    int radius = 0;
    int size = 0;
    SectorsGeometry geometry;
    SectorNeighborsFinder sectorNeighborsFinder;

    // Generates a new map, known everywhere, without finds or find tables.
    void Initialize();

    // The live list, not a copy.
    const std::vector<Sector*>& GetAllSectors() const { return sectors; }
    // Nothing outside the array or the hexagon.
    Sector* GetSector(int x, int y) const { return geometry.GetSector(x, y); }
    Sector* GetCentralSector() const { return geometry.GetCentralSector(radius); }
    std::vector<Sector*> GetNeighbours(const Sector& sector) const { return geometry.GetNeighbours(sector); }
    Sector* GetNeighbour(const Sector& sector, int direction) const { return geometry.GetNeighbour(sector, direction); }
    // Every sector within `rings` steps, in flood order, without `sector` itself. The order
    // depends only on the grid, so each answer is worked out once per map, on first asking, and
    // kept: the list stays valid until the map is built anew. -1 to 7 rings sit in a table by
    // sector; other counts are kept by count.
    const std::vector<Sector*>& GetNeighbours(const Sector& sector, int rings) const;
    bool isAvailableCoords(int x, int y) const { return geometry.isAvailableCoords(x, y); }
    int GetSectorsCount(SurfaceTypes surface) const;

    // The start fog: every sector but the village fogged.
    void StartNewGame();
    // Each saved record goes to the sector at its own x and y, whatever its place in the array.
    // Throws for a record with no sector there.
    void SetupMap(const lMapStructure& saved);
    // The record refilled in place: the sectors' records in scan order.
    std::shared_ptr<lMapStructure> GetSaveStructure();
    void SetupResources(const FindTables& resources);
    void GenerateResourcesResourcesIfEmpty(int prob);
    // Every sector but the village, in scan order.
    void ProcessTurn();

private:
    static constexpr int kTableRingsFrom = -1, kTableRingsTo = 7;
    struct Answer {
        bool known = false;
        std::vector<Sector*> sectors;
    };
    // By cell (x * size + y), then by rings from kTableRingsFrom.
    mutable std::vector<Answer> ringAnswers_;
    mutable std::map<std::pair<int, int>, std::vector<Sector*>> otherRingAnswers_;
    // For a sector of no map of ours: the last answer, until the next such question.
    mutable std::vector<Sector*> foreignAnswer_;
    std::shared_ptr<lMapStructure> lMapStructure_ = std::make_shared<lMapStructure>();
};
