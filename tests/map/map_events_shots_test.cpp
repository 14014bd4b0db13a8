// Pictures of the map events to look at: the weather widget and its
// message, the two-card window with a card face up, the quest window with its row of cards and
// with a card shown, and the quest sector's marker, at 1280x720 and 1920x1080, in English and
// Russian.
#include <filesystem>

#include "campaign/MapShotGame.h"
#include "engine/camera.h"
#include "map/screens/MapEventView.h"
#include "map/MapEventsManager.h"
#include "map/MapScreenGame.h"
#include "map/QuestManager.h"
#include "map/screens/QuestSectorDialog.h"
#include "map/WeatherManager.h"
#include "units/actions/ActionGo.h"
#include "units/actions/ActionResearchQuest.h"

namespace maptest {
namespace {

class MapEventShots : public ::testing::TestWithParam<test::MapShot> {};

TEST_P(MapEventShots, CardsQuestAndWeather) {
    const test::MapShot shot = GetParam();
    struct Game : test::ShotGame<MapScreenGame> {
        void Tap(const std::string& path) { Click(path); }
    } g;
    g.Start(shot, 1.5);
    eng::Engine& e = g.E();
    auto* sm = ScreenManager::Instance;
    auto save = [&](const std::string& name, const std::string& front = "") { test::SaveShot(e, shot, "events", name, front); };
    const std::string cards = "Canvas/Interface/MapEventPlace/MapEventDialog";
    const std::string quest = "Canvas/Interface/QuestPlace/QuestSectorDialog";

    // The weather of a level that has it: a storm, with candy wished for.
    ILevelSetup& level = *LevelManager::Instance->curLevel->levelSetup;
    level.isAvWeather = true;
    level.avMapEvents = std::vector<MapEventTypes>{MapEventTypes::Treasure};
    WeatherManager::Instance->wishes.Setup(FindKinds::Candy);
    WeatherManager::Instance->weather.Setup(WeatherTypes::Storm);
    sm->interfaceBlock->UpdateVisibility();
    e.RunFor(1);
    save("weather_storm");
    WeatherManager::Instance->weather.ImproveWeather();
    WeatherManager::Instance->weather.ImproveWeather();
    e.RunFor(1);
    g.Tap("Canvas/Interface/Weather");
    e.RunFor(1);
    save("weather_message", "Canvas/Interface/ModalDialog/Box");
    sm->interfaceBlock->CloseAllModalDialogs();

    // The treasure found by walking onto the marker: the cards, then one turned.
    ITroll& scout = g.Place(TrollTypes::SCOUT, g.Home(), 6);
    Sector& marker = g.Near(1);
    marker.resource.SetFindKind(FindKinds::Question);
    marker.UpdateView();
    g.Press<ActionGo>(marker, scout);
    e.RunFor(1.2);
    save("cards", cards);
    g.Tap("Canvas/Interface/MapEventPlace/MapEventDialog/Card2");
    e.RunFor(1.5);
    save("card_face", cards);
    g.Tap("Canvas/Interface/MapEventPlace/MapEventDialog/Tap");
    e.RunFor(1.5);

    // The quest hole next to the Scout, with its marker, then its window.
    Sector& hole = g.Near(3);
    hole.surface.surfaceType = SurfaceTypes::QuestHole;
    using E = MapEventTypes;
    QuestManager::Instance->mapQuests.SetupQuest(SurfaceTypes::QuestHole, MapQuest({E::SnowSpider, E::Stump, E::FindSunStone, E::FindPearl}));
    hole.UpdateView();
    eng::Camera& cam = *sm->mapScreen->camera;
    cam.size = 2.6f;
    const eng::Vec3 at = SectorsView::ViewOf(hole)->gameObject()->position();
    cam.gameObject()->SetLocalPosition({at.x, at.y, -10});
    e.RunFor(0.5);
    save("quest_marker");
    ITroll& finder = g.Place(TrollTypes::FINDER, hole, 6);
    g.Press<ActionResearchQuest>(hole, finder);
    e.RunFor(1);
    save("quest_cards", quest);
    g.Tap("Canvas/Interface/QuestPlace/QuestSectorDialog/Cards/Card1");
    e.RunFor(2);
    save("quest_card_face", quest);
    g.Finish();
}

INSTANTIATE_TEST_SUITE_P(Sizes, MapEventShots, test::kMapShotSizes, test::MapShotName);

}  // namespace
}  // namespace maptest
