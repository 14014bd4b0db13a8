/*
 * Checks the hexagonal grid: which cells are on the map, who borders whom, and in which order
 * sectors and directions are listed. The plain MapGrid tests cover the coordinate arithmetic,
 * which needs no map and knows no edges; the MapGeometry tests ask a generated map, where cells
 * without a sector are left out or come back as null. The order matters as much as the content,
 * because code that walks the sectors or directions while drawing random numbers gives other
 * results when it changes.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "MapWorld.h"
#include "map/kinds/MapGrid.h"
#include "map/kinds/SectorNeighbors.h"

using maptest::Cells;
using maptest::MapWorld;
using Cell = std::pair<int, int>;

namespace {

// Cells are compared as text so that a failure prints both whole lists, and a wrong order fails as
// well as a wrong cell.
std::string Text(const std::vector<Cell>& cells) {
    std::string s;
    for (auto [x, y] : cells) s += "(" + std::to_string(x) + "," + std::to_string(y) + ")";
    return s;
}

}  // namespace

class MapGeometry : public MapWorld {};

TEST(MapGrid, OffsetsAndDirectionOrder) {
    struct Case {
        SectorCoord from;
        std::array<Cell, 6> to;
    };
    // Directions run clockwise from the north-east. Rows with an odd y are shifted half a cell to
    // the right, so the diagonal steps depend on the row: north-east of (6, 6) is (6, 5), with x
    // unchanged, but north-east of (3, 5) is (4, 4).
    const Case cases[] = {
        {{6, 6}, {{{6, 5}, {7, 6}, {6, 7}, {5, 7}, {5, 6}, {5, 5}}}},
        {{3, 5}, {{{4, 4}, {4, 5}, {4, 6}, {3, 6}, {2, 5}, {3, 4}}}},
        // Off the array the arithmetic goes on; only the map's queries leave such cells out.
        {{0, 0}, {{{0, -1}, {1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}}},
        {{12, 1}, {{{13, 0}, {13, 1}, {13, 2}, {12, 2}, {11, 1}, {12, 0}}}},
    };
    for (const Case& c : cases) {
        auto got = SectorNeighbors::GetNeigborsCoords(c.from);
        for (int d = 0; d < 6; ++d) {
            EXPECT_EQ(Cell(got[d].x, got[d].y), c.to[d]) << c.from.x << "," << c.from.y << " direction " << d;
            // The arithmetic does not work out rings: the radius of a computed cell is 0 and says
            // nothing about its distance from the village.
            EXPECT_EQ(got[d].radius, 0);
        }
    }
    // The starting radius of 3 must not be carried over to the new cell.
    EXPECT_EQ(SectorNeighbors::GetNewCoord({5, 5, 3}, {-1, 1}), SectorCoord(4, 6, 0));
}

TEST(MapGrid, CellsOfTheMapAreTheHexagonAroundTheVillage) {
    EXPECT_EQ(kMapGridSize, 13);
    EXPECT_EQ(kMapSectorCount, 127);
    // The range goes two cells past the array on every side, so negative and too large coordinates
    // are tried as well.
    for (int x = -2; x < 15; ++x)
        for (int y = -2; y < 15; ++y) {
            EXPECT_EQ(IsMapCell(x, y), maptest::OnMap(x, y)) << x << "," << y;
            if (maptest::OnMap(x, y)) {
                EXPECT_EQ(RingOfCell(x, y), maptest::HexDistance(x, y, 6, 6)) << x << "," << y;
            }
        }
    // Off the map the ring is -1, which cannot be mistaken for the village's ring 0.
    EXPECT_EQ(RingOfCell(-1, 6), -1);
    EXPECT_EQ(RingOfCell(6, 13), -1);
}

TEST_F(MapGeometry, NeighboursOfCentreRowsRimAndCorners) {
    struct Case {
        Cell at;
        std::vector<Cell> neighbours;
        // Per direction: the neighbour, or nothing off the map.
        std::array<std::optional<Cell>, 6> byDirection;
    };
    const std::nullopt_t none = std::nullopt;
    // The list closes up over missing neighbours while byDirection keeps their places. For the
    // corner (3, 0), directions 0, 4 and 5 are off the map, so the list's first entry, (4, 0), is
    // direction 1: an index in the list is not a direction.
    const Case cases[] = {
        {{6, 6}, {{6, 5}, {7, 6}, {6, 7}, {5, 7}, {5, 6}, {5, 5}}, {Cell{6, 5}, Cell{7, 6}, Cell{6, 7}, Cell{5, 7}, Cell{5, 6}, Cell{5, 5}}},
        {{3, 5}, {{4, 4}, {4, 5}, {4, 6}, {3, 6}, {2, 5}, {3, 4}}, {Cell{4, 4}, Cell{4, 5}, Cell{4, 6}, Cell{3, 6}, Cell{2, 5}, Cell{3, 4}}},
        {{4, 2}, {{4, 1}, {5, 2}, {4, 3}, {3, 3}, {3, 2}, {3, 1}}, {Cell{4, 1}, Cell{5, 2}, Cell{4, 3}, Cell{3, 3}, Cell{3, 2}, Cell{3, 1}}},
        // The six corners have three neighbours.
        {{3, 0}, {{4, 0}, {3, 1}, {2, 1}}, {none, Cell{4, 0}, Cell{3, 1}, Cell{2, 1}, none, none}},
        {{9, 0}, {{9, 1}, {8, 1}, {8, 0}}, {none, none, Cell{9, 1}, Cell{8, 1}, Cell{8, 0}, none}},
        {{0, 6}, {{0, 5}, {1, 6}, {0, 7}}, {Cell{0, 5}, Cell{1, 6}, Cell{0, 7}, none, none, none}},
        {{12, 6}, {{11, 7}, {11, 6}, {11, 5}}, {none, none, none, Cell{11, 7}, Cell{11, 6}, Cell{11, 5}}},
        {{3, 12}, {{3, 11}, {4, 12}, {2, 11}}, {Cell{3, 11}, Cell{4, 12}, none, none, none, Cell{2, 11}}},
        {{9, 12}, {{9, 11}, {8, 12}, {8, 11}}, {Cell{9, 11}, none, none, none, Cell{8, 12}, Cell{8, 11}}},
        // Edge sectors between the corners have four.
        {{6, 0}, {{7, 0}, {6, 1}, {5, 1}, {5, 0}}, {none, Cell{7, 0}, Cell{6, 1}, Cell{5, 1}, Cell{5, 0}, none}},
        {{1, 3}, {{2, 2}, {2, 3}, {2, 4}, {1, 4}}, {Cell{2, 2}, Cell{2, 3}, Cell{2, 4}, Cell{1, 4}, none, none}},
        {{10, 3}, {{11, 4}, {10, 4}, {9, 3}, {10, 2}}, {none, none, Cell{11, 4}, Cell{10, 4}, Cell{9, 3}, Cell{10, 2}}},
    };
    for (const Case& c : cases) {
        const Sector& s = At(c.at.first, c.at.second);
        EXPECT_EQ(Text(Cells(structure().GetNeighbours(s))), Text(c.neighbours)) << Text({c.at});
        EXPECT_EQ(Text(Cells(structure().GetNeighbours(s, 1))), Text(c.neighbours)) << "one ring is the neighbours";
        for (int d = 0; d < 6; ++d) {
            const Sector* n = structure().GetNeighbour(s, d);
            // The pointer becomes an optional cell, so a missing neighbour can be compared with
            // none without reading through null.
            std::optional<Cell> got = n ? std::optional<Cell>(Cell(n->position.x, n->position.y)) : std::nullopt;
            EXPECT_EQ(got, c.byDirection[d]) << Text({c.at}) << " direction " << d;
        }
        // Directions just outside 0 to 5 give null; they do not wrap round to the other end.
        EXPECT_EQ(structure().GetNeighbour(s, -1), nullptr);
        EXPECT_EQ(structure().GetNeighbour(s, 6), nullptr);
    }
}

TEST_F(MapGeometry, CellsOutsideTheMapGiveNoSector) {
    // Cells such as (0, 0) and (12, 12) lie inside the 13 x 13 array but outside the hexagon,
    // others lie outside both, and the huge pair must be turned away before it is used as an
    // index.
    const Cell outside[] = {{-1, 0}, {13, 5}, {0, 0}, {12, 12}, {2, 0}, {10, 1}, {6, -1}, {6, 13}, {-100, 6}, {1 << 30, 1 << 30}};
    for (auto [x, y] : outside) {
        EXPECT_EQ(structure().GetSector(x, y), nullptr) << x << "," << y;
        EXPECT_FALSE(structure().geometry.SectorExists({x, y})) << x << "," << y;
    }
    // The generated map and the saved game's check agree on every cell.
    for (int x = -1; x <= 13; ++x)
        for (int y = -1; y <= 13; ++y) EXPECT_EQ(structure().GetSector(x, y) != nullptr, IsMapCell(x, y)) << x << "," << y;
    // Being in bounds is the weaker test: it only says that the array has such a cell, so callers
    // still have to expect a null sector.
    EXPECT_FALSE(structure().isAvailableCoords(-1, 0));
    EXPECT_FALSE(structure().isAvailableCoords(0, 13));
    EXPECT_TRUE(structure().isAvailableCoords(0, 0)) << "in the array, though no sector";
    EXPECT_TRUE(structure().geometry.IsCoordsInBounds({12, 12}));
    EXPECT_FALSE(structure().geometry.IsCoordsInBounds({12, 13}));
    EXPECT_EQ(structure().GetCentralSector(), structure().GetSector(6, 6));
    EXPECT_EQ(structure().GetCentralSector()->surface.surfaceType, SurfaceTypes::Village);
}

TEST_F(MapGeometry, RingsAndTheOrderOfAllSectors) {
    const auto& all = structure().GetAllSectors();
    ASSERT_EQ(all.size(), 127u);
    // The same address twice shows that the list is returned by reference, not built anew for each
    // call.
    EXPECT_EQ(&all, &structure().GetAllSectors()) << "the live list";
    for (size_t i = 1; i < all.size(); ++i) {
        const SectorCoord a = all[i - 1]->position, b = all[i]->position;
        EXPECT_TRUE(a.x < b.x || (a.x == b.x && a.y < b.y)) << "x outer, y inner at " << i;
    }
    // The first column, x = 0, holds only y 5 to 7, and the last, x = 12, only (12, 6). The
    // scripted rolls for the start finds rely on this order.
    EXPECT_EQ(Text(Cells({all[0], all[1], all[2]})), "(0,5)(0,6)(0,7)");
    EXPECT_EQ(Text(Cells({all[124], all[125], all[126]})), "(11,7)(11,8)(12,6)");

    std::map<int, int> ringSizes;
    for (const Sector* s : all) ++ringSizes[s->position.radius];
    // Ring r has 6r sectors, and with the village they add up to 127.
    EXPECT_EQ(ringSizes, (std::map<int, int>{{0, 1}, {1, 6}, {2, 12}, {3, 18}, {4, 24}, {5, 30}, {6, 36}}));
    // A radius of 6 gathers all rings up to the sixth, not just the 36 sectors of the outermost,
    // and leaves out the centre itself: 127 - 1 = 126.
    EXPECT_EQ(structure().GetNeighbours(*structure().GetCentralSector(), 6).size(), 126u);
}
