// The story dialogs of levels 20 to 33 read line by line through the real game headless: the
// level set up, the dialog opened by the HUD and tapped through; after each line the game holds
// exactly what that line's command makes and nothing else, and the save made by the close holds
// all of it.
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "campaign/StoryMapGame.h"
#include "campaign/StoryWorld.h"
#include "frame/services/DifficultManager.h"
#include "map/Sector.h"
#include "village/screens/VillageScreen.h"

namespace {

using test::Place;
using test::SectorLook;
using test::StoryWorld;
using S = SurfaceTypes;
using K = EnemyKinds;

// One line's outcome.
struct Step {
    StoryWorld before;
    StoryWorld after;
    // The sectors that differ between the two snapshots. A sector missing here looks the same in
    // both.
    std::vector<Place> changed;
    // The screen open after the line.
    bool mapOpened = false;
    // This flag and mapOpened say which screen is current, even if it was open before the line;
    // only screenChanged compares with the earlier screen.
    bool villageOpened = false;
    bool screenChanged = false;
    std::vector<Place> centred;
};
using Check = std::function<void(const Step&)>;

// Declared ahead because the two types need each other: a case's prepare takes the fixture, and
// the fixture takes a case as its parameter.
class DialogLines;

struct LevelCase {
    // Counted from 1; the test passes level - 1 to SetupLevel, which counts from 0.
    int level;
    // What the dialog's commands work on, made before it opens.
    std::function<void(DialogLines&)> prepare;
    // Chosen for levels 25 and 33 so that the line which opens the village starts from the other
    // screen.
    bool startOnMap;
    // The lines with a command, by number from 1; every other line changes nothing.
    std::map<int, Check> lines;
};

// The members are public because the prepare functions in the table and StormsForLevel31 work on
// the fixture from outside the class.
class DialogLines : public test::StoryMapGame, public ::testing::WithParamInterface<LevelCase> {
public:
    using test::StoryMapGame::Map;
    Sector& At(Place at) { return *Map().GetSector(at.first, at.second); }
    // A free sector of the ring, the last in map order.
    Sector& FreeOnRing(int ring) {
        Sector* found = nullptr;
        // The loop has no break, so each later match replaces the earlier one and the last free
        // sector wins. StormsForLevel31 relies on this to get a different sector from its own
        // first match.
        for (Sector* s : Map().GetAllSectors())
            if (s->position.radius == ring && !s->walkPlace->walker) found = s;
        EXPECT_NE(found, nullptr) << "no free sector on ring " << ring;
        return *found;
    }
    Enemy* Put(EnemyKinds kind, int ring) {
        return MapManager::Instance->walkersManager->CreateEnemy(&FreeOnRing(ring), kind);
    }
    // Fog everywhere but the village and the ring next to it, so a command's clearing shows and
    // the ring-2 transforms take their blast.
    void FogAllButRingTwo() {
        // Fog is only added here; a ring-2 sector keeps whatever fog it already had.
        for (Sector* s : Map().GetAllSectors())
            if (s->surface.surfaceType != S::Village && s->position.radius != 2) s->walkPlace->Fog();
    }
    DialogScreen* Screen() { return ScreenManager::Instance->currentScreen; }
    DialogScreen* MapScr() { return static_cast<DialogScreen*>(ScreenManager::Instance->mapScreen); }
    DialogScreen* VillageScr() { return static_cast<DialogScreen*>(ScreenManager::Instance->villageScreen); }
};

SectorLook Before(const Step& s, Place at) { return s.before.sectors.at(at); }
SectorLook After(const Step& s, Place at) { return s.after.sectors.at(at); }

// The snapshots hold walkers, kinds, surfaces and finds as plain numbers, with -1 for no walker or
// kind, so the checks cast the enums before comparing.
int Walker(EnemyKinds kind) { return static_cast<int>(Enemy::WalkerTypeOf(kind)); }
// The grounds that snow may replace. Snow itself is not among them, so a sector that has already
// turned cannot pass as the start of another change.
bool IsPlain(int surface) {
    const S t = static_cast<S>(surface);
    return t == S::Desert || t == S::Field || t == S::Forest || t == S::Mountains || t == S::River;
}
// A weather command must set the day count to the current difficulty's maximum, so the value is
// read when the check runs and not when the table is built.
int Days() { return DifficultManager::Instance->difLevel->daysUntillBadWeatherMax; }
bool Within(Place from, Place to, int rings) {
    SectorsStructure& map = *MapManager::Instance->sectorsStructure;
    // Sectors are compared by coordinates, since a step keeps places and not pointers.
    for (Sector* n : map.GetNeighbours(*map.GetSector(from.first, from.second), rings))
        if (n->position.x == to.first && n->position.y == to.second) return true;
    return false;
}

// A creature of `kind` on one sector of `rings`, uncovered; with `shows`, the map opens and
// centres on it, else the screen stays. `clean` sectors lose poison and web; a `surface` other than
// None is the ground it leaves, without a torch.
Check Creature(EnemyKinds kind, std::set<int> rings, bool shows, bool clean = false, S surface = S::None) {
    // Captured by value because the returned check sits in kLevels and runs long after this call's
    // parameters are gone.
    return [=](const Step& s) {
        EXPECT_TRUE(s.after.SameBesideSectors(s.before));
        // A fatal check returns from the lambda, so changed[0] below is read only when there is
        // exactly one sector.
        ASSERT_EQ(s.changed.size(), 1u);
        const Place at = s.changed[0];
        const SectorLook b = Before(s, at), a = After(s, at);
        EXPECT_EQ(b.walker, -1);
        EXPECT_EQ(a.walker, Walker(kind));
        EXPECT_EQ(a.kind, static_cast<int>(kind));
        EXPECT_FALSE(a.fog);
        // The command may pick any of the given rings: with {2, 3} a creature on ring 2 or ring 3
        // passes and one on ring 4 fails.
        EXPECT_TRUE(rings.count(a.ring)) << a.ring;
        // Without `clean` the poison and web are not looked at, so leftovers do not fail the
        // check.
        if (clean) {
            EXPECT_FALSE(a.poison || a.web);
        }
        if (surface != S::None) {
            EXPECT_EQ(a.surface, static_cast<int>(surface));
            EXPECT_FALSE(a.torch);
        } else {
            // With no surface asked for, the creature must leave the ground as it was.
            EXPECT_EQ(a.surface, b.surface);
        }
        if (shows) {
            EXPECT_TRUE(s.mapOpened);
            EXPECT_EQ(s.centred, std::vector<Place>{at});
        } else {
            EXPECT_FALSE(s.screenChanged);
            EXPECT_TRUE(s.centred.empty());
        }
    };
}

// The map opens and centres on the one walker of `type`, uncovered; nothing else changes.
Check ShowsWalker(WalkerTypes type) {
    return [=](const Step& s) {
        EXPECT_TRUE(s.after.SameBesideSectors(s.before));
        EXPECT_TRUE(s.mapOpened);
        ASSERT_EQ(s.centred.size(), 1u);
        // The place is taken from the centring and not from the changed sectors, because a walker
        // who already stood in the open leaves that list empty.
        const Place at = s.centred[0];
        EXPECT_EQ(After(s, at).walker, static_cast<int>(type));
        EXPECT_FALSE(After(s, at).fog);
        for (Place p : s.changed) {
            EXPECT_EQ(p, at);
            SectorLook b = Before(s, p);
            // Lifting the fog from the old look gives the expected one, so a difference in any
            // other field fails the comparison.
            b.fog = false;
            EXPECT_EQ(b, After(s, p)) << "only the fog goes";
        }
    };
}

// Plain sectors of rings 2 to 5 turn to snow, some with creatures of at most these counts; with
// `witchDies` the witch is gone too.
Check Transforms(std::map<K, int> creatures, std::set<S> newSurfaces, bool witchDies) {
    return [=](const Step& s) {
        EXPECT_TRUE(s.after.SameBesideSectors(s.before));
        EXPECT_FALSE(s.screenChanged);
        EXPECT_TRUE(s.centred.empty());
        std::map<K, int> made;
        int turned = 0;
        for (Place p : s.changed) {
            const SectorLook b = Before(s, p), a = After(s, p);
            // The witch's sector is in the list because she is gone from it, not because its
            // ground turned, so it is judged apart and left out of `turned`.
            if (b.walker == static_cast<int>(WalkerTypes::Winterella)) {
                EXPECT_TRUE(witchDies);
                EXPECT_EQ(a.walker, -1) << "she fell";
                continue;
            }
            ++turned;
            EXPECT_TRUE(IsPlain(b.surface)) << b.surface;
            EXPECT_TRUE(newSurfaces.count(static_cast<S>(a.surface))) << a.surface;
            EXPECT_GE(a.ring, 2);
            EXPECT_LE(a.ring, 5);
            EXPECT_EQ(b.walker, -1);
            // The sector had no walker before the line, so whoever stands here now came with the
            // blast.
            if (a.walker != -1) ++made[static_cast<K>(a.kind)];
            if (b.fog) {
                EXPECT_FALSE(a.torch) << "a fogged sector loses its torch";
            }
            // Mountains are left out: what becomes of a find there is not checked.
            if (a.surface == static_cast<int>(S::SnowFire) && b.surface != static_cast<int>(S::Mountains)) {
                EXPECT_EQ(a.find, static_cast<int>(FindKinds::None)) << "burning snow takes the find";
            }
        }
        EXPECT_GT(turned, 0);
        for (const auto& [kind, count] : made) {
            ASSERT_TRUE(creatures.count(kind)) << static_cast<int>(kind);
            EXPECT_LE(count, creatures.at(kind));
        }
        // The loop above sees the witch only if her sector changed. Had she stayed where she was
        // it would notice nothing, so the whole map is searched for her.
        if (witchDies) {
            for (const auto& [at, look] : s.after.sectors) EXPECT_NE(look.walker, static_cast<int>(WalkerTypes::Winterella));
        }
    };
}

Check Freeze() {
    return [](const Step& s) {
        EXPECT_TRUE(s.after.SameBesideSectors(s.before));
        EXPECT_TRUE(s.mapOpened);
        EXPECT_FALSE(s.changed.empty());
        for (Place p : s.changed) {
            // The old look is edited into the expected one, with the new surface and no torch
            // where there was fog, and then compared as a whole, so every other field must have
            // stayed.
            SectorLook b = Before(s, p);
            const SectorLook a = After(s, p);
            EXPECT_TRUE(IsPlain(b.surface));
            EXPECT_EQ(a.surface, static_cast<int>(S::SnowAfterCataclysm));
            b.surface = a.surface;
            if (b.fog) b.torch = false;
            EXPECT_EQ(b, a) << "walkers, finds, poison and webs stay";
        }
        // A plain sector the freeze passed over is not among the changed ones, so only this pass
        // over the whole map can find it.
        for (const auto& [at, look] : s.after.sectors) {
            EXPECT_FALSE(IsPlain(look.surface));
        }
    };
}

Check Opens(bool village) {
    return [=](const Step& s) {
        // Opening a screen must leave the whole world alone, sectors included.
        EXPECT_EQ(s.after, s.before);
        EXPECT_EQ(village ? s.villageOpened : s.mapOpened, true);
    };
}

Check Princess() {
    return [](const Step& s) {
        EXPECT_TRUE(s.changed.empty());
        // The expected world is the earlier one with the princess's building set by hand.
        // Comparing all of it also catches any other building that was switched on.
        StoryWorld expected = s.before;
        const auto& buildings = WorldManager::Instance->village.buildings;
        for (size_t i = 0; i < buildings.size(); ++i)
            if (buildings[i]->buildingType == BuildingTypes::PRINCESS) expected.buildings[i] = {true, true};
        EXPECT_EQ(s.after, expected);
    };
}

Check Weather(WeatherTypes type) {
    return [=](const Step& s) {
        // Only the weather and its day count may move; the full comparison covers the sectors and
        // everything else.
        StoryWorld expected = s.before;
        expected.weather = static_cast<int>(type);
        expected.days = Days();
        EXPECT_EQ(s.after, expected);
        EXPECT_FALSE(s.screenChanged);
    };
}

Check Wish() {
    return [](const Step& s) {
        StoryWorld expected = s.before;
        expected.wish = static_cast<int>(FindKinds::Candy);
        EXPECT_EQ(s.after, expected);
    };
}

Check Quest(S surface, K guard, std::vector<MapEventTypes> events) {
    return [=](const Step& s) {
        ASSERT_EQ(s.changed.size(), 1u);
        const Place at = s.changed[0];
        const SectorLook a = After(s, at);
        EXPECT_EQ(a.ring, 6);
        EXPECT_EQ(a.surface, static_cast<int>(surface));
        EXPECT_EQ(a.kind, guard == K::None ? -1 : static_cast<int>(guard));
        EXPECT_EQ(a.find, static_cast<int>(FindKinds::None));
        EXPECT_FALSE(a.fog || a.torch || a.poison || a.web);
        StoryWorld expected = s.before;
        // The expected quest is filled by its own Setup from the table's surface and events, so
        // the order of the events in the table matters as far as Setup keeps it.
        expected.quest.Setup(surface, events);
        EXPECT_TRUE(s.after.SameBesideSectors(expected)) << "the quest and nothing else";
        EXPECT_TRUE(s.mapOpened);
        EXPECT_EQ(s.centred, std::vector<Place>{at});
    };
}

Check Stumps() {
    return [](const Step& s) {
        EXPECT_TRUE(s.after.SameBesideSectors(s.before));
        EXPECT_FALSE(s.screenChanged);
        ASSERT_EQ(s.changed.size(), 2u);
        // Which den gets which find is left open, so the finds are gathered without regard to
        // order. Two dens with the same find would still fail.
        std::multiset<int> finds;
        for (Place p : s.changed) {
            SectorLook b = Before(s, p);
            const SectorLook a = After(s, p);
            EXPECT_EQ(a.walker, static_cast<int>(WalkerTypes::Den));
            EXPECT_TRUE(a.ring == 5 || a.ring == 6);
            finds.insert(a.find);
            // The walker, its kind and the find are taken from the new look, so the comparison
            // below covers what is left, the fog among it.
            b.walker = a.walker;
            b.kind = a.kind;
            b.find = a.find;
            EXPECT_EQ(b, a) << "the dens stay hidden in their fog";
        }
        EXPECT_EQ(finds, (std::multiset<int>{static_cast<int>(FindKinds::TreeSeed), static_cast<int>(FindKinds::Crossbow)}));
    };
}

// `storms` new storms on free outer sectors with nothing next to them, and one dead witch who
// stepped out of one of them to a free neighbour, where the map centres.
Check WitchFromStorm(int storms, int rings) {
    return [=](const Step& s) {
        EXPECT_TRUE(s.after.SameBesideSectors(s.before));
        EXPECT_TRUE(s.mapOpened);
        std::vector<Place> newStorms, witches;
        for (Place p : s.changed) {
            const SectorLook b = Before(s, p), a = After(s, p);
            // Storms are tested first, so a witch still standing in her new storm is filed as a
            // storm and fails the empty-slot check instead of passing as a witch.
            if (a.storm && !b.storm) {
                newStorms.push_back(p);
                EXPECT_FALSE(a.fog);
                EXPECT_TRUE(a.ring == 5 || a.ring == 6);
                EXPECT_EQ(a.walker, -1) << "she left the storm";
            } else if (a.walker == static_cast<int>(WalkerTypes::Winterella)) {
                witches.push_back(p);
                EXPECT_EQ(a.kind, static_cast<int>(K::WinterellaDead));
                EXPECT_FALSE(a.fog);
            } else {
                ADD_FAILURE() << "unexpected change at " << p.first << "," << p.second;
            }
        }
        EXPECT_EQ(static_cast<int>(newStorms.size()), storms);
        ASSERT_EQ(witches.size(), 1u);
        // This also demands a single centring, as exactly one witch was found.
        EXPECT_EQ(s.centred, witches);
        // She stands next to the storm she came out of; a second storm is drawn away from her.
        int near = 0;
        for (Place storm : newStorms) near += Within(storm, witches[0], rings);
        EXPECT_EQ(near, 1);
    };
}

Check WizardSentAway() {
    return [](const Step& s) {
        ASSERT_EQ(s.changed.size(), 1u);
        EXPECT_EQ(Before(s, s.changed[0]).walker, static_cast<int>(WalkerTypes::EvilWizard));
        EXPECT_EQ(After(s, s.changed[0]).walker, -1);
        // Sending him away also turns the weather to sun and restarts its day count, so both go
        // into the expected world.
        StoryWorld expected = s.before;
        expected.weather = static_cast<int>(WeatherTypes::Sun);
        expected.days = Days();
        EXPECT_TRUE(s.after.SameBesideSectors(expected));
        EXPECT_FALSE(s.screenChanged);
        EXPECT_TRUE(s.centred.empty());
    };
}

// Two storms on free sectors of ring 4: the first in map order with a slug in it, the last empty.
void StormsForLevel31(DialogLines& g) {
    Sector* taken = nullptr;
    for (Sector* s : g.Map().GetAllSectors())
        if (!taken && s->position.radius == 4 && !s->walkPlace->walker) taken = s;
    Sector& empty = g.FreeOnRing(4);
    // Were only one sector of the ring free, the first and the last match would be the same and
    // the level would lack its second storm.
    ASSERT_NE(taken, &empty);
    taken->storm.CreateStorm();
    empty.storm.CreateStorm();
    // The slug fills the storm that comes first in map order, so a command that took the first
    // storm without looking inside would start from the wrong one.
    MapManager::Instance->walkersManager->CreateEnemy(taken, K::Slug);
}

using M = MapEventTypes;
// Both outcomes are allowed where a blast may leave burning snow; level 22 lists only the plain
// snow.
const std::set<S> kSnows = {S::SnowAfterCataclysm, S::SnowFire};

// Levels 22, 27 and 32 put a witch or a wizard on the map first, because their lines show, kill or
// send away someone who must already be there.
const LevelCase kLevels[] = {
    {20, nullptr, false,
     {{5, Creature(K::SnowSpiderLittle, {2, 3}, true)}, {7, Creature(K::Slug, {2, 3}, true)}}},
    {21, nullptr, false,
     {{3, Creature(K::PeasantFemale, {6}, true, true)},
      {5, Creature(K::PeasantMale, {6}, true, true)},
      {6, Creature(K::Winterella, {3, 4}, true, true, S::SnowFire)},
      {8, Transforms({{K::SnowSpiderLittle, 2}, {K::Slug, 1}}, kSnows, false)}}},
    {22, [](DialogLines& g) { g.Put(K::Winterella, 6); }, false,
     {{1, ShowsWalker(WalkerTypes::Winterella)},
      {7, Transforms({{K::SnowSpiderLittle, 2}, {K::Slug, 2}, {K::Scorpion, 1}}, {S::SnowAfterCataclysm}, true)}}},
    {23, nullptr, false, {{1, Creature(K::Winterella, {5, 6}, true, true, S::SnowFire)}}},
    {24, nullptr, false, {{3, Freeze()}}},
    {25, nullptr, true, {{1, Opens(true)}, {18, Princess()}}},
    {26, nullptr, false, {{6, Creature(K::WizardEvil, {4, 5, 6}, false)}}},
    {27, [](DialogLines& g) { g.Put(K::WizardEvil, 5); }, false,
     {{1, ShowsWalker(WalkerTypes::EvilWizard)}, {6, Weather(WeatherTypes::Storm)}, {13, Wish()}}},
    {28, nullptr, false,
     {{15, Quest(S::QuestAcademy, K::SnowSpider, {M::ScorpionsAmbush, M::FindMace, M::SnowSpider, M::FindScroll})}}},
    {29, nullptr, false, {{13, Stumps()}}},
    {30, nullptr, false,
     {{8, WitchFromStorm(1, 1)},
      {17, Quest(S::QuestCave, K::ScorpionKing, {M::FindArmor, M::Stump, M::SnowSpidersAmbush, M::FindQuartzAxe})}}},
    {31, [](DialogLines& g) { StormsForLevel31(g); }, false,
     {{7,
       [](const Step& s) {
           EXPECT_TRUE(s.after.SameBesideSectors(s.before));
           ASSERT_EQ(s.changed.size(), 1u) << "only the sector she walks to: the storm keeps its fog";
           const Place at = s.changed[0];
           EXPECT_EQ(After(s, at).walker, static_cast<int>(WalkerTypes::Winterella));
           EXPECT_EQ(After(s, at).kind, static_cast<int>(K::WinterellaDead));
           EXPECT_FALSE(After(s, at).fog);
           // Out of the first storm whose slot was empty, up to two rings away.
           Place storm{-1, -1};
           // The slug's storm is passed over because its walker is not -1, and the test on
           // storm.first keeps the first match that remains.
           for (const auto& [p, look] : s.after.sectors)
               if (look.storm && look.walker == -1 && storm.first < 0) storm = p;
           EXPECT_TRUE(Within(storm, at, 2));
           EXPECT_TRUE(s.mapOpened);
           EXPECT_EQ(s.centred, std::vector<Place>{at});
       }},
      {15, Quest(S::QuestHole, K::None, {M::SnowSpider, M::Stump, M::FindSunStone, M::FindPearl})}}},
    {32, [](DialogLines& g) { g.Put(K::WizardEvil, 5); }, false,
     {{10, WizardSentAway()}, {11, WitchFromStorm(2, 1)}}},
    {33, nullptr, true, {{6, Opens(true)}}},
};

}  // namespace

