// The quest-sector commands of levels 28, 30 and 31 on the real game headless: where each sector
// goes, its guard, its surface and its queue of events, all in the save made right after.
#include <functional>

#include "campaign/StoryMapGame.h"
#include "campaign/DialogScripts.h"
#include "enemies/Enemy.h"
#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/screens/MapScreen.h"
#include "map/QuestManager.h"
#include "map/Sector.h"
#include "map/SectorsStructure.h"
#include "units/actions/ActionWorld.h"

namespace {

class DialogScriptsQuests : public test::StoryMapGame {
protected:
    Sector* OnlyOf(SurfaceTypes t) {
        Sector* found = nullptr;
        for (Sector* s : MapManager::Instance->sectorsStructure->GetAllSectors())
            if (s->surface.surfaceType == t) {
                EXPECT_EQ(found, nullptr) << "one sector of that surface";
                found = s;
            }
        return found;
    }
};

}  // namespace

TEST_F(DialogScriptsQuests, AcademyTombAndHoleWithTheirGuardsAndQueues) {
    struct Case {
        std::function<void()> run;
        SurfaceTypes surface;
        EnemyKinds guard;
        std::vector<MapEventTypes> events;
    };
    using M = MapEventTypes;
    const Case cases[] = {
        {[] { MessageScriptL28ShowAcademy().Do(); }, SurfaceTypes::QuestAcademy, EnemyKinds::SnowSpider,
         {M::ScorpionsAmbush, M::FindMace, M::SnowSpider, M::FindScroll}},
        {[] { MessageScriptL30Tomb().Do(); }, SurfaceTypes::QuestCave, EnemyKinds::ScorpionKing,
         {M::FindArmor, M::Stump, M::SnowSpidersAmbush, M::FindQuartzAxe}},
        {[] { MessageScriptL31Hole().Do(); }, SurfaceTypes::QuestHole, EnemyKinds::None,
         {M::SnowSpider, M::Stump, M::FindSunStone, M::FindPearl}},
    };
    for (const Case& c : cases) {
        centred.clear();
        Hud().OpenVillage();
        // Every outer sector grows acorns, whatever the level's tables.
        for (Sector* o : MapManager::Instance->sectorsStructure->GetAllSectors())
            if (o->position.radius == 6 && o->surface.surfaceType < SurfaceTypes::QuestAcademy)
                o->resourceSpawn.SetAvailableResources({{static_cast<int>(FindKinds::Acorn), 5}});
        c.run();
        Sector* s = OnlyOf(c.surface);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->position.radius, 6);
        EXPECT_FALSE(s->walkPlace->IsFog());
        EXPECT_EQ(s->resource.findKind, FindKinds::None);
        EXPECT_FALSE(s->walkPlace->isTorch);
        Enemy* guard = s->walkPlace->GetEnemy();
        EXPECT_EQ(guard ? guard->properties.kind : EnemyKinds::None, c.guard);
        EXPECT_TRUE(MapOpen());
        EXPECT_EQ(centred, std::vector<Sector*>{s});
        EXPECT_TRUE(QuestManager::Instance->mapQuests.IsQuest(c.surface));

        GameManager::Instance->Save();
        const lGameState saved = test::ReadSaveTree(Main());
        ASSERT_TRUE(saved.quests);
        EXPECT_EQ(saved.quests->sectorType, static_cast<int>(c.surface)) << "the save right after holds the quest";
        std::vector<M> events;
        for (int e : saved.quests->mapEvents) events.push_back(static_cast<M>(e));
        EXPECT_EQ(events, c.events);
        // A quest ground grows nothing, now as after a load of that save.
        EXPECT_FALSE(s->resourceSpawn.IsFindGenerator());
    }
    // The same game started again from its file: each quest sector grows what it grew before.
    const SurfaceTypes quests[] = {SurfaceTypes::QuestAcademy, SurfaceTypes::QuestCave, SurfaceTypes::QuestHole};
    auto growing = [&] {
        std::vector<bool> out;
        for (SurfaceTypes t : quests) out.push_back(OnlyOf(t) && OnlyOf(t)->resourceSpawn.IsFindGenerator());
        return out;
    };
    const std::vector<bool> before = growing();
    Launch();
    StartToMainMenu();
    ContinueFromMenu();
    engine->Step();
    EXPECT_EQ(growing(), before);
    // The tomb never took the academy, the hole neither of them.
    EXPECT_NE(OnlyOf(SurfaceTypes::QuestAcademy), nullptr);
    EXPECT_NE(OnlyOf(SurfaceTypes::QuestCave), nullptr);
}
