// The witch's transforms on the real game headless: the minimum of candidates, every candidate
// drawable, the torch rule, one enemy per sector within a run, her death, and the great freeze.
#include <functional>
#include <set>

#include "campaign/CampaignGame.h"
#include "campaign/DialogPlacement.h"
#include "campaign/DialogScripts.h"
#include "campaign/SectorTransforms.h"
#include "enemies/Enemy.h"
#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/Sector.h"
#include "map/SectorsStructure.h"
#include "map/screens/MapScreen.h"
#include "units/WalkersManager.h"

namespace {

// These tests prepare the ground by hand, run a transform or a witch command, and read the model
// straight after without running the engine. SetUp brings a new game past its first dialog.
// FieldsInArea then decides how many sectors a transform can pick from, by rewriting the surface
// of the whole area. It resets neither walkers, fog nor torches, so a test that repeats a run has
// to remove the enemies itself.
class DialogScriptsWinter : public test::CampaignGame {
protected:
    void SetUp() override {
        test::CampaignGame::SetUp();
        StartPastFirstDialog();
    }
    SectorsStructure& Map() { return *MapManager::Instance->sectorsStructure; }
    // The free sectors of rings 2 to 5 all Desert but the first `fields`, which become Field.
    std::vector<Sector*> FieldsInArea(int fields) {
        std::vector<Sector*> out;
        for (Sector* s : SectorTransforms::Area()) {
            // The size of out is the running count: with fields at 2, the first two sectors see 0
            // and 1 and become Field, and the third sees 2 and becomes Desert. A smaller area
            // simply gives a shorter list.
            const bool field = static_cast<int>(out.size()) < fields;
            s->surface.surfaceType = field ? SurfaceTypes::Field : SurfaceTypes::Desert;
            if (field) out.push_back(s);
        }
        return out;
    }
};

using T = SectorTransforms::Transform;

}  // namespace

TEST_F(DialogScriptsWinter, ATransformNeedsFiveCandidatesAndCanDrawEachOfThem) {
    const T toSnow{SurfaceTypes::Field, SurfaceTypes::SnowAfterCataclysm, false, EnemyKinds::None};
    std::set<Sector*> chosen;
    FieldsInArea(4);
    // Four is one below the minimum of five. The null result alone would not prove that the ground
    // was left alone, so the loop below checks the sectors too.
    EXPECT_EQ(SectorTransforms::TransformSector(toSnow, false, chosen), nullptr) << "four change nothing";
    for (Sector* s : Map().GetAllSectors()) EXPECT_NE(s->surface.surfaceType, SurfaceTypes::SnowAfterCataclysm);

    std::set<Sector*> drawn;
    // The loop ends as soon as all five have been drawn. With even odds, one given sector is
    // missed 200 times in a row with a chance of 0.8 to the power 200, about 4 in 10 to the power
    // 20, so the limit should not cause random failures.
    for (int i = 0; i < 200 && drawn.size() < 5; ++i) {
        const std::vector<Sector*> fields = FieldsInArea(5);
        // A fresh set for each draw, so that a sector picked earlier is not held back from this
        // one. FieldsInArea has just turned that sector back into Field.
        std::set<Sector*> run;
        Sector* s = SectorTransforms::TransformSector(toSnow, false, run);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->surface.surfaceType, SurfaceTypes::SnowAfterCataclysm) << "changed at once";
        drawn.insert(s);
    }
    EXPECT_EQ(drawn.size(), 5u) << "the last candidate in map order can be drawn too";
}

TEST_F(DialogScriptsWinter, AVisibleSectorKeepsItsTorchAFoggedOneLosesIt) {
    const std::vector<Sector*> fields = FieldsInArea(2);
    Sector& fogged = *fields[0];
    Sector& visible = *fields[1];
    fogged.walkPlace->Fog();
    visible.walkPlace->state = SectorStates::IsKnown;
    // Both sectors get the same torch, poison and marker, so any difference afterwards comes from
    // their fog or from the arguments of the two calls.
    for (Sector* s : fields) {
        s->walkPlace->Torch();
        s->walkPlace->Poison();
        s->resource.SetFindKind(FindKinds::Question);
    }
    // The two calls differ in both flags and in the enemy, not only in the sector's fog. Keep that
    // in mind when tracing why the poison goes in one sector and stays in the other.
    SectorTransforms::ChangeSector(fogged, SurfaceTypes::SnowFire, true, EnemyKinds::None, true);
    SectorTransforms::ChangeSector(visible, SurfaceTypes::SnowFire, false, EnemyKinds::Slug, false);
    EXPECT_FALSE(fogged.walkPlace->isTorch);
    EXPECT_TRUE(visible.walkPlace->isTorch);
    EXPECT_FALSE(fogged.walkPlace->isPoison);
    EXPECT_TRUE(visible.walkPlace->isPoison);
    EXPECT_EQ(fogged.resource.findKind, FindKinds::None);
    EXPECT_EQ(visible.resource.findKind, FindKinds::None) << "the map-event marker goes either way";
    ASSERT_NE(visible.walkPlace->GetEnemy(), nullptr);
    EXPECT_EQ(visible.walkPlace->GetEnemy()->properties.kind, EnemyKinds::Slug);
    EXPECT_EQ(fogged.surface.surfaceType, SurfaceTypes::SnowFire);
    EXPECT_EQ(visible.surface.surfaceType, SurfaceTypes::SnowFire);
}

