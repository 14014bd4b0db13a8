// The village's day and the rooms still kept as their records.
#include <gtest/gtest.h>

#include <vector>

#include "VillageWorld.h"
#include "engine/log.h"

namespace {

using villagetest::VillageWorld;

}  // namespace

class VillageRooms : public VillageWorld {};

// The log line is the only sign of a restock that is looked at, so each day needs its own empty
// log.
TEST_F(VillageRooms, TheMarketRestocksOnlyOnTheWeeksFirstDay) {
    NewVillage();
    for (int day = 1; day <= 7; ++day) {
        // Without this, the line from day 1 would still be there on days 2 to 7 and fail them.
        eng::Log::Clear();
        WorldManager::Instance->worldTime.dayOfWeek = day;
        V().ProcessTurn();
        EXPECT_EQ(eng::Log::Contains("the market restocks"), day == 1) << day;
    }
}

TEST_F(VillageRooms, TheRoomsRecordsAreWhatTheSaveTakesAndANewVillageEmptiesThem) {
    NewVillage();
    // Levels at which every cell of these records is usable.
    V().SetupBuilding(BuildingTypes::MARKET, 2, false);
    V().SetupBuilding(BuildingTypes::WORKSHOP, 3, false);
    V().SetupBuilding(BuildingTypes::FARM, 2, false);
    lMarketOffer offer;
    // Six cells for the market's goods, then two shorter lists that each mix a find with 42, the
    // empty entry.
    offer.Setup({1, 2, 3, 4, 5, 6}, {7, 42}, {42, 9});
    V().SetupMarketOffer(std::make_shared<lMarketOffer>(offer));
    lWorkshopInventory chest;
    // The chest holds 18 cells, all filled here so that emptying them later shows.
    chest.Setup(std::vector<int>(18, 33), {42, 15});
    V().SetupWorkshopInventory(std::make_shared<lWorkshopInventory>(chest));
    lGardens gardens;
    gardens.isNews = true;
    gardens.gardens[1].Setup(FindKinds::None, FindKinds::None, 3, true, FindKinds::Acorn);
    V().SetupGardens(std::make_shared<lGardens>(gardens));

    // The records are held by pointer; comparing what they point to checks the contents, not the
    // address.
    EXPECT_EQ(*V().marketOffer, offer);
    EXPECT_EQ(*V().workshopInventory, chest);
    EXPECT_EQ(*V().gardens, gardens);
    // The flag comes from isNews in the gardens record, not from a call on the farm itself.
    EXPECT_TRUE(B(BuildingTypes::FARM).IsAttention()) << "a saved harvest is news";

    NewVillage();
    EXPECT_EQ(V().marketOffer->cellsMarket, std::vector<int>(6, 42));
    EXPECT_EQ(V().workshopInventory->cellsInventory, std::vector<int>(18, 42));
    EXPECT_EQ(*V().gardens, lGardens{});
    // Also shows that the farm's attention mark, set above, did not survive the new village.
    EXPECT_FALSE(V().IsNews());
}
