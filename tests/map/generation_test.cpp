/*
 * Checks how the map is generated: which surface each ring gets, in what order random numbers are
 * asked for, and what state fresh sectors and the starting fog are in. Sectors grow outwards from
 * the village at (6, 6), and each surface is picked by drawing once per weighted surface and
 * keeping the largest draw. The tests either seed the game's random source and check the general
 * rules, or put in a source with known answers and check exact results. Since the sequence of
 * draws is itself checked, adding, dropping or reordering a draw in the builder fails here even if
 * the map still looks right.
 */
#include <gtest/gtest.h>

#include <set>

#include "MapWorld.h"
#include "map/SectorBaseDictionary.h"
#include "map/SectorBuilder.h"
#include "map/SectorStructureBuilder.h"

using maptest::ExtremeSource;
using maptest::MapWorld;
using maptest::ScriptedSource;
using S = SurfaceTypes;

class MapGeneration : public MapWorld {};

namespace {

// The surfaces each ring may hold.
std::set<S> Allowed(int ring) {
    // Mountains are allowed in every ring but the village's, because they are also the result when
    // no draw beats 0.
    if (ring == 0) return {S::Village};
    if (ring == 5) return {S::Forest, S::Mountains, S::River};
    if (ring == 6) return {S::Snow, S::Mountains};
    return {S::Desert, S::Forest, S::Mountains, S::River, S::Field};
}

}  // namespace

TEST_F(MapGeneration, EverySeedGivesOneVillageRingsByDistanceAndOnlyAllowedSurfaces) {
    for (uint64_t seed : {1u, 2u, 77u, 2024u}) {
        // Seeding comes before Initialize, which makes the draws. With fixed seeds a failing map
        // can be built again.
        engine.gameRandom().Seed(seed);
        map->Initialize();
        int villages = 0;
        for (const Sector* s : structure().GetAllSectors()) {
            const SectorCoord p = s->position;
            // The stored ring is compared with a distance worked out from the coordinates, so a
            // sector placed in the wrong cell is noticed.
            EXPECT_EQ(p.radius, maptest::HexDistance(p.x, p.y, 6, 6)) << p.x << "," << p.y;
            EXPECT_TRUE(Allowed(p.radius).count(s->surface.surfaceType))
                << "ring " << p.radius << " has surface " << static_cast<int>(s->surface.surfaceType);
            EXPECT_GE(s->surface.imageNum, 0);
            EXPECT_LE(s->surface.imageNum, 2);
            villages += s->surface.surfaceType == S::Village;
            // A fresh sector: known, one step to enter, nothing on it, no table, no storm.
            EXPECT_FALSE(s->walkPlace->IsFog());
            EXPECT_EQ(s->walkPlace->walkPrice, 1);
            EXPECT_EQ(s->resource.findKind, FindKinds::None);
            EXPECT_FALSE(s->resourceSpawn.IsFindGenerator());
            EXPECT_FALSE(s->storm.isStorm);
            EXPECT_FALSE(s->changeSurfaceProcessor.isChanging);
        }
        EXPECT_EQ(villages, 1) << "seed " << seed;
        EXPECT_EQ(structure().GetCentralSector()->position.radius, 0);
        EXPECT_EQ(structure().GetSectorsCount(S::Village), 1);
    }
}

TEST_F(MapGeneration, ExtremeSourcesGiveTheMapsTheWeightsImply) {
    struct Case {
        bool high;
        S inner;  // rings 1 to 4
        S ring5;
        S ring6;
        int imageNum;
    };
    // All draws 0: nothing beats the start, so Mountains. All draws at the top: the first of
    // the largest weights (Forest before River and Field; Mountains in ring 5; Snow outside).
    for (const Case c : {Case{false, S::Mountains, S::Mountains, S::Mountains, 0}, Case{true, S::Forest, S::Mountains, S::Snow, 2}}) {
        // A draw stays below its weight. At the top, Forest, River and Field each draw 19 in the
        // inner rings and Forest comes first; in ring 5 Mountains draw 19 against 9 and 9; in ring
        // 6 Snow draws 99.
        Regenerate(std::make_unique<ExtremeSource>(c.high));
        for (const Sector* s : structure().GetAllSectors()) {
            const int ring = s->position.radius;
            const S expected = ring == 0 ? S::Village : ring == 5 ? c.ring5 : ring == 6 ? c.ring6 : c.inner;
            EXPECT_EQ(s->surface.surfaceType, expected) << (c.high ? "highest" : "lowest") << " ring " << ring;
            EXPECT_EQ(s->surface.imageNum, c.imageNum);
        }
    }
}

