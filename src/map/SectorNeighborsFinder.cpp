#include "map/SectorNeighborsFinder.h"

#include <array>

#include "map/MapManager.h"
#include "map/Sector.h"
#include "map/SectorsGeometry.h"

namespace {

struct Flood {
    const Sector* sector;
    int steps;
    std::array<Sector*, 6> neighbours;
    int count;
    int next;
};

}  // namespace

std::vector<Sector*> SectorNeighborsFinder::GetNeighbors(const Sector& sector, int radius) const {
    return GetNeighbors(MapManager::Instance->sectorsStructure->geometry, sector, radius);
}

std::vector<Sector*> SectorNeighborsFinder::GetNeighbors(const SectorsGeometry& geometry, const Sector& sector,
                                                         int radius) const {
    const int size = geometry.size;
    auto cell = [size](const Sector& s) { return static_cast<size_t>(s.position.x * size + s.position.y); };
    std::vector<char> listed(static_cast<size_t>(size * size), 0);
    // The most steps of a flood from each sector that has ended.
    std::vector<int> ended(static_cast<size_t>(size * size), 0);
    std::vector<Sector*> out;
    int sectorsLeft = 0;
    for (int x = 0; x < size; ++x)
        for (int y = 0; y < size; ++y)
            if (geometry.GetSector(x, y)) ++sectorsLeft;
    listed[cell(sector)] = 1;
    --sectorsLeft;

    std::vector<Flood> stack;
    auto begin = [&](const Sector& from, int steps) {
        Flood f{&from, steps, {}, 0, 0};
        f.count = geometry.FillNeighbours(from, f.neighbours);
        for (int i = 0; i < f.count; ++i) {
            Sector* n = f.neighbours[static_cast<size_t>(i)];
            if (listed[cell(*n)]) continue;
            listed[cell(*n)] = 1;
            out.push_back(n);
            --sectorsLeft;
        }
        stack.push_back(f);
    };

    begin(sector, radius);
    // Once every sector is listed no flood can add anything.
    while (!stack.empty() && sectorsLeft > 0) {
        Flood& f = stack.back();
        const int steps = f.steps - 1;
        if (steps > 0 && f.next < f.count) {
            const Sector& n = *f.neighbours[static_cast<size_t>(f.next++)];
            if (ended[cell(n)] < steps) begin(n, steps);
            continue;
        }
        int& e = ended[cell(*f.sector)];
        if (f.steps > e) e = f.steps;
        stack.pop_back();
    }
    return out;
}
