// The Princess's wishes and their four-slot record.
#include <gtest/gtest.h>

#include "VillageWorld.h"

namespace {

using villagetest::VillageWorld;

}  // namespace

class PrincessRoom : public VillageWorld {
protected:
    // Looks the room up on each call. After NewVillage the tests call it again and do not go on
    // using a reference taken before.
    BuildingPrincessRoom& Room() { return *B(BuildingTypes::PRINCESS).princessRoom; }
};

// Follows one list of wishes in which the same find may stand twice. The current wish is read from
// the last entry alone, while GetWish searches from the first: after Flower (satisfied), Sapphire,
// Flower, the current wish is the open Flower but GetWish returns the satisfied one.
TEST_F(PrincessRoom, TheCurrentWishIsTheLastUnlessItIsSatisfied) {
    NewVillage();
    BuildingPrincessRoom& room = Room();
    EXPECT_EQ(room.GetCurWish(), FindKinds::None);
    room.SatisfyWish();  // nothing to mark, and no fault
    EXPECT_TRUE(room.wishes.empty());
    room.AddWish(FindKinds::Flower);
    EXPECT_EQ(room.GetCurWish(), FindKinds::Flower);
    room.SatisfyWish();
    EXPECT_EQ(room.GetCurWish(), FindKinds::None);
    EXPECT_TRUE(room.IsWish(FindKinds::Flower)) << "a satisfied wish is still a wish";
    room.AddWish(FindKinds::Sapphire);
    room.AddWish(FindKinds::Flower);
    EXPECT_EQ(room.GetCurWish(), FindKinds::Flower);
    ASSERT_NE(room.GetWish(FindKinds::Flower), nullptr);
    EXPECT_TRUE(room.GetWish(FindKinds::Flower)->isSatisfied) << "the first wish for the find";
    EXPECT_EQ(room.GetWish(FindKinds::Pearl), nullptr);
    EXPECT_FALSE(room.IsWish(FindKinds::Pearl));
}

TEST_F(PrincessRoom, FiveWishesWriteFourAndReadBackFour) {
    NewVillage();
    BuildingPrincessRoom& room = Room();
    const FindKinds five[] = {FindKinds::Flower, FindKinds::Sapphire, FindKinds::Pearl, FindKinds::Candy, FindKinds::Glass};
    for (FindKinds k : five) room.AddWish(k);
    // Only the second wish is marked, so a flag written to the wrong slot would show.
    room.wishes[1].Satisfy();
    room.isPrincessAtHome = true;
    const lPrincess record = room.GetSaveStructure();
    // The record has four slots, so the fifth wish, Glass, is not saved. After loading, the last
    // wish is Candy, and that becomes the current one.
    ASSERT_EQ(record.wishes.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(record.wishes[i].isActive);
        EXPECT_EQ(record.wishes[i].wish, static_cast<int>(five[i]));
        EXPECT_EQ(record.wishes[i].isSatisfied, i == 1);
    }
    NewVillage();
    EXPECT_TRUE(Room().wishes.empty()) << "a new village forgets the wishes";
    Room().Setup(record);
    ASSERT_EQ(Room().wishes.size(), 4u);
    EXPECT_TRUE(Room().isPrincessAtHome);
    EXPECT_TRUE(Room().wishes[1].isSatisfied);
    EXPECT_EQ(Room().GetCurWish(), FindKinds::Candy);
    // Two wishes leave the last two slots empty.
    Room().wishes.resize(2, PrincessWish(FindKinds::None));
    const lPrincess two = Room().GetSaveStructure();
    EXPECT_FALSE(two.wishes[2].isActive);
    EXPECT_FALSE(two.wishes[3].isActive);
}

TEST_F(PrincessRoom, LevelChangesAndResetsLeaveTheWishes) {
    NewVillage();
    Room().AddWish(FindKinds::Pearl);
    Room().isNews = true;
    // The level change must reach the building's living room while the wishes and the news flag
    // stay as they were.
    V().SetupBuilding(BuildingTypes::PRINCESS, 2, false);
    EXPECT_EQ(Room().GetCurWish(), FindKinds::Pearl);
    EXPECT_TRUE(Room().isNews) << "its reset does nothing";
    EXPECT_EQ(Princess().parameters.level, 2) << "its living room still takes the level";
}
