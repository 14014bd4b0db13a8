// The story commands of levels 20 to 29 that put creatures and dens on the map, on the real game
// headless: where each lands by the shared placement rule, what it uncovers, which screen opens
// and where the map centres, and that nothing else on the map changes.
#include <algorithm>
#include <set>

#include "campaign/StoryMapGame.h"
#include "campaign/DialogPlacement.h"
#include "campaign/DialogScripts.h"
#include "enemies/Den.h"
#include "enemies/Enemy.h"
#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/screens/MapScreen.h"
#include "map/Sector.h"
#include "map/SectorsStructure.h"
#include "map/WorldManager.h"
#include "units/WalkersManager.h"
#include "units/actions/ActionWorld.h"
#include "village/Building.h"
#include "village/screens/VillageScreen.h"

namespace {

// Each test here runs a story command's Do() on a live game and judges it by what changed on the
// map. Snapshot records the walker type and fog of each sector, and Changed takes a second
// snapshot and returns the sectors that differ, so an unwanted side effect shows up as one sector
// too many. The fog, the dens and the open screen must therefore be set before the first snapshot,
// and the command run after it. The inherited list centred tells where the map was centred.
class DialogScriptsStory : public test::StoryMapGame {
protected:
    EnemiesWalkersManager& Roster() { return *MapManager::Instance->walkersManager->GetEnemyManager(); }
    // Who stands where, and each sector's fog: the picture of the map a command may change.
    std::map<Sector*, std::pair<int, bool>> Snapshot() {
        std::map<Sector*, std::pair<int, bool>> out;
        for (Sector* s : Map().GetAllSectors()) {
            const IMapWalker* w = s->walkPlace->walker.get();
            // -1 stands for an empty sector. Only the walker's type is kept, so replacing a walker
            // with another of the same type would not count as a change.
            out[s] = {w ? static_cast<int>(w->walkerType) : -1, s->walkPlace->IsFog()};
        }
        return out;
    }
    // The sectors whose walker or fog differ from `before`.
    std::vector<Sector*> Changed(const std::map<Sector*, std::pair<int, bool>>& before) {
        std::vector<Sector*> out;
        // The lookup with at() throws if a sector is absent from the earlier snapshot, so both
        // snapshots must come from the same map.
        for (const auto& [s, v] : Snapshot())
            if (before.at(s) != v) out.push_back(s);
        return out;
    }
    Enemy* EnemyAt(Sector* s) { return s->walkPlace->GetEnemy(); }
    // Fogging first makes uncovering measurable: a sector the command reveals goes from true to
    // false in the snapshot. The village keeps its state.
    void FogAll() {
        for (Sector* s : Map().GetAllSectors())
            if (s->surface.surfaceType != SurfaceTypes::Village) s->walkPlace->Fog();
    }
};

// One row of the placement table: the command to run, the creature it must add, the rings it may
// land in, and the neighbour rule that must not hold where it lands. The last flag covers two
// effects, opening the map and centring on the creature.
struct CreatureCase {
    const char* name;
    std::function<void()> run;
    EnemyKinds kind;
    std::set<int> rings;
    DialogPlacement::Neighbours test;
    bool opensAndCentres;
};

}  // namespace