TEST_F(MapGeneration, DrawsFollowTheRingWeightsInGrowthOrder) {
    auto& source = Regenerate(std::make_unique<ScriptedSource>());
    // The village: only its picture. Then ring 1 from north-east clockwise, each one draw per
    // weighted surface (a weight of 0 asks for nothing) and its picture.
    const std::vector<std::pair<int, int>> inner = {{0, 15}, {0, 20}, {0, 13}, {0, 20}, {0, 20}, {0, 3}};
    // Stops the test here if too little was asked for, since the loop below reads up to index 36.
    ASSERT_GE(source.asked.size(), 1 + 6 * inner.size());
    EXPECT_EQ(source.asked[0], std::make_pair(0, 3));
    // Index 0 is the village's picture, so sector k of ring 1 starts at 1 + 6k: five surface
    // draws, then the picture.
    for (size_t k = 0; k < 6; ++k)
        for (size_t i = 0; i < inner.size(); ++i) EXPECT_EQ(source.asked[1 + k * inner.size() + i], inner[i]) << k << " " << i;
    // The village, 60 sectors of rings 1 to 4 with 6 draws, 30 of ring 5 with 4, 36 of ring 6 with 2.
    EXPECT_EQ(source.asked.size(), 1u + 60 * 6 + 30 * 4 + 36 * 2);
    const std::vector<std::pair<int, int>> ring5 = {{0, 10}, {0, 20}, {0, 10}, {0, 3}};
    // Ring 5 starts at 1 + 360 = 361 and its 30 sectors take 120 requests, so ring 6 opens at 481
    // with Snow's range of 100.
    const size_t firstRing5 = 1 + 60 * 6;
    for (size_t i = 0; i < ring5.size(); ++i) EXPECT_EQ(source.asked[firstRing5 + i], ring5[i]);
    EXPECT_EQ(source.asked[firstRing5 + 30 * 4], std::make_pair(0, 100));

    EXPECT_EQ(SectorBuilder::GetProbSurface(5), (SectorBuilder::Weights{0, 0, 10, 20, 10, 0, 0, 0}));
    EXPECT_EQ(SectorBuilder::GetProbSurface(6), (SectorBuilder::Weights{0, 0, 0, 0, 0, 0, 0, 100}));
    // Rings without weights of their own, even 0 and 7, fall back to the inner ones.
    for (int ring : {0, 1, 4, 7}) EXPECT_EQ(SectorBuilder::GetProbSurface(ring), (SectorBuilder::Weights{0, 15, 20, 13, 20, 20, 0, 0}));
}

TEST_F(MapGeneration, TiesKeepTheLowerSurfaceAndAZeroDrawInTheOuterRingIsMountains) {
    auto& source = Use(std::make_unique<ScriptedSource>());
    struct Case {
        int ring;
        std::vector<int> draws;
        S expected;
    };
    // Draws are listed in surface order for the weights that are not 0: Desert, Forest, Mountains,
    // River, Field in ring 3; Forest, Mountains, River in ring 5; Snow alone in ring 6. A later
    // draw must be strictly larger to win, so 9, 3, 9 in ring 5 stays with Forest although River
    // draws the same.
    const Case cases[] = {
        {3, {7, 7, 0, 0, 0}, S::Desert},     // Desert and Forest tie
        {3, {0, 0, 0, 5, 5}, S::River},      // River and Field tie
        {3, {0, 0, 12, 0, 0}, S::Mountains},  // Mountains won by its draw
        {5, {9, 19, 9}, S::Mountains},
        {5, {9, 3, 9}, S::Forest},
        {6, {0}, S::Mountains},
        {6, {1}, S::Snow},
    };
    for (const Case& c : cases) {
        source.ints.assign(c.draws.begin(), c.draws.end());
        EXPECT_EQ(SectorBuilder::GetRandomSurface(c.ring), c.expected) << "ring " << c.ring;
        // Values left over would mean that fewer draws were made than the ring has weighted
        // surfaces.
        EXPECT_TRUE(source.ints.empty()) << "one draw per weighted surface";
    }
}

