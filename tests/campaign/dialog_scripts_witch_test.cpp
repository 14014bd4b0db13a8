// The last levels' commands on the real game headless: the storm draw, the dead witch stepping out
// of a storm (one ring, two rings, nowhere to go), the first storm with room for her, the wizard
// sent away with his weather, and the blasts whose pictures alone wait.
#include <set>

#include "campaign/DialogPlacement.h"
#include "campaign/DialogScripts.h"
#include "campaign/SectorTransforms.h"
#include "campaign/StoryMapGame.h"
#include "enemies/Enemy.h"
#include "frame/services/DifficultManager.h"
#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/Sector.h"
#include "map/screens/SectorView.h"
#include "map/SectorsStructure.h"
#include "map/WeatherManager.h"
#include "units/WalkersManager.h"

namespace {

// The fixture gives the last levels' commands a map with chosen storms, walkers and fog, then
// finds out where the witch, the wizard and the storms ended up. Storms and Witches read the
// current map on each call, while Fill, FreeOn and TwoApart arrange it beforehand. Most checks
// read the model as soon as Do() returns, and the blast tests also run the engine to see what
// happens later. Storms and walkers outlast a command, so a repeated case removes them or calls
// NewGame first.
class DialogScriptsWitch : public test::StoryMapGame {
protected:
    WalkersManager& Walkers() { return *MapManager::Instance->walkersManager; }
    std::vector<Sector*> Storms() {
        std::vector<Sector*> out;
        for (Sector* s : Map().GetAllSectors())
            if (s->storm.isStorm) out.push_back(s);
        return out;
    }
    std::vector<Sector*> Witches() {
        std::vector<Sector*> out;
        // Matches the walker type, which the living and the dead witch share. Tests that care
        // which one it is look at the enemy's kind as well.
        for (Sector* s : Map().GetAllSectors())
            if (s->walkPlace->walker && s->walkPlace->walker->walkerType == WalkerTypes::Winterella) out.push_back(s);
        return out;
    }
    bool Within(const Sector& from, const Sector* to, int rings) {
        for (Sector* n : Map().GetNeighbours(from, rings))
            if (n == to) return true;
        return false;
    }
    // A slug on every free sector of the list.
    void Fill(const std::vector<Sector*>& sectors) {
        // Taken sectors are skipped, so Fill can be given a whole ring or the whole map without
        // putting a second walker anywhere.
        for (Sector* s : sectors)
            if (DialogPlacement::IsFree(*s)) Walkers().CreateEnemy(s, EnemyKinds::Slug);
    }
    Sector* FreeOn(int ring) {
        // Returns the first match in map order, so repeated calls give the same sector until it is
        // taken, and null when the ring is full.
        for (Sector* s : Map().GetAllSectors())
            if (s->position.radius == ring && DialogPlacement::IsFree(*s)) return s;
        return nullptr;
    }
    // Two free sectors of rings 3 and 4, in map order and more than two rings apart.
    std::pair<Sector*, Sector*> TwoApart() {
        std::vector<Sector*> inner;
        for (Sector* s : Map().GetAllSectors())
            if ((s->position.radius == 3 || s->position.radius == 4) && DialogPlacement::IsFree(*s)) inner.push_back(s);
        // An empty list skips this loop, so inner[0] is read only when it exists. The distance
        // matters to the caller: filling two rings around the second sector must not reach the
        // first.
        for (Sector* later : inner)
            if (later != inner[0] && !Within(*inner[0], later, 2)) return {inner[0], later};
        return {nullptr, nullptr};
    }
    // A new game, the map's centring still recorded.
    void NewGame() {
        GameManager::Instance->StartNewGame();
        engine->RunFor(0.5);
        // Set after the start has run for half a second, so the recording hook is the one in force
        // when the test goes on. The list itself is not emptied here, and callers clear it just
        // before their command.
        ActionWorld::hooks.centerMap = [this](Sector& s) { centred.push_back(&s); };
    }
    int Days() { return DifficultManager::Instance->difLevel->daysUntillBadWeatherMax; }
};

}  // namespace