TEST_F(DialogScriptsStory, EachCreatureLandsByThePlacementRule) {
    const CreatureCase cases[] = {
        {"slug", [] { MSL20ShowSlug().Do(); }, EnemyKinds::Slug, {2, 3}, DialogPlacement::Neighbours::VillageOrVorlin, true},
        {"spider", [] { MSL20ShowSpider().Do(); }, EnemyKinds::SnowSpiderLittle, {2, 3},
         DialogPlacement::Neighbours::VillageOrVorlin, true},
        {"peasant woman", [] { MSL21ShowFemale().Do(); }, EnemyKinds::PeasantFemale, {6},
         DialogPlacement::Neighbours::AnyWalker, true},
        {"peasant", [] { MSL21ShowMale().Do(); }, EnemyKinds::PeasantMale, {6}, DialogPlacement::Neighbours::AnyWalker, true},
        {"wizard", [] { MessageScriptL26PlaceWizard().Do(); }, EnemyKinds::WizardEvil, {4, 5, 6},
         DialogPlacement::Neighbours::Vorlin, false},
    };
    for (const CreatureCase& c : cases) {
        // The creatures of earlier rounds and rows stay on the map, so each new placement has to
        // cope with a more crowded one.
        for (int round = 0; round < 4; ++round) {
            SCOPED_TRACE(std::string(c.name) + " round " + std::to_string(round));
            FogAll();
            // Starting from the village screen gives MapOpen() a meaning afterwards: true shows
            // that the command opened the map, false that the wizard's command left the screen
            // alone.
            Hud().OpenVillage();
            centred.clear();
            const auto before = Snapshot();
            const size_t enemies = Roster().GetEnemies().size();
            c.run();
            const std::vector<Sector*> changed = Changed(before);
            ASSERT_EQ(changed.size(), 1u) << "one sector gets the creature and loses its fog, nothing else";
            Sector* s = changed.front();
            EXPECT_EQ(Roster().GetEnemies().size(), enemies + 1);
            ASSERT_NE(EnemyAt(s), nullptr);
            EXPECT_EQ(EnemyAt(s)->properties.kind, c.kind);
            EXPECT_TRUE(c.rings.count(s->position.radius)) << s->position.radius;
            EXPECT_FALSE(s->walkPlace->IsFog());
            EXPECT_NE(s->surface.surfaceType, SurfaceTypes::Village);
            if (c.kind == EnemyKinds::WizardEvil) {
                EXPECT_NE(s->surface.surfaceType, SurfaceTypes::SnowFire);
            }
            // The creature already stands on s here, so for AnyWalker this holds only if IsNear
            // leaves out the walker of the sector itself.
            EXPECT_FALSE(DialogPlacement::IsNear(*s, c.test));
            EXPECT_EQ(MapOpen(), c.opensAndCentres);
            EXPECT_EQ(centred, c.opensAndCentres ? std::vector<Sector*>{s} : std::vector<Sector*>{});
        }
    }
}

TEST_F(DialogScriptsStory, WithNoFreePreferredRingAnyFreeSectorAwayFromTheVillageIsTaken) {
    // Every free sector of rings 2 and 3 taken by a den: the slug goes elsewhere, still not next
    // to the village or a Vorlin.
    for (Sector* s : Map().GetAllSectors())
        if ((s->position.radius == 2 || s->position.radius == 3) && !s->walkPlace->walker)
            MapManager::Instance->walkersManager->CreateDen(s, EnemyKinds::Stump);
    // Taken after the dens are built, so they belong to the starting picture and the slug is the
    // single change.
    const auto before = Snapshot();
    MSL20ShowSlug().Do();
    const std::vector<Sector*> changed = Changed(before);
    ASSERT_EQ(changed.size(), 1u);
    // Rings 2 and 3 are full and ring 1 touches the village, which the rule forbids, so ring 4 is
    // the nearest one left.
    EXPECT_GE(changed.front()->position.radius, 4);
    EXPECT_FALSE(DialogPlacement::IsNear(*changed.front(), DialogPlacement::Neighbours::VillageOrVorlin));
}

TEST_F(DialogScriptsStory, WithEveryCandidateRuledOutOnlyTheMapOpens) {
    // A walker on every sector but the village's first ring: each free sector is next to the
    // village, so the slug has nowhere to go.
    for (Sector* s : Map().GetAllSectors())
        if (s->position.radius >= 2 && !s->walkPlace->walker)
            MapManager::Instance->walkersManager->CreateDen(s, EnemyKinds::Stump);
    Hud().OpenVillage();
    const auto before = Snapshot();
    const size_t enemies = Roster().GetEnemies().size();
    MSL20ShowSlug().Do();
    // The snapshot covers walkers and fog but not the screen, which is why the map may still open
    // while this list stays empty.
    EXPECT_TRUE(Changed(before).empty());
    EXPECT_EQ(Roster().GetEnemies().size(), enemies);
    EXPECT_TRUE(MapOpen());
    EXPECT_TRUE(centred.empty());
}