TEST_P(DialogLines, EachLineChangesWhatItsCommandMakesAndTheNextSaveHoldsIt) {
    const LevelCase& c = GetParam();
    // The screen first: opening one would open the new level's dialog by itself.
    if (c.startOnMap)
        Hud().OpenMap();
    else
        Hud().OpenVillage();
    engine->RunFor(0.5);
    // This comes before the fog and the case's own preparation, so that both work on the map as
    // the level's setup leaves it.
    Levels().SetupLevel(c.level - 1);
    engine->RunFor(0.1);
    FogAllButRingTwo();
    if (c.prepare) c.prepare(*this);
    centred.clear();
    StoryWorld before = StoryWorld::Of();
    DialogScreen* screen = Screen();

    Hud().ShowCurrentDialog();
    ASSERT_NE(Window(), nullptr);
    const int count = static_cast<int>(Levels().curLevel->dialog->messages.size());
    for (const auto& [line, check] : c.lines) {
        // A check set on a line past the dialog's end would never run and the case would pass
        // without it.
        ASSERT_LE(line, count);
    }
    for (int line = 1; line <= count; ++line) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " line " + std::to_string(line));
        if (line > 1) Tap();
        // A command has this second to do its work. One that came later would show up as a change
        // of the next line.
        engine->RunFor(1.0);
        ASSERT_EQ(GameManager::Instance->gameState, GameStates::SceneDialog);
        Step step;
        step.before = before;
        step.after = StoryWorld::Of();
        step.changed = step.after.ChangedFrom(before);
        step.screenChanged = Screen() != screen;
        step.mapOpened = Screen() == MapScr();
        step.villageOpened = Screen() == VillageScr();
        // Sectors become coordinates here so that the checks can compare them with the places in
        // the snapshots.
        for (Sector* s : centred) step.centred.push_back({s->position.x, s->position.y});
        if (auto it = c.lines.find(line); it != c.lines.end()) {
            it->second(step);
        } else {
            EXPECT_EQ(step.after, before) << "a line without a command changes nothing";
            EXPECT_FALSE(step.screenChanged);
            EXPECT_TRUE(step.centred.empty());
        }
        // The baseline moves on with each line, so a change is charged only to the line that made
        // it.
        before = step.after;
        screen = Screen();
        centred.clear();
    }
    // Removed so that the file found further down can only come from this dialog's close.
    std::filesystem::remove(Main());
    // The last line is already showing, so this tap finds no further line and closes the dialog.
    Tap();
    ASSERT_NE(GameManager::Instance->gameState, GameStates::SceneDialog);
    EXPECT_FALSE(std::filesystem::exists(Main())) << "the close leaves the save to the after-dialog step";
    // Just past the second after which the after-dialog step saves.
    engine->RunFor(1.1);
    const StoryWorld closing = StoryWorld::Of(false);
    ASSERT_TRUE(std::filesystem::exists(Main())) << "the after-dialog step saves";
    // The file is read back into the same form as the live world, so anything the save lost or
    // altered shows as a difference.
    const StoryWorld saved = StoryWorld::Of(test::ReadSaveTree(Main()));
    EXPECT_TRUE(saved.SameBesideSectors(closing));
    ASSERT_EQ(saved.sectors.size(), closing.sectors.size());
    for (Place p : saved.ChangedFrom(closing)) {
        const SectorLook a = saved.sectors.at(p), b = closing.sectors.at(p);
        // In each pair the first value is the file's and the second the running game's.
        ADD_FAILURE() << "the save differs at " << p.first << "," << p.second << ": surface " << a.surface << "/"
                      << b.surface << " walker " << a.walker << "/" << b.walker << " kind " << a.kind << "/" << b.kind
                      << " fog " << a.fog << "/" << b.fog << " find " << a.find << "/" << b.find << " storm " << a.storm
                      << "/" << b.storm;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels20To33, DialogLines, ::testing::ValuesIn(kLevels),
                         [](const ::testing::TestParamInfo<LevelCase>& info) {
                             // Test names within a suite must be unique, so the table can hold
                             // only one case for each level.
                             return "Level" + std::to_string(info.param.level);
                         });
