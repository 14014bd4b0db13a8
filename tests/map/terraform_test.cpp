// A surface change: its countdown in world turns, and how it ends with no view to play it: the
// new ground, and under the witch or elsewhere its own outcome, settled before the turn goes on.
#include "../units/UnitsWorld.h"
#include "enemies/Enemy.h"
#include "units/WalkersManager.h"

namespace {

class Terraform : public unitstest::UnitsWorld {
protected:
    Sector* sector = nullptr;
    std::vector<LevelTargetActions> heard;
    // The ground the campaign saw when it heard of the change.
    SurfaceTypes groundAtReport = SurfaceTypes::None;

    void SetUp() override {
        UnitsWorld::SetUp();
        sector = &At(6, 3);
        sector->surface.Setup(SurfaceTypes::Snow);
        LevelManager::Instance->listener = [this](LevelTargetActions a) {
            heard.push_back(a);
            groundAtReport = sector->surface.surfaceType;
        };
    }
    // Turns until the change has ended, each turn's callback counted.
    int TurnsToEnd() {
        for (int turn = 1; turn <= 10; ++turn) {
            bool called = false;
            sector->changeSurfaceProcessor.ProcessTurn([&] { called = true; });
            EXPECT_TRUE(called) << "every turn goes on";
            if (!sector->changeSurfaceProcessor.isChanging) return turn;
        }
        return -1;
    }
};

TEST_F(Terraform, TheWitchsFreezeEndsOnTheFifthTurnAnyOtherOnTheThird) {
    sector->changeSurfaceProcessor.StartChange(SurfaceTypes::SnowAfterCataclysm);
    EXPECT_EQ(TurnsToEnd(), 5);
    EXPECT_EQ(sector->surface.surfaceType, SurfaceTypes::SnowAfterCataclysm);
    sector->changeSurfaceProcessor.StartChange(SurfaceTypes::Forest);
    EXPECT_EQ(TurnsToEnd(), 3);
    EXPECT_EQ(sector->surface.surfaceType, SurfaceTypes::Forest);
}

TEST_F(Terraform, ARestoredSectorIsReportedWithItsNewGroundAndGetsAFind) {
    sector->resource.SetFindKind(FindKinds::None);
    sector->changeSurfaceProcessor.StartChange(SurfaceTypes::Forest);
    TurnsToEnd();
    ASSERT_EQ(heard, std::vector<LevelTargetActions>{LevelTargetActions::ChangeSector});
    EXPECT_EQ(groundAtReport, SurfaceTypes::Forest) << "a save made inside the report holds the new ground";
    // The new ground takes the level's table for it: a fresh find when it grows any.
    EXPECT_EQ(sector->resource.findKind != FindKinds::None, sector->resourceSpawn.IsFindGenerator());
}

TEST_F(Terraform, UnderTheWitchNothingIsReportedAndHerTorchGoes) {
    Enemy* witch = MapManager::Instance->walkersManager->CreateEnemy(sector, EnemyKinds::Winterella);
    ASSERT_NE(witch, nullptr);
    sector->walkPlace->Torch();
    sector->resource.SetFindKind(FindKinds::None);
    witch->properties.delayChangeSector = 0;
    sector->changeSurfaceProcessor.StartChange(SurfaceTypes::SnowAfterCataclysm);
    TurnsToEnd();
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(sector->walkPlace->isTorch);
    EXPECT_EQ(sector->resource.findKind, FindKinds::None);
    EXPECT_FALSE(witch->properties.CanChangeSector()) << "her wait before the next change is renewed";
}

TEST_F(Terraform, ACancelledChangeNeverEnds) {
    sector->changeSurfaceProcessor.StartChange(SurfaceTypes::Forest);
    sector->changeSurfaceProcessor.ProcessTurn(nullptr);
    sector->changeSurfaceProcessor.CancellChange();
    EXPECT_EQ(TurnsToEnd(), 1) << "not changing: the turn goes on at once";
    EXPECT_EQ(sector->surface.surfaceType, SurfaceTypes::Snow);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