TEST_F(DialogScriptsWitch, TheStormRisesOnAFreeOuterSectorAndTheDeadWitchStepsOutOfIt) {
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        for (Sector* s : Map().GetAllSectors()) s->walkPlace->Fog();
        centred.clear();
        Hud().OpenVillage();
        // Kept in a variable, unlike most commands here, because the script's member s is read
        // after Do().
        MSL30ShowWinterella script;
        script.Do();
        EXPECT_TRUE(MapOpen());
        const std::vector<Sector*> storms = Storms();
        ASSERT_EQ(storms.size(), 1u);
        Sector* storm = storms[0];
        EXPECT_EQ(script.s.get(), storm);
        EXPECT_TRUE(storm->position.radius == 5 || storm->position.radius == 6);
        EXPECT_EQ(storm->storm.live, SectorStorm::kLives);
        EXPECT_FALSE(storm->walkPlace->IsFog());
        // The storm was drawn with her in mind, but she steps to a neighbour within the same Do(),
        // so its own sector is empty again by now.
        EXPECT_FALSE(storm->walkPlace->walker) << "she left the storm at once";
        const std::vector<Sector*> witches = Witches();
        ASSERT_EQ(witches.size(), 1u);
        EXPECT_EQ(witches[0]->walkPlace->GetEnemy()->properties.kind, EnemyKinds::WinterellaDead);
        EXPECT_TRUE(Within(*storm, witches[0], 1));
        EXPECT_FALSE(witches[0]->walkPlace->IsFog());
        EXPECT_EQ(centred, std::vector<Sector*>{witches[0]});
        // The storm had nothing next to it but her, the village included.
        for (Sector* n : Map().GetNeighbours(*storm, 1)) {
            EXPECT_NE(n->surface.surfaceType, SurfaceTypes::Village);
            if (n != witches[0]) {
                EXPECT_FALSE(n->walkPlace->walker);
            }
        }
        // Both must go before the next round, or the checks for exactly one witch and exactly one
        // storm would count the old ones.
        Walkers().DestroyEnemy(witches[0]->walkPlace->GetEnemy());
        storm->storm.isStorm = false;
    }
}

TEST_F(DialogScriptsWitch, StormDrawFallsBackToAnyFreeSectorAndAnEmptyDrawDoesNothing) {
    // The outer rings full: the storm goes on some other free sector.
    std::vector<Sector*> outer;
    // Rings 5 and 6 are where the storm normally rises, so filling them forces the fallback.
    for (Sector* s : Map().GetAllSectors())
        if (s->position.radius >= 5) outer.push_back(s);
    Fill(outer);
    MSL30ShowWinterella().Do();
    ASSERT_EQ(Storms().size(), 1u);
    EXPECT_LT(Storms()[0]->position.radius, 5);

    // Nothing free at all: the map opens and that is all.
    Storms()[0]->storm.isStorm = false;
    // Witches() returns a separate list, so destroying enemies inside the loop is fine. It has to
    // come before Fill, which then puts a slug on her old sector too.
    for (Sector* w : Witches()) Walkers().DestroyEnemy(w->walkPlace->GetEnemy());
    Fill(Map().GetAllSectors());
    Hud().OpenVillage();
    centred.clear();
    const size_t enemies = Walkers().GetEnemyManager()->GetEnemies().size();
    MSL30ShowWinterella script;
    script.Do();
    // The level 33 command also raises storms, so it is run on the same full map to show that it
    // copes with an empty draw.
    MSL33ShowWinterella().Do();
    EXPECT_TRUE(MapOpen());
    EXPECT_TRUE(Storms().empty());
    EXPECT_EQ(Walkers().GetEnemyManager()->GetEnemies().size(), enemies);
    EXPECT_TRUE(centred.empty());
    // The script's pointer stays null when no sector was drawn, so code that reads it has to allow
    // for that.
    EXPECT_EQ(script.s.get(), nullptr);
}

