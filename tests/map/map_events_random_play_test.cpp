// Random play through the real game with its map views: storms that send out spiders, surface
// changes that end, the map-event marker met by Vorlins, the quest sector explored, the weather
// turning, and random taps on the windows. Every enemies' half-turn must hand back, every window
// must close and free the map's taps, and the game must save and load back equal.
#include <random>

#include "frame/flow/GameStateGathering.h"
#include "map/MapEventsManager.h"
#include "map/MapScreenGame.h"
#include "map/QuestManager.h"
#include "map/WeatherManager.h"
#include "save/SaveXml.h"
#include "save/lGameState.h"

namespace maptest {
namespace {

// Plays 25 turns for each of three seeds on the real map game, stirring up events at random and
// checking that the game always comes to rest again. Each turn runs Stir, then PlayWindows until
// no dialog is left, then waits for the interface, ends the turn and waits for the player's turn
// to return. After the turns of a seed the state is saved, loaded and saved again, and the two
// texts must match. The sector pointer kept for the quest is tied to the current map, so it is
// dropped after each load.
constexpr const char* kCardsWindow = "Canvas/Interface/MapEventPlace/MapEventDialog";
constexpr const char* kQuestWindow = "Canvas/Interface/QuestPlace/QuestSectorDialog";

class EventsRandomPlay : public MapScreenGame {
protected:
    // Drives the test's own choices and is separate from the game's generator. The test reseeds
    // both for each seed, so a failing seed and turn can be played again.
    std::mt19937 random{1};

    const std::vector<Sector*>& All() { return Map().GetAllSectors(); }
    // Draws up to 200 sectors and gives up with nullptr if each was the village or had a walker on
    // it, so callers must check the result.
    Sector* AnySector() {
        for (int tries = 0; tries < 200; ++tries) {
            Sector* s = All()[random() % All().size()];
            if (s->surface.surfaceType != SurfaceTypes::Village && !s->walkPlace->walker) return s;
        }
        return nullptr;
    }
    std::vector<ITroll*> Vorlins() { return {&Of(TrollTypes::FINDER), &Of(TrollTypes::WARRIOR), &Of(TrollTypes::SCOUT)}; }
    bool WindowsClosed() { return !MapEventsManager::Instance->isDialog && !QuestManager::Instance->isDialog; }

    // Taps at random on whatever window is open until both are closed; false when one stays.
    bool PlayWindows() {
        static const char* kTaps[] = {"/Card1", "/Card2", "/Tap"};
        static const char* kQuestTaps[] = {"/Cards/Card0", "/Cards/Card1", "/Cards/Card2", "/Cards/Card3", "/Tap"};
        // At most 400 rounds, each letting 0 to 0.29 seconds pass, so a stuck window ends the loop
        // after 116 seconds of game time at the latest.
        for (int i = 0; i < 400 && !WindowsClosed(); ++i) {
            // About half the rounds tap nothing, which lets animations run on between taps and
            // varies the moment a tap lands.
            if (IsOpen(kCardsWindow) && random() % 2 == 0) Click(std::string(kCardsWindow) + kTaps[random() % 3]);
            if (IsOpen(kQuestWindow) && random() % 2 == 0) {
                const std::string tap = std::string(kQuestWindow) + kQuestTaps[random() % 5];
                // The drawn card or tap area may not be showing at this moment, so it is looked up
                // before the click.
                if (IsOpen(tap)) Click(tap);
            }
            engine->RunFor(static_cast<float>(random() % 30) / 100.0f);
        }
        return WindowsClosed();
    }

    void Stir() {
        // A storm now and then, and a surface change on a snowy sector.
        if (random() % 4 == 0)
            if (Sector* s = AnySector()) {
                // Fog and event are taken off before the storm is created, and one redraw then
                // shows the final state.
                s->walkPlace->ClearFog();
                s->resource.ClearEvent();
                s->storm.CreateStorm();
                s->UpdateView();
            }
        if (random() % 3 == 0)
            if (Sector* s = AnySector(); s && !s->storm.isStorm && !s->changeSurfaceProcessor.isChanging) {
                s->surface.surfaceType = random() % 2 ? SurfaceTypes::Snow : SurfaceTypes::Desert;
                s->changeSurfaceProcessor.StartChange(random() % 2 ? SurfaceTypes::SnowAfterCataclysm : SurfaceTypes::Forest);
                // Set after StartChange to cut the countdown to 1 or 2 steps, so that changes can
                // run out within the 25 turns.
                s->changeSurfaceProcessor.stepsTillChange = 1 + static_cast<int>(random() % 2);
                s->UpdateView();
            }
        // A Vorlin steps onto the marker, as a walk would leave it.
        for (Sector* s : All())
            if (s->resource.IsMapEvent() && !s->walkPlace->walker && !s->storm.isStorm && random() % 2 == 0) {
                ITroll& t = *Vorlins()[random() % 3];
                // A dead Vorlin ends the search, so no marker is met in this call.
                if (t.parameters.IsDead()) break;
                // The Vorlin has to stand on the sector, with its fog cleared, before the event
                // check runs, as it would after a real walk.
                t.walker->SetSector(s);
                s->walkPlace->ClearFog();
                ActionWorld::CheckMapEvent(*s, t);
                engine->RunFor(0.6);
                // Leaves the loop after the first marker met, so one call opens at most one event.
                break;
            }
        // The quest sector explored by the Finder while its quest lasts, else a new quest.
        if (!quest_ || !quest_->quest.IsQuestSector()) {
            // May be nullptr; the next call then finds quest_ empty and tries again.
            quest_ = AnySector();
            if (quest_) {
                static const SurfaceTypes surfaces[] = {SurfaceTypes::QuestAcademy, SurfaceTypes::QuestCave, SurfaceTypes::QuestHole};
                const SurfaceTypes surface = surfaces[random() % 3];
                quest_->surface.surfaceType = surface;
                quest_->storm.isStorm = false;
                using E = MapEventTypes;
                QuestManager::Instance->mapQuests.SetupQuest(surface, MapQuest({E::ScorpionsAmbush, E::FindMace, E::SnowSpider, E::FindPearl}));
                quest_->UpdateView();
            }
        } else if (ITroll& f = Of(TrollTypes::FINDER); !f.parameters.IsDead() && random() % 2 == 0) {
            // Another walker holds the quest sector, so the Finder stays away this turn. This is
            // the last step of the method, so returning skips nothing else.
            if (quest_->walkPlace->walker && quest_->walkPlace->GetTroll() != &f) return;
            f.walker->SetSector(quest_);
            // Emptied at each visit so that finds from earlier turns do not pile up in the bag.
            f.inventory.Clear();
            ActionWorld::OpenQuestDialog(*quest_);
        }
    }