TEST_F(DialogScriptsWinter, TheWitchsBlastPutsOneEnemyPerSectorAndKillsHer) {
    // Visible Field sectors: the two Slug transforms of one run draw two different sectors.
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        // Six Fields leave room for two draws under the minimum of five: the first draw takes one,
        // and the second still finds five.
        for (Sector* s : FieldsInArea(6)) s->walkPlace->state = SectorStates::IsKnown;
        for (Sector* s : SectorTransforms::Area())
            if (s->surface.surfaceType == SurfaceTypes::Desert) s->surface.surfaceType = SurfaceTypes::Forest;
        Sector* far = nullptr;
        // Ring 6 lies outside the area of rings 2 to 5, so the witch does not use up a sector the
        // transforms could draw.
        for (Sector* s : Map().GetAllSectors())
            if (s->position.radius == 6 && !s->walkPlace->walker) far = s;
        ASSERT_NE(far, nullptr);
        Enemy* witch = MapManager::Instance->walkersManager->CreateEnemy(far, EnemyKinds::Winterella);
        ASSERT_NE(witch, nullptr);
        MSL22SpawnEnemies().Do();
        int slugs = 0;
        // Only slugs standing on the new snow count. Two transforms drawing the same sector would
        // leave fewer than two.
        for (Sector* s : Map().GetAllSectors())
            if (Enemy* e = s->walkPlace->GetEnemy(); e && e->properties.kind == EnemyKinds::Slug &&
                                                     s->surface.surfaceType == SurfaceTypes::SnowAfterCataclysm)
                ++slugs;
        EXPECT_EQ(slugs, 2);
        // No engine time has run since Do(), so her death must be complete when the command
        // returns.
        EXPECT_EQ(DialogPlacement::GetSectorWithWalker(WalkerTypes::Winterella), nullptr) << "she died headless";
        // Back to a clean area for the next round.
        for (Sector* s : Map().GetAllSectors())
            if (Enemy* e = s->walkPlace->GetEnemy(); e && s->position.radius >= 2 && s->position.radius <= 5)
                MapManager::Instance->walkersManager->DestroyEnemy(e);
    }
    MSL22SpawnEnemies().Do();  // no witch left: the transforms alone
}

TEST_F(DialogScriptsWinter, TheGreatFreezeTakesEveryPlainSector) {
    Sector* first = nullptr;
    // Ends on the last neighbour of the central sector. Ring 1 is outside the area the other
    // transforms use, so this sector shows that the freeze reaches further.
    for (Sector* s : Map().GetNeighbours(*Map().GetCentralSector(), 1)) first = s;
    ASSERT_NE(first, nullptr);
    first->surface.surfaceType = SurfaceTypes::Field;
    first->walkPlace->Fog();
    first->walkPlace->Torch();
    first->resource.SetFindKind(FindKinds::Acorn);
    Hud().OpenVillage();
    MSL24Freeze().Do();
    EXPECT_EQ(ScreenManager::Instance->currentScreen, static_cast<DialogScreen*>(ScreenManager::Instance->mapScreen));
    for (Sector* s : Map().GetAllSectors()) {
        const SurfaceTypes t = s->surface.surfaceType;
        // Only the five plain surfaces are ruled out. Other grounds may remain, and just the
        // prepared Field is checked for its exact new surface.
        EXPECT_TRUE(t != SurfaceTypes::Desert && t != SurfaceTypes::Field && t != SurfaceTypes::Forest &&
                    t != SurfaceTypes::Mountains && t != SurfaceTypes::River)
            << s->position.x << "," << s->position.y;
    }
    EXPECT_EQ(first->surface.surfaceType, SurfaceTypes::SnowAfterCataclysm);
    // The torch goes because the sector was fogged, the same rule as for a single changed sector.
    EXPECT_FALSE(first->walkPlace->isTorch);
    EXPECT_EQ(first->resource.findKind, FindKinds::Acorn) << "finds stay";
}

TEST_F(DialogScriptsWinter, TheWitchArrivesOnBurningSnowAwayFromTheVillageAndTheVorlins) {
    struct Case {
        std::function<void()> run;
        std::set<int> rings;
    };
    const Case cases[] = {{[] { MSL21ShowWinterella().Do(); }, {3, 4}}, {[] { MSL23ShowWinterella().Do(); }, {5, 6}}};
    for (const Case& c : cases) {
        // Her landing sector is not known beforehand, so every sector gets a torch and poison.
        // Finding neither where she stands then shows that the command removed them.
        for (Sector* s : Map().GetAllSectors()) {
            s->walkPlace->Torch();
            s->walkPlace->Poison();
        }
        c.run();
        Sector* s = DialogPlacement::GetSectorWithWalker(WalkerTypes::Winterella);
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(c.rings.count(s->position.radius));
        EXPECT_EQ(s->surface.surfaceType, SurfaceTypes::SnowFire) << "in the model at once";
        EXPECT_FALSE(s->walkPlace->isTorch);
        EXPECT_FALSE(s->walkPlace->isPoison);
        EXPECT_FALSE(s->walkPlace->IsFog());
        EXPECT_FALSE(DialogPlacement::IsNear(*s, DialogPlacement::Neighbours::VillageOrVorlin));
        GameManager::Instance->Save();
        const lGameState saved = test::ReadSaveTree(Main());
        ASSERT_TRUE(saved.mapStructure);
        // Stays false both when no saved record has her coordinates and when that record holds
        // another surface, so either failure is caught.
        bool found = false;
        for (const lSector& rec : saved.mapStructure->sectors)
            if (rec.x == s->position.x && rec.y == s->position.y)
                found = rec.sectorType == static_cast<int>(SurfaceTypes::SnowFire);
        EXPECT_TRUE(found) << "the save right after holds her sector";
        // She must be gone before the next case, or the search by walker type could return this
        // witch instead of the new one.
        MapManager::Instance->walkersManager->DestroyEnemy(s->walkPlace->GetEnemy());
    }
}