TEST_F(DialogScriptsStory, TwoStumpDensGuardASeedAndACrossbowInTheirFog) {
    FogAll();
    const auto before = Snapshot();
    const size_t dens = Roster().GetDens().size();
    Hud().OpenVillage();
    MessageScriptL29CreateStumps().Do();
    // This has to stop the test on failure, because the loop below reads the list at positions
    // dens and dens + 1.
    ASSERT_EQ(Roster().GetDens().size(), dens + 2);
    const std::vector<Sector*> changed = Changed(before);
    ASSERT_EQ(changed.size(), 2u);
    std::vector<FindKinds> finds;
    // New dens are expected at the end of the roster in the order they were made: with 3 dens
    // before, the new ones are at 3 and 4. The order of finds checked below depends on this.
    for (Den* den : {Roster().GetDens()[dens], Roster().GetDens()[dens + 1]}) {
        Sector* s = den->walker.GetSector();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(den->properties.enemyKind, EnemyKinds::Stump);
        EXPECT_TRUE(s->position.radius == 5 || s->position.radius == 6);
        EXPECT_NE(s->surface.surfaceType, SurfaceTypes::SnowFire);
        EXPECT_TRUE(s->walkPlace->IsFog()) << "found only by exploring";
        finds.push_back(s->resource.findKind);
    }
    EXPECT_EQ(finds, (std::vector<FindKinds>{FindKinds::TreeSeed, FindKinds::Crossbow})) << "the seed's den first";
    EXPECT_FALSE(MapOpen());
}

TEST_F(DialogScriptsStory, TheWitchAndTheWizardAreShownWhereTheyStand) {
    Hud().OpenVillage();
    MSL22ShowWinterella().Do();
    EXPECT_TRUE(MapOpen()) << "the map opens even with no witch";
    EXPECT_TRUE(centred.empty());

    FogAll();
    Sector* far = nullptr;
    // With no break, the last free sector of ring 5 in map order wins.
    for (Sector* s : Map().GetAllSectors())
        if (s->position.radius == 5 && !s->walkPlace->walker) far = s;
    ASSERT_NE(far, nullptr);
    MapManager::Instance->walkersManager->CreateEnemy(far, EnemyKinds::Winterella);
    MSL22ShowWinterella().Do();
    EXPECT_EQ(centred, std::vector<Sector*>{far});
    EXPECT_FALSE(far->walkPlace->IsFog());

    centred.clear();
    MessageScriptL26PlaceWizard().Do();
    Sector* wizard = DialogPlacement::GetSectorWithWalker(WalkerTypes::EvilWizard);
    ASSERT_NE(wizard, nullptr);
    // Placing the wizard uncovers his sector, so it is fogged again. Otherwise the last check
    // would pass without the level 27 command doing anything.
    wizard->walkPlace->Fog();
    Hud().OpenVillage();
    MessageScriptL27ShowMap().Do();
    EXPECT_TRUE(MapOpen());
    // Placing the wizard does not centre the map, so the single entry comes from the level 27
    // command.
    EXPECT_EQ(centred, std::vector<Sector*>{wizard});
    EXPECT_FALSE(wizard->walkPlace->IsFog());
}

TEST_F(DialogScriptsStory, ThePrincessComesHomeAndTheSaveKeepsHer) {
    Building& room = WorldManager::Instance->village.GetBuilding(BuildingTypes::PRINCESS);
    // The room starts switched off and the map is open, so the room's state and the village screen
    // checked below must both come from the commands.
    room.SwitchOn(false);
    Hud().OpenMap();
    MessageScriptL25ShowVillage().Do();
    EXPECT_EQ(ScreenManager::Instance->currentScreen, static_cast<DialogScreen*>(ScreenManager::Instance->villageScreen));
    MessageScriptL25ShowPrincess().Do();
    EXPECT_TRUE(room.isOn);
    EXPECT_TRUE(room.isTrollAtHomeMarker);
    GameManager::Instance->Save();
    const lGameState saved = test::ReadSaveTree(Main());
    // Nine saved buildings make 8 the last valid index, and the princess's room is read from
    // there. The size check must stop the test before that access.
    ASSERT_EQ(saved.buildings.size(), 9u);
    EXPECT_TRUE(saved.buildings[8].isAvailable);
    EXPECT_TRUE(saved.buildings[8].isAvTrollAtHomeMarker);
}