TEST_F(DialogScriptsWitch, AtLevel31SheTakesTheFirstStormWithRoomAndWalksUpToTwoRings) {
    struct Case {
        const char* name;
        // Which rings around the free storm are filled before she comes.
        std::set<int> filledRings;
        // Where she ends: 0 the storm itself, 1 or 2 that ring.
        int ring;
    };
    const Case cases[] = {
        {"first ring free", {}, 1},
        {"first ring full", {1}, 2},
        {"both rings full", {1, 2}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game per case, so that storms, slugs and the witch of the case before cannot
        // affect this one.
        NewGame();
        // The first storm in map order has a walker in it; the witch skips it.
        auto [taken, storm] = TwoApart();
        ASSERT_TRUE(taken && storm);
        taken->storm.CreateStorm();
        storm->storm.CreateStorm();
        // The taken storm comes first in map order, so a command that ignored walkers would choose
        // it and fail the checks below.
        Walkers().CreateEnemy(taken, EnemyKinds::Slug);
        std::vector<Sector*> fill;
        for (Sector* n : Map().GetNeighbours(*storm, 2)) {
            // The two-ring list holds both rings, so this test splits them: a sector within one
            // ring belongs to ring 1, the rest to ring 2. With filledRings {1}, only the first
            // group is filled.
            const bool first = Within(*storm, n, 1);
            if (c.filledRings.count(first ? 1 : 2)) fill.push_back(n);
        }
        Fill(fill);
        storm->walkPlace->Fog();
        centred.clear();
        MSL31ShowWinterella().Do();
        const std::vector<Sector*> witches = Witches();
        ASSERT_EQ(witches.size(), 1u);
        Sector* at = witches[0];
        EXPECT_TRUE(storm->walkPlace->IsFog()) << "the storm keeps its fog";
        // With both rings full she has nowhere to step, so she stays in the storm, and its fog and
        // the map's position are left as they were.
        if (c.ring == 0) {
            EXPECT_EQ(at, storm);
            EXPECT_TRUE(centred.empty()) << "the map stays";
        } else {
            // Compares two truths: for ring 1 she must be next to the storm, for ring 2 she must
            // not be. The line after keeps her within two rings in both cases.
            EXPECT_EQ(Within(*storm, at, 1), c.ring == 1);
            EXPECT_TRUE(Within(*storm, at, 2));
            EXPECT_EQ(centred, std::vector<Sector*>{at});
            // The first free one in the rings' own order.
            for (Sector* n : Map().GetNeighbours(*storm, 2)) {
                // Stops at her own sector before the check. Every sector ahead of it in the list
                // must be taken, or she passed over a free one.
                if (n == at) break;
                EXPECT_FALSE(DialogPlacement::IsFree(*n));
            }
        }
    }
}

TEST_F(DialogScriptsWitch, AtLevel31NoStormWithRoomMeansNoWitch) {
    Sector* storm = FreeOn(4);
    ASSERT_NE(storm, nullptr);
    Hud().OpenVillage();
    MSL31ShowWinterella().Do();
    EXPECT_TRUE(MapOpen());
    EXPECT_TRUE(Witches().empty()) << "no storm";
    storm->storm.CreateStorm();
    // The storm exists but has a walker in it, which must count as no room. The last check makes
    // sure that the slug was not replaced.
    Walkers().CreateEnemy(storm, EnemyKinds::Slug);
    MSL31ShowWinterella().Do();
    EXPECT_TRUE(Witches().empty()) << "the only storm is taken";
    EXPECT_EQ(storm->walkPlace->GetEnemy()->properties.kind, EnemyKinds::Slug);
}

TEST_F(DialogScriptsWitch, TheWizardGoesWithoutAFightAndTheSunComesEitherWay) {
    std::vector<LevelTargetActions> heard;
    // The listener writes to a local list by reference, so it has to be removed before the test
    // ends.
    Levels().listener = [&](LevelTargetActions a) { heard.push_back(a); };
    for (bool wizard : {true, false}) {
        SCOPED_TRACE(wizard ? "wizard on the map" : "no wizard");
        // Bad weather and a count of 1 are set first, so the sun and the full count of days
        // afterwards can only come from the command.
        WeatherManager::Instance->weather.Setup(WeatherTypes::Storm);
        WeatherManager::Instance->weather.daysUntillBadWeather = 1;
        Sector* at = FreeOn(5);
        if (wizard) Walkers().CreateEnemy(at, EnemyKinds::WizardEvil);
        // Counted after the wizard is placed, so one fewer is expected when he was there and the
        // same number when he was not.
        const size_t enemies = Walkers().GetEnemyManager()->GetEnemies().size();
        Hud().OpenVillage();
        MSL33DestroyWizard().Do();
        EXPECT_EQ(DialogPlacement::GetSectorWithWalker(WalkerTypes::EvilWizard), nullptr);
        EXPECT_EQ(Walkers().GetEnemyManager()->GetEnemies().size(), enemies - (wizard ? 1 : 0));
        EXPECT_EQ(WeatherManager::Instance->weather.weatherType, WeatherTypes::Sun);
        EXPECT_EQ(WeatherManager::Instance->weather.daysUntillBadWeather, Days());
        EXPECT_FALSE(MapOpen()) << "the screen stays";
    }
    // Removing the wizard must not be reported as a destroyed enemy, which level targets could
    // otherwise hear as a kill.
    for (LevelTargetActions a : heard) {
        EXPECT_NE(a, LevelTargetActions::EnemyDestroed);
    }
    Levels().listener = nullptr;
}

TEST_F(DialogScriptsWitch, AWitchAlreadyThereIsShownAndTwoStormsStillRise) {
    // Either kind of witch counts as already present, so neither may lead to a second one.
    for (EnemyKinds kind : {EnemyKinds::Winterella, EnemyKinds::WinterellaDead}) {
        SCOPED_TRACE(static_cast<int>(kind));
        NewGame();
        Sector* at = FreeOn(3);
        Walkers().CreateEnemy(at, kind);
        at->walkPlace->Fog();
        centred.clear();
        MSL33ShowWinterella script;
        script.Do();
        EXPECT_EQ(Witches(), std::vector<Sector*>{at}) << "no second witch";
        EXPECT_FALSE(at->walkPlace->IsFog());
        EXPECT_EQ(centred, std::vector<Sector*>{at});
        const std::vector<Sector*> storms = Storms();
        ASSERT_EQ(storms.size(), 2u);
        // Two storms rise but the script keeps a single pointer. The test accepts either, so
        // nothing here fixes which of them it is.
        EXPECT_TRUE(script.s.get() == storms[0] || script.s.get() == storms[1]);
        EXPECT_FALSE(Within(*storms[0], storms[1], 1)) << "the second storm is drawn next to nothing";
    }
}

TEST_F(DialogScriptsWitch, TheDeadWitchsWalkEndsHeadlessAndTheTurnGoesOn) {
    MSL30ShowWinterella().Do();
    ASSERT_EQ(Witches().size(), 1u);
    engine->RunFor(1);
    EndTurn();
    // Waits for the player's turn to return, with 60 as the limit, so a walk that did not finish
    // would fail the test instead of hanging it.
    EXPECT_TRUE(engine->RunUntil([] { return GameManager::Instance->gameState == GameStates::PlayerTurn; }, 60))
        << "the enemies' turn came back";
}

TEST_F(DialogScriptsWitch, ABlastChangesTheModelAtOnceAndOnlyThePictureWaits) {
    // A visible plain sector frozen in a blast: the model holds snow at once, the view keeps its
    // old ground for a second and a half.
    Sector* s = nullptr;
    // Needs a sector with a view, since the picture is read from it. Without a break, the last
    // match in map order is used.
    for (Sector* c : Map().GetAllSectors())
        if (c->surface.surfaceType == SurfaceTypes::Field && c->view) s = c;
    ASSERT_NE(s, nullptr);
    // The sector has to be visible: a fogged one would lose its torch, and the checks below expect
    // it to stay.
    s->walkPlace->state = SectorStates::IsKnown;
    s->walkPlace->Torch();
    auto* view = dynamic_cast<SectorView*>(s->view.get());
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->bg, nullptr);
    const std::string oldGround = view->bg->image->picture();
    MSL24Freeze().Do();
    EXPECT_EQ(s->surface.surfaceType, SurfaceTypes::SnowAfterCataclysm);
    EXPECT_TRUE(s->walkPlace->isTorch) << "a visible sector keeps its torch";
    EXPECT_NE(engine->scene().Find("BoomChangeSector"), nullptr) << "the blast plays";
    GameManager::Instance->Save();
    const lGameState saved = test::ReadSaveTree(Main());
    for (const lSector& r : saved.mapStructure->sectors) {
        if (r.x == s->position.x && r.y == s->position.y) {
            EXPECT_EQ(r.sectorType, static_cast<int>(SurfaceTypes::SnowAfterCataclysm)) << "saved at once";
        }
    }
    // The two waits stand either side of the second and a half: at 1.2 the old picture must still
    // be there, and at 1.2 + 0.5 = 1.7 the new one must have replaced it.
    engine->RunFor(1.2);
    EXPECT_EQ(view->bg->image->picture(), oldGround) << "the old ground under the blast";
    engine->RunFor(0.5);
    EXPECT_NE(view->bg->image->picture(), oldGround);
    EXPECT_FALSE(view->isBlastHeld);
    engine->RunFor(5);
    EXPECT_EQ(engine->scene().Find("BoomChangeSector"), nullptr) << "the blast removed itself";
}