TEST_F(MapGeneration, CountsAndTheStartFog) {
    // A full hexagon of radius r has 1 + 3r(r + 1) sectors: for 6 that is 1 + 3 * 6 * 7 = 127.
    EXPECT_EQ(SectorStructureBuilder::GetMaxSectorsCount(6), 127);
    EXPECT_EQ(SectorStructureBuilder::GetMaxSectorsCount(1), 7);
    EXPECT_EQ(SectorStructureBuilder::GetMaxSectorsCount(0), 1);
    EXPECT_EQ(map->sectorStructureBuilder->sectorsCount, 127);

    // A small map grows the same way: ring 1 around (1, 1) in a 3 x 3 array.
    SectorMap small = map->sectorStructureBuilder->Generate(1);
    // The array has nine cells but the hexagon fills seven, so Get must give null for the other
    // two.
    int count = 0;
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) count += small.Get(x, y) != nullptr;
    EXPECT_EQ(count, 7);
    ASSERT_NE(small.Get(1, 1), nullptr);
    EXPECT_EQ(small.Get(1, 1)->surface.surfaceType, S::Village);

    struct Case {
        int fogRadius;
        int fogged;
    };
    // Sectors farther out than the radius are fogged: radius 1 keeps 7 clear and fogs 120. The
    // cases share one map and the radius grows, so the call must also lift fog that an earlier
    // case laid.
    for (Case c : {Case{0, 126}, Case{1, 120}, Case{5, 36}, Case{6, 0}, Case{9, 0}}) {
        map->sectorStructureBuilder->SetupStartFog(structure().map, c.fogRadius);
        int fogged = 0;
        for (const Sector* s : structure().GetAllSectors()) {
            fogged += s->walkPlace->state == SectorStates::IsFog;
            EXPECT_EQ(s->walkPlace->state == SectorStates::IsFog, s->position.radius > c.fogRadius);
        }
        EXPECT_EQ(fogged, c.fogged) << c.fogRadius;
    }
    // The last case left no fog anywhere, so the fog found at (6, 5), next to the village, comes
    // from this call.
    structure().StartNewGame();
    EXPECT_EQ(structure().GetCentralSector()->walkPlace->state, SectorStates::IsKnown) << "only the village stays clear";
    EXPECT_TRUE(Place(6, 5).IsFog());
}

TEST_F(MapGeneration, BaseRecordsAreKnownFreeAndOneStep) {
    for (S s : {S::Desert, S::Field, S::Forest, S::Mountains, S::River, S::Village, S::Snow, S::SnowAfterCataclysm, S::SnowFire,
                S::QuestAcademy, S::QuestCave, S::QuestHole}) {
        const lSector r = map->sectorBaseDictionary->GetLoadedSector(s);
        EXPECT_EQ(r.sectorType, static_cast<int>(s));
        EXPECT_EQ(r, lSector(s, SectorStates::IsKnown, 0, 1, 0, 0, FindKinds::None));
    }
    // None has no base record, and asking for it throws instead of handing back a default.
    EXPECT_THROW(map->sectorBaseDictionary->GetLoadedSector(S::None), std::logic_error);
}

TEST_F(MapGeneration, EveryInitialisationBuildsAFreshMap) {
    Place(7, 6).Web();
    // A handle can be asked whether its sector still exists after the rebuild, while a plain
    // pointer would dangle.
    eng::Handle<Sector> old(structure().GetSector(7, 6));
    map->Initialize();
    EXPECT_FALSE(old) << "the old sectors are gone";
    EXPECT_FALSE(Place(7, 6).isWeb);
    EXPECT_EQ(structure().GetAllSectors().size(), 127u);
}