    std::string Saved() {
        lGameState s;
        GatherGameState(s);
        return GameStateToXml(s);
    }

    Sector* quest_ = nullptr;
};

TEST_F(EventsRandomPlay, EveryWindowClosesAndEveryEnemiesTurnHandsBack) {
    ILevelSetup& level = *LevelManager::Instance->curLevel->levelSetup;
    level.isStormEnemies = true;
    level.isAvWeather = true;
    using E = MapEventTypes;
    // Lists many kinds of event at once, so that the marker can lead to any of them that suits the
    // sector and the Vorlin.
    level.avMapEvents = std::vector<E>{E::EnemyTrail, E::FogWitch, E::BeeAmbush, E::SpidersAmbush, E::Hurricane, E::Map,
                                       E::Trap, E::Treasure, E::SnowSpidersAmbush, E::ScorpionsAmbush, E::Pet, E::StrengthTree,
                                       E::DefenceTree, E::HealthBerry, E::FrostyPaw, E::HotPaw, E::RushOfSteps, E::Slug};
    WeatherManager::Instance->weather.Setup(WeatherTypes::Sun);
    // Large health lets the Vorlins last through many ambushes. The assignment runs from right to
    // left, so maximum and current health both become 5000.
    for (ITroll* t : Vorlins()) t->parameters.health = t->parameters.healthMax = 5000;
    int events = 0, steps = 0;
    for (unsigned seed = 1; seed <= 3; ++seed) {
        random.seed(seed);
        engine->gameRandom().Seed(seed);
        // Fogs about half the sectors outside the village, because the marker needs a fogged
        // sector to appear on.
        for (Sector* s : All())
            if (random() % 2 == 0 && s->surface.surfaceType != SurfaceTypes::Village) s->walkPlace->Fog();
        for (int turn = 0; turn < 25; ++turn) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", turn " << turn);
            const auto marked = std::count_if(All().begin(), All().end(), [](Sector* s) { return s->resource.IsMapEvent(); });
            const auto left = QuestManager::Instance->mapQuests.quest ? QuestManager::Instance->mapQuests.quest->GetEventsCount() : 0;
            Stir();
            // Adds 1 when Stir left fewer markers than it found, else 0.
            events += marked > std::count_if(All().begin(), All().end(), [](Sector* s) { return s->resource.IsMapEvent(); });
            ASSERT_TRUE(PlayWindows()) << "a window never closed";
            const auto now = QuestManager::Instance->mapQuests.quest ? QuestManager::Instance->mapQuests.quest->GetEventsCount() : 0;
            // Taken after the windows are closed, when the chosen card has had its effect. A fall
            // from 4 to 3 adds one step, and a missing quest counts as 0.
            steps += now < left;
            // The clock's moon may still be going round from the last hand-back.
            ASSERT_TRUE(engine->RunUntil([] { return ScreenManager::Instance->interfaceBlock->IsActiveInterface(); }, 5))
                << "the map's taps stay blocked";
            EndTurn();
            ASSERT_TRUE(engine->RunUntil([] { return GameManager::Instance->gameState == GameStates::PlayerTurn; }, 120))
                << "the enemies' turn never handed back";
            // The dead are revived before the next turn, since Stir passes over them and the run
            // would slowly run out of Vorlins.
            for (ITroll* t : Vorlins())
                if (t->parameters.IsDead()) t->parameters.health = t->parameters.healthMax, t->parameters.isDead = false;
        }
        // The text is taken before loading and compared with a fresh one afterwards, so anything
        // lost or altered on the way shows up as a difference.
        const std::string saved = Saved();
        lGameState tree;
        GatherGameState(tree);
        GameManager::Instance->LoadFromSavedData(&tree);
        engine->RunFor(0.1f);
        EXPECT_EQ(Saved(), saved) << "seed " << seed << ": the game did not load back equal";
        // The load replaced the map's sectors, so the old pointer must not be used again; the next
        // Stir sets up a new quest.
        quest_ = nullptr;
        ClearStage();
        for (ITroll* t : Vorlins()) t->parameters.health = t->parameters.healthMax = 5000;
    }
    // Guards against an empty success: over the 75 turns both counters must pass 5, or the run
    // exercised too little.
    EXPECT_GT(events, 5) << "the marker was met too seldom to prove anything";
    EXPECT_GT(steps, 5) << "the quest was explored too seldom";
}

}  // namespace
}  // namespace maptest