TEST_F(DialogScriptsWitch, ABlastUnderWayLeavesANewGameAlone) {
    // With every sector known, the blasts are not hidden by fog, so late steps are pending when
    // the new game starts.
    for (Sector* s : Map().GetAllSectors()) s->walkPlace->state = SectorStates::IsKnown;
    MSL24Freeze().Do();
    MSL23ShowWinterella().Do();
    // Well short of the second and a half for which a blast holds the old picture, so the new game
    // begins while blasts are still running.
    engine->RunFor(0.3);
    GameManager::Instance->StartNewGame();
    // Taken after the new game has started, so it describes the new map. It stores values in map
    // order rather than pointers, which makes the two lists directly comparable.
    std::vector<std::pair<int, int>> before;
    for (Sector* s : Map().GetAllSectors()) before.push_back({static_cast<int>(s->surface.surfaceType), s->walkPlace->walker ? 1 : 0});
    // Together with the 0.3 before, this makes 6.3 seconds since the commands, long past the
    // moment when the held pictures change.
    engine->RunFor(6);
    std::vector<std::pair<int, int>> after;
    for (Sector* s : Map().GetAllSectors()) after.push_back({static_cast<int>(s->surface.surfaceType), s->walkPlace->walker ? 1 : 0});
    EXPECT_EQ(after, before) << "the blasts' late steps touch nothing of the new map";
}
