/*
 * Owns the world map and offers it as a scan-order list, as geometry queries and as cached ring
 * searches. Initialize has to run first: it generates the map, points the geometry at it and drops
 * the old answers. StartNewGame or SetupMap then puts fog or saved state on those sectors, while
 * the builder on the same object does the generating and the resource passes.
 */
#include "map/SectorsStructure.h"

#include <stdexcept>
#include <string>

#include "frame/base/Settings.h"
#include "map/Sector.h"
#include "map/SectorStructureBuilder.h"

namespace {

SectorStructureBuilder& Builder(const eng::Component& c) {
    auto* b = c.gameObject()->GetComponent<SectorStructureBuilder>();
    if (!b) throw std::logic_error("the map has no structure builder");
    return *b;
}

}  // namespace

void SectorsStructure::Initialize() {
    radius = Settings::radius;
    size = 2 * radius + 1;
    sectors.clear();
    map = Builder(*this).Generate(radius);
    // The geometry keeps the address of the member `map`, which stays the same, but its size,
    // radius and count have to be taken anew.
    geometry.Setup(&map, size, radius);
    // The sectors are new: every kept ring answer names old ones.
    ringAnswers_.assign(static_cast<size_t>(size * size * (kTableRingsTo - kTableRingsFrom + 1)), Answer{});
    otherRingAnswers_.clear();
    for (int x = 0; x < size; ++x)
        for (int y = 0; y < size; ++y)
            if (Sector* s = map.Get(x, y)) sectors.push_back(s);
}

const std::vector<Sector*>& SectorsStructure::GetNeighbours(const Sector& sector, int rings) const {
    const int x = sector.position.x, y = sector.position.y;
    // A sector that is not the very object at its coordinates here gets no cached answer. Its list
    // sits in one shared buffer, which the next such call overwrites.
    if (GetSector(x, y) != &sector) {
        foreignAnswer_ = sectorNeighborsFinder.GetNeighbors(geometry, sector, rings);
        return foreignAnswer_;
    }
    const int cell = x * size + y;
    if (rings >= kTableRingsFrom && rings <= kTableRingsTo) {
        // Each cell owns nine slots, for -1 to 7 rings. With size 13, the sector at (6, 6) is cell
        // 84, and its answer for 2 rings is in slot 84 * 9 + 2 + 1 = 759.
        const size_t slot = static_cast<size_t>(cell * (kTableRingsTo - kTableRingsFrom + 1) + rings - kTableRingsFrom);
        if (slot < ringAnswers_.size()) {
            Answer& a = ringAnswers_[slot];
            if (!a.known) {
                a.sectors = sectorNeighborsFinder.GetNeighbors(geometry, sector, rings);
                a.known = true;
            }
            return a.sectors;
        }
    }
    // A std::map does not move its entries when others are added, so lists returned earlier stay
    // valid.
    auto [it, added] = otherRingAnswers_.try_emplace({cell, rings});
    if (added) it->second = sectorNeighborsFinder.GetNeighbors(geometry, sector, rings);
    return it->second;
}

int SectorsStructure::GetSectorsCount(SurfaceTypes surface) const {
    int count = 0;
    for (const Sector* s : sectors)
        if (s->surface.surfaceType == surface) ++count;
    return count;
}

void SectorsStructure::StartNewGame() { Builder(*this).SetupStartFog(map, Settings::startFogRadius); }

void SectorsStructure::SetupMap(const lMapStructure& saved) {
    for (const lSector& record : saved.sectors) {
        Sector* s = GetSector(record.x, record.y);
        if (!s)
            throw std::runtime_error("a saved sector lies outside the map, at (" + std::to_string(record.x) + ", " +
                                     std::to_string(record.y) + ")");
        // Sectors without a record keep their generated state, and a throw leaves the records
        // before it applied.
        s->Setup(record);
    }
}

std::shared_ptr<lMapStructure> SectorsStructure::GetSaveStructure() {
    auto& records = lMapStructure_->sectors;
    // The same record object is handed out every time, so a caller that holds on to it sees it
    // change at the next call.
    records.resize(sectors.size());
    for (size_t i = 0; i < sectors.size(); ++i) records[i] = sectors[i]->GetSaveStructure();
    return lMapStructure_;
}

void SectorsStructure::SetupResources(const FindTables& resources) { Builder(*this).SetupResources(map, resources); }

void SectorsStructure::GenerateResourcesResourcesIfEmpty(int prob) { Builder(*this).GenerateStartResources(map, prob); }

void SectorsStructure::ProcessTurn() {
    for (Sector* s : sectors)
        if (s->surface.surfaceType != SurfaceTypes::Village) s->ProcessTurn();
}
