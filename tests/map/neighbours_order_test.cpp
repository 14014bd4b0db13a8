/*
 * Checks which sectors a neighbour query returns and in what order, by comparing it with
 * LiteralFlood, a slow reference that walks the grid directly. The order matters as much as the
 * content, so most comparisons are between whole lists of cells. The remaining tests cover radii
 * wider than the map, the mixing of rings, and the lists the structure keeps between calls, which
 * must follow the map when it is built again.
 */
#include <gtest/gtest.h>

#include <set>

#include "MapWorld.h"
#include "map/SectorNeighborsFinder.h"

using maptest::Cells;
using maptest::LiteralFlood;
using maptest::MapWorld;

class MapRingQuery : public MapWorld {};

TEST_F(MapRingQuery, EqualsTheLiteralFloodForEverySectorAndRadius) {
    LiteralFlood literal;
    // One finder serves the whole run, so anything left over from one query would spoil the next
    // and be noticed.
    SectorNeighborsFinder ownFinder;
    for (const Sector* s : structure().GetAllSectors())
        for (int radius = -1; radius <= 7; ++radius) {
            const auto expected = literal.Run(s->position.x, s->position.y, radius);
            const auto got = Cells(structure().GetNeighbours(*s, radius));
            ASSERT_EQ(got, expected) << "from (" << s->position.x << "," << s->position.y << ") radius " << radius;
            ASSERT_EQ(Cells(ownFinder.GetNeighbors(*s, radius)), expected) << "an enemy's own finder gives the same";
        }
}

TEST_F(MapRingQuery, WideRadiiStillMatchAndListEverySectorOnce) {
    // Beyond 7 the literal flood is too slow to run everywhere; a corner and the centre suffice.
    LiteralFlood literal;
    for (auto [x, y] : {std::pair{3, 0}, std::pair{6, 6}, std::pair{12, 6}}) {
        const Sector& s = At(x, y);
        EXPECT_EQ(Cells(structure().GetNeighbours(s, 8)), literal.Run(x, y, 8)) << x << "," << y;
        // Two opposite corners are 12 steps apart, so from radius 12 on the answer is the whole
        // map without the start: 127 - 1 = 126.
        for (int radius : {12, 13, 40}) {
            const auto got = structure().GetNeighbours(s, radius);
            EXPECT_EQ(got.size(), 126u) << radius;
            EXPECT_EQ(std::set<const Sector*>(got.begin(), got.end()).size(), 126u) << "each sector once";
            EXPECT_EQ(std::count(got.begin(), got.end(), &s), 0);
        }
    }
}

TEST_F(MapRingQuery, OrderAroundTheVillageMixesRingsFromThreeOn) {
    const Sector& village = *structure().GetCentralSector();
    // Turns a list into ring numbers. position.radius counts from the village, so it equals the
    // distance here because the village is also the start.
    auto rings = [&](int radius) {
        std::vector<int> out;
        for (const Sector* s : structure().GetNeighbours(village, radius)) out.push_back(s->position.radius);
        return out;
    };
    EXPECT_EQ(rings(0), std::vector<int>(6, 1));
    EXPECT_EQ(rings(-1), std::vector<int>(6, 1));
    const auto two = rings(2);
    ASSERT_EQ(two.size(), 18u);
    EXPECT_EQ(std::vector<int>(two.begin(), two.begin() + 6), std::vector<int>(6, 1)) << "ring 2 follows ring 1";
    EXPECT_EQ(std::vector<int>(two.begin() + 6, two.end()), std::vector<int>(12, 2));
    // Ring 1, then the descent through the north-east neighbour: 3 of ring 2, 4 of ring 3, then
    // ring 2 again.
    const auto three = rings(3);
    // Three full rings: 6 + 12 + 18 = 36.
    ASSERT_EQ(three.size(), 36u);
    const std::vector<int> head = {1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 2};
    EXPECT_EQ(std::vector<int>(three.begin(), three.begin() + head.size()), head);
}

TEST_F(MapRingQuery, AnswersAreKeptPerMapAndNameTheSectorsOfTheMapNowBuilt) {
    const Sector& centre = *structure().GetCentralSector();
    for (int radius : {-1, 3, 7, 9}) {
        // Held by reference, because the next line compares addresses; a copy would never match.
        const auto& first = structure().GetNeighbours(centre, radius);
        EXPECT_EQ(&structure().GetNeighbours(centre, radius), &first) << "the kept list, not a copy: " << radius;
    }
    // Kept as cells, not pointers: Initialize replaces the sectors, so the old ones must not be
    // touched after it. The centre is fetched anew for the same reason.
    const auto before = Cells(structure().GetNeighbours(centre, 4));
    structure().Initialize();
    const Sector& fresh = *structure().GetCentralSector();
    const auto& after = structure().GetNeighbours(fresh, 4);
    EXPECT_EQ(Cells(after), before) << "the same grid gives the same order";
    for (const Sector* s : after) EXPECT_EQ(structure().GetSector(s->position.x, s->position.y), s) << "a sector of the new map";
}
