// What each map event does to the Vorlin that met it and to the map around it, on a cleared map
// with the draws scripted.
#include <functional>

#include "MapEventsWorld.h"
#include "items/Find.h"
#include "units/TrollWalker.h"

namespace {

using maptest::MapEventsWorld;
using E = MapEventTypes;
using F = FindKinds;
using K = EnemyKinds;
using Cells = std::vector<std::pair<int, int>>;

// The event sector and what the table's oracle says lies around it.
struct Scene {
    MapEventsWorld& w;
    Sector& sector;
    ITroll& troll;
    // The cells a flood reaches from the event sector within one, two and five rings, in the order
    // it reaches them. The wider lists begin with the nearer rings, so with six neighbours
    // ring2[0] to ring2[5] are the first ring and ring2[6] is the first cell beyond it. The cases
    // index into these lists, so their order matters as much as their content.
    Cells ring1, ring2, ring5;
    Sector& At(std::pair<int, int> c) { return w.Of(c); }
};

struct ScriptCase {
    const char* name;
    E event;
    // Runs once the Vorlin stands on the event sector and before the event, so it can change the
    // Vorlin's parameters as well as the ground around it. Both functions get the same Scene,
    // whose references lead to the live sector and Vorlin.
    std::function<void(Scene&)> prepare;
    std::function<void(Scene&)> check;
    // The mood the event adds, NONE for none.
    MessageTypes mood = MessageTypes::NONE;
};

class Scripts : public MapEventsWorld, public ::testing::WithParamInterface<ScriptCase> {};

// One body serves all the cases: it builds the scene, lets the case prepare it, runs the event's
// row directly and hands the result to the case's check. Calling Do on the row skips the marker,
// the delay and the draw of events, so a failure here points at the event itself.
TEST_P(Scripts, Do) {
    const ScriptCase& c = GetParam();
    OnLevel(13);
    Sector& s = OnRing(3);
    ITroll& t = Stand(Finder(), s);
    // The flood gets only coordinates, so the expected order of neighbours does not come from the
    // sectors' own neighbour search. An event that looked round in another order would put its
    // enemy on a cell the case does not expect.
    maptest::LiteralFlood flood;
    Cells r1 = flood.Run(s.position.x, s.position.y, 1);
    Cells r2 = flood.Run(s.position.x, s.position.y, 2);
    Cells r5 = flood.Run(s.position.x, s.position.y, 5);
    Scene scene{*this, s, t, r1, r2, r5};
    c.prepare(scene);
    // Counted after the preparation, so that a message left by the preparation cannot pass for the
    // event's own.
    const size_t moods = t.messageProcessor.messages.size();
    Row(c.event).Do(s, t);
    c.check(scene);
    // A case with NONE leaves the messages unchecked; it does not claim that the event added none.
    if (c.mood != MessageTypes::NONE) {
        ASSERT_GT(t.messageProcessor.messages.size(), moods);
        EXPECT_EQ(t.messageProcessor.messages.back(), c.mood);
    }
}

void Nothing(Scene&) {}
// Every sector of the first ring holds an enemy already.
void Ring1Taken(Scene& sc) {
    // With all six neighbours occupied, an ambush limited to one ring has no free sector, and one
    // that reaches two rings must go on to the second.
    for (auto c : sc.ring1) sc.w.Foe(sc.At(c), K::Ant);
}
// Builds a check for one cell of a ring list. The lambda copies its arguments, since it runs long
// after this function has returned. Besides the kind of enemy it demands a sector clear of fog,
// which is what the bee case tests by fogging ring1[0] beforehand.
auto EnemyAt(int index, K kind, bool fromRing2 = false) {
    return [=](Scene& sc) {
        const Cells& cells = fromRing2 ? sc.ring2 : sc.ring1;
        Enemy* e = sc.w.EnemyOn(sc.At(cells[static_cast<size_t>(index)]));
        // A fatal assertion leaves only this lambda, which is enough to keep the next line from
        // reading through a null enemy.
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->properties.kind, kind);
        EXPECT_FALSE(sc.w.IsFog(sc.At(cells[static_cast<size_t>(index)])));
    };
}
auto Enemies(int count) {
    return [=](Scene& sc) {
        int n = 0;
        // Counts over the whole map and not just the rings, so an enemy placed anywhere else would
        // show. After Ring1Taken the six prepared ants give 6, and a seventh enemy would mean that
        // the ambush had found a place.
        for (Sector* s : sc.w.All()) n += s->walkPlace->GetEnemy() != nullptr;
        EXPECT_EQ(n, count);
    };
}
void FogAround(Scene& sc) {
    for (auto c : sc.ring5) sc.w.Fog(sc.At(c));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Scripts,
    ::testing::Values(
        ScriptCase{"BeeAmbushOnTheFirstRingOneSector", E::BeeAmbush,
                   [](Scene& sc) { sc.w.Fog(sc.At(sc.ring1[0])); }, EnemyAt(0, K::Bee), MessageTypes::BAD},
        ScriptCase{"AntsSkipATakenSector", E::AntsAmbush, [](Scene& sc) { sc.w.Foe(sc.At(sc.ring1[0]), K::Spider); },
                   EnemyAt(1, K::Ant), MessageTypes::BAD},
        ScriptCase{"SpidersAmbush", E::SpidersAmbush, Nothing, EnemyAt(0, K::Spider), MessageTypes::BAD},
        ScriptCase{"SnowSpidersAmbush", E::SnowSpidersAmbush, Nothing, EnemyAt(0, K::SnowSpiderLittle), MessageTypes::BAD},
        ScriptCase{"ScorpionsAmbush", E::ScorpionsAmbush, Nothing, EnemyAt(0, K::Scorpion), MessageTypes::BAD},
        ScriptCase{"OneRingAmbushWithTheRingTakenMakesNothing", E::BeeAmbush, Ring1Taken, Enemies(6), MessageTypes::BAD},
        ScriptCase{"TwoRingAmbushTakesRingOneFirst", E::Stump, Nothing, EnemyAt(0, K::Stump), MessageTypes::BAD},
        ScriptCase{"TwoRingAmbushGoesToRingTwo", E::SnowSpider, Ring1Taken, EnemyAt(6, K::SnowSpiderRunner, true),
                   MessageTypes::BAD},
        ScriptCase{"SlugAmbushIgnoresTheEnemyLimit", E::Slug, [](Scene& sc) { sc.w.preset.enemyMaxCount = 0; },
                   EnemyAt(0, K::Slug), MessageTypes::BAD},
        ScriptCase{"TrapTakesOneHealth", E::Trap, Nothing,
                   [](Scene& sc) { EXPECT_EQ(sc.troll.parameters.health, sc.troll.parameters.healthMax - 1); }, MessageTypes::BAD},
        ScriptCase{"FrostyPawCanKill", E::FrostyPaw, [](Scene& sc) { sc.troll.parameters.health = 1; },
                   [](Scene& sc) { EXPECT_TRUE(sc.troll.parameters.IsDead()); }},
        ScriptCase{"HotPawTakesOneHealth", E::HotPaw, Nothing,
                   [](Scene& sc) { EXPECT_EQ(sc.troll.parameters.health, sc.troll.parameters.healthMax - 1); }},
        ScriptCase{"HealthBerryHealsUpToTheMaximum", E::HealthBerry,
                   [](Scene& sc) { sc.troll.parameters.health = sc.troll.parameters.healthMax - 1; },
                   [](Scene& sc) { EXPECT_EQ(sc.troll.parameters.health, sc.troll.parameters.healthMax); }},
        ScriptCase{"StrengthTree", E::StrengthTree, Nothing,
                   [](Scene& sc) {
                       // The bonus has two parts, its strength and the turns it lasts, and both
                       // are checked because either could be left unset on its own.
                       EXPECT_EQ(sc.troll.parameters.attackPotion, 2);
                       EXPECT_EQ(sc.troll.parameters.attackBonusTurns, 7);
                   }},
        ScriptCase{"DefenceTree", E::DefenceTree, Nothing,
                   [](Scene& sc) {
                       EXPECT_EQ(sc.troll.parameters.defendPotion, 2);
                       EXPECT_EQ(sc.troll.parameters.defendBonusTurns, 7);
                   }},
        ScriptCase{"RushOfStepsNeverAboveTheStepsPerTurn", E::RushOfSteps, [](Scene& sc) { sc.troll.parameters.power = 1; },
                   [](Scene& sc) { EXPECT_EQ(sc.troll.parameters.power, std::min(6, sc.troll.parameters.powerBase)); }},
        ScriptCase{"RushOfStepsOnFullSteps", E::RushOfSteps, Nothing,
                   [](Scene& sc) { EXPECT_EQ(sc.troll.parameters.power, sc.troll.parameters.powerBase); }},
        ScriptCase{"MapClearsTheFirstRing", E::Map, FogAround,
                   [](Scene& sc) {
                       for (auto c : sc.ring1) EXPECT_FALSE(sc.w.IsFog(sc.At(c)));
                       // The last cell of the two-ring list lies in the second ring, so its fog
                       // proves that the clearing stopped after the first.
                       EXPECT_TRUE(sc.w.IsFog(sc.At(sc.ring2.back())));
                   },
                   MessageTypes::GOOD},
        ScriptCase{"EnemyTrailUncoversHiddenEnemiesWithinFiveRings", E::EnemyTrail,
                   [](Scene& sc) {
                       FogAround(sc);
                       // The enemy stands on the last cell of the five-ring list, the far edge of
                       // the event's reach, so a search that stopped a ring short would miss it.
                       sc.w.Foe(sc.At(sc.ring5.back()));
                   },
                   [](Scene& sc) {
                       EXPECT_FALSE(sc.w.IsFog(sc.At(sc.ring5.back())));
                       // This cell was fogged too but holds no enemy: the event uncovers the
                       // enemies' sectors, not the area.
                       EXPECT_TRUE(sc.w.IsFog(sc.At(sc.ring1[0])));
                   },
                   MessageTypes::GOOD},
        ScriptCase{"FogWitchSparesFriendsPetsAndTorches", E::FogWitch,
                   [](Scene& sc) {
                       // Four neighbours get one occupant or object each: another Vorlin, a tamed
                       // enemy, a torch and an untamed enemy. The fifth stays empty, so the check
                       // can tell what is spared from what is merely near.
                       sc.w.Stand(sc.w.Scout(), sc.At(sc.ring1[0]));
                       sc.w.Foe(sc.At(sc.ring1[1]))->properties.Slave();
                       sc.At(sc.ring1[2]).walkPlace->Torch();
                       sc.w.Foe(sc.At(sc.ring1[3]));
                   },
                   [](Scene& sc) {
                       EXPECT_FALSE(sc.w.IsFog(sc.sector)) << "the Vorlin's own sector";
                       EXPECT_FALSE(sc.w.IsFog(sc.At(sc.ring1[0]))) << "another Vorlin";
                       EXPECT_FALSE(sc.w.IsFog(sc.At(sc.ring1[1]))) << "a pet";
                       EXPECT_FALSE(sc.w.IsFog(sc.At(sc.ring1[2]))) << "a torch";
                       EXPECT_TRUE(sc.w.IsFog(sc.At(sc.ring1[3]))) << "an untamed enemy";
                       EXPECT_TRUE(sc.w.IsFog(sc.At(sc.ring1[4])));
                       // The last cell of a three-ring flood shows that the fog reaches that far
                       // out.
                       Cells r3 = maptest::LiteralFlood().Run(sc.sector.position.x, sc.sector.position.y, 3);
                       EXPECT_TRUE(sc.w.IsFog(sc.At(r3.back())));
                   },
                   MessageTypes::BAD},
        ScriptCase{"PetIsATamedScorpionOnTheFirstFreeNeighbour", E::Pet,
                   [](Scene& sc) { sc.w.Foe(sc.At(sc.ring1[0])); },
                   [](Scene& sc) {
                       // ring1[0] was given an enemy in the preparation, so the next cell in order
                       // is the first free one.
                       Enemy* pet = sc.w.EnemyOn(sc.At(sc.ring1[1]));
                       ASSERT_NE(pet, nullptr);
                       EXPECT_EQ(pet->properties.kind, K::Scorpion);
                       EXPECT_TRUE(pet->properties.isSlave);
                       EXPECT_FALSE(sc.w.Row(E::Pet).IsAv(sc.sector, sc.troll)) << "one pet at a time";
                   },
                   MessageTypes::GOOD},
        ScriptCase{"FindMaceGoesIntoTheBag", E::FindMace, Nothing,
                   [](Scene& sc) { EXPECT_EQ(sc.w.BagCount(sc.troll, F::Mace), 1); }, MessageTypes::GOOD},
        ScriptCase{"FindPearlWithAFullBagLiesOnTheSector", E::FindPearl, [](Scene& sc) { sc.w.FillBag(sc.troll); },
                   [](Scene& sc) {
                       EXPECT_EQ(sc.w.BagCount(sc.troll, F::Pearl), 0);
                       // The find must not be lost when the bag has no room: it stays on the event
                       // sector, where it can still be picked up.
                       EXPECT_EQ(sc.sector.resource.findKind, F::Pearl);
                   },
                   MessageTypes::GOOD}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapEventsWorld, TheHurricaneMayCarryAVorlinToEveryCandidateTheLastOneToo) {
    OnLevel(13);
    Sector& s = OnRing(3);
    const Cells r5 = maptest::LiteralFlood().Run(s.position.x, s.position.y, 5);
    Cells candidates;
    // Village ground is never a landing place, so it is left out before the three blocked sectors
    // are chosen from the front of the list.
    for (auto c : r5)
        if (Of(c).surface.surfaceType != SurfaceTypes::Village) candidates.push_back(c);
    // A web and a walker keep a sector out, and burning snow.
    Of(candidates[0]).walkPlace->Web();
    Foe(Of(candidates[1]));
    Of(candidates[2]).surface.surfaceType = SurfaceTypes::SnowFire;
    // Indices 0 to 2 were just blocked by a web, a walker and burning snow, so what remains is the
    // exact list the event should draw from, in the same order.
    const Cells open(candidates.begin() + 3, candidates.end());
    // The two ends of the list catch a draw that is off by one at either side.
    for (size_t pick : {size_t{0}, open.size() - 1}) {
        SCOPED_TRACE(pick);
        // Each pass starts from the same sector again, which also frees the place where the first
        // pass landed, so the number of open sectors stays the same.
        ITroll& t = Stand(Finder(), s);
        Fog(Of(open[pick]));
        maptest::ScriptedSource& rolls = Rolls({static_cast<int>(pick)});
        Row(E::Hurricane).Do(s, t);
        // The upper bound of the draw is exclusive: with 40 open sectors it would ask for 0 to 40
        // and the last index would be 39. Asking for one less would leave the last candidate out
        // of reach.
        EXPECT_EQ(rolls.asked.front(), (std::pair<int, int>{0, static_cast<int>(open.size())}));
        EXPECT_EQ(t.walker->sector.get(), &Of(open[pick]));
        EXPECT_FALSE(IsFog(Of(open[pick])));
        EXPECT_EQ(t.messageProcessor.messages.back(), MessageTypes::BAD);
    }
}

TEST_F(MapEventsWorld, AHurricaneWithNowhereToGoDoesNothing) {
    OnLevel(13);
    Sector& s = OnRing(3);
    // Webs on all the ground that is not village leave the list of candidates empty, and the event
    // must cope without drawing from it.
    for (auto c : maptest::LiteralFlood().Run(s.position.x, s.position.y, 5))
        if (Of(c).surface.surfaceType != SurfaceTypes::Village) Of(c).walkPlace->Web();
    ITroll& t = Stand(Finder(), s);
    Row(E::Hurricane).Do(s, t);
    EXPECT_EQ(t.walker->sector.get(), &s);
    // Not even the BAD mood is added, since nobody was carried off.
    EXPECT_TRUE(t.messageProcessor.messages.empty());
}

struct TreasureCase {
    const char* name;
    // One roll for each kind, in the kinds' order. The highest wins and a tie goes to the earlier:
    // in 10, 50, 50, 3, 50 the second, third and fifth kinds share 50, so the second, the boots,
    // is given. A single 1 among zeros is enough to win, but a zero never is.
    std::deque<int> rolls;
    F treasure;
};

class Treasure : public MapEventsWorld, public ::testing::WithParamInterface<TreasureCase> {};

TEST_P(Treasure, TheHighestRollWinsTheEarlierKindOnATieAndTheRevealChoosesWhatIsGiven) {
    const TreasureCase& c = GetParam();
    OnLevel(13);
    Sector& s = OnRing(3);
    ITroll& t = Stand(Finder(), s);
    Rolls(c.rolls);
    MapEvent& row = Row(E::Treasure);
    // The order is that of the game's window: prepare, show the text, then run. The kind named in
    // the text and the one put in the bag must come from the same draw.
    row.Prepare();
    const std::string text = row.GetDescription(t);
    row.Do(s, t);
    if (c.treasure == F::None) {
        EXPECT_EQ(t.inventory.GetFindsCount(), 0);
        EXPECT_EQ(text.find('\n'), std::string::npos);
    } else {
        EXPECT_EQ(BagCount(t, c.treasure), 1);
        const std::string name = Table().GetSFind(c.treasure)->fName();
        // The text has to end with a line break, the treasure's name and a full stop, so the tail
        // compared is the name's length plus 2.
        EXPECT_EQ(text.substr(text.size() - name.size() - 2), "\n" + name + ".");
    }
}

// The kinds in their order: sapphire, boots, spy glass, quartz, torch, health, defence and attack
// potions.
INSTANTIATE_TEST_SUITE_P(Cases, Treasure,
                         ::testing::Values(TreasureCase{"Highest", {10, 20, 30, 99, 0, 0, 0, 0}, F::Quartz},
                                           TreasureCase{"TieKeepsTheEarlier", {10, 50, 50, 3, 50, 0, 0, 0}, F::Boots},
                                           TreasureCase{"LastKind", {0, 0, 0, 0, 0, 0, 0, 1}, F::PotionAttack},
                                           TreasureCase{"AllZeroGivesNothing", {0, 0, 0, 0, 0, 0, 0, 0}, F::None}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
