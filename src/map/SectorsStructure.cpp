#include "map/SectorsStructure.h"

#include <stdexcept>

#include "save/MapCell.h"

void SectorsStructure::StartNewGame() {
    auto& sectors = record_->sectors;
    sectors.clear();
    for (int x = 0; x < kMapGridSize; ++x)
        for (int y = 0; y < kMapGridSize; ++y) {
            if (!IsMapCell(x, y)) continue;
            bool village = x == Settings::radius && y == Settings::radius;
            lSector s(village ? SurfaceTypes::Village : SurfaceTypes::Field,
                      village ? SectorStates::IsKnown : SectorStates::IsFog, 0, 1, x, y, FindKinds::None);
            s.radius = RingOfCell(x, y);
            sectors.push_back(s);
        }
}

void SectorsStructure::SetupMap(const lMapStructure& saved) {
    for (const lSector& s : saved.sectors) {
        if (!IsMapCell(s.x, s.y)) throw std::runtime_error("a saved sector lies outside the map");
        for (lSector& mine : record_->sectors)
            if (mine.x == s.x && mine.y == s.y) mine = s;
    }
}
