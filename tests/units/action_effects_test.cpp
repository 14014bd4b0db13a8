// Every action pressed through the button's calling order: what it costs, what it leaves in the
// bag and on the sector, what the level hears (in order), and the boxes a press opens.
#include <functional>

#include "ActionsGame.h"
#include "map/QuestManager.h"
#include "map/WeatherManager.h"
#include "map/kinds/WeatherTypes.h"
#include "units/actions/ActionAttack.h"
#include "units/actions/ActionBomb.h"
#include "units/actions/ActionBow.h"
#include "units/actions/ActionExchange.h"
#include "units/actions/ActionFireball.h"
#include "units/actions/ActionGo.h"
#include "units/actions/ActionGoToFog.h"
#include "units/actions/ActionHill.h"
#include "units/actions/ActionRemWeb.h"
#include "units/actions/ActionResearch.h"
#include "units/actions/ActionResearchQuest.h"
#include "units/actions/ActionTake.h"
#include "units/actions/ActionTalk.h"
#include "units/actions/ActionTame.h"
#include "units/actions/ActionTorch.h"
#include "units/actions/ActionTransform.h"
#include "units/actions/ActionTrap.h"
#include "units/actions/ActionUnTorch.h"

namespace unitstest {
namespace {

using F = FindKinds;
using T = TrollTypes;
using E = EnemyKinds;
using R = LevelTargetActions;
using Step = std::function<void(ActionsGame&, ITroll&, Sector&)>;

// Adds nothing to ActionsGame; it only gives this suite its own name.
class ActionEffectsTest : public ActionsGame {};

// One case of the table. The rows fill it by position, so the order of the fields matters. The
// loop in the test hands kind, finds and steps to Place, runs prepare and press, compares the
// steps left and the reports, and calls check last.
struct Row {
    const char* what;
    T kind;
    std::vector<F> finds;
    int steps;
    // Prepares the target sector; the Vorlin stands next to it (or on it, when `own`).
    Step prepare;
    // True when the target is the sector the Vorlin stands on, as for taking, healing or laying;
    // false when it is a neighbour.
    bool own;
    Step press;
    int stepsAfter;
    // The complete list in the order heard; an empty one means the level must hear nothing.
    std::vector<R> reports;
    Step check;
};

// Builds a step that presses one action on the target. Press makes a new panel each time, so no
// button state carries over from an earlier press.
template <class Act>
Step Tap() {
    return [](ActionsGame& g, ITroll& t, Sector& s) { g.Press<Act>(s, t); };
}

// Runs a, then b. Both are captured by copy, since the returned step outlives the arguments, and
// nesting the call chains three: the fog rows set the price, place the walker and only then lay
// the fog.
Step Both(Step a, Step b) {
    return [a, b](ActionsGame& g, ITroll& t, Sector& s) {
        a(g, t, s);
        b(g, t, s);
    };
}

// The health given becomes the foe's maximum too, and its attack stays at the default 0 of Foe.
// The optional callback changes the foe after it is placed, for example to stop it or make it a
// pet.
Step WithFoe(E kind, int health = 50, std::function<void(Enemy&)> more = nullptr) {
    return [=](ActionsGame& g, ITroll&, Sector& s) {
        Enemy* e = g.Foe(s, kind, health);
        // An empty std::function tests false; calling one would throw.
        if (more) more(*e);
    };
}

// Needs a living or dying enemy on the sector, so the rows that end in a death read the walker
// pointer instead.
Enemy& FoeAt(Sector& s) { return *s.walkPlace->GetEnemy(); }

// The stage sets every price to 1. A higher one shows whether an action charges the price of the
// ground or a fixed cost: from 5 steps at price 2, walking leaves 3 but a bow shot leaves 4.
Step Price(int p) {
    return [p](ActionsGame&, ITroll&, Sector& s) { s.walkPlace->walkPrice = p; };
}

Step Lies(F kind) {
    return [kind](ActionsGame&, ITroll&, Sector& s) { s.resource.findKind = kind; };
}

// The loop calls check for every row without testing it, so a row with nothing more to check needs
// a real step that does nothing.
Step None() {
    return [](ActionsGame&, ITroll&, Sector&) {};
}

}  // namespace

TEST_F(ActionEffectsTest, EachActionCostsChangesAndReportsWhatItsRowSays) {
    const std::vector<Row> rows = {
        // Walking and looking.
        {"walk", T::FINDER, {}, 5, Price(2), false, Tap<ActionGo>(), 3, {R::GoToSector},
         [](ActionsGame&, ITroll& t, Sector& s) { EXPECT_EQ(t.walker->GetSector(), &s); }},
        {"walk into fog", T::FINDER, {}, 5, Both(Price(2), [](ActionsGame&, ITroll&, Sector& s) { s.walkPlace->Fog(); }),
         false, Tap<ActionGoToFog>(), 3, {R::GoToSector},
         [](ActionsGame&, ITroll& t, Sector& s) {
             // Walking into fog costs the same as a plain walk, 5 - 2 = 3, and lifts the fog on
             // the way.
             EXPECT_EQ(t.walker->GetSector(), &s);
             EXPECT_FALSE(s.walkPlace->IsFog());
         }},
        {"walk into fog onto a peasant", T::FINDER, {}, 5,
         Both(Both(Price(2), WithFoe(E::PeasantFemale)), [](ActionsGame&, ITroll&, Sector& s) { s.walkPlace->Fog(); }),
         false, Tap<ActionGoToFog>(), 3, {},
         [](ActionsGame& g, ITroll& t, Sector& s) {
             // The price is paid and the fog lifts, but the sector turns out to be taken: the
             // Vorlin stays home and no walk is reported.
             EXPECT_EQ(t.walker->GetSector(), &g.Home());
             EXPECT_FALSE(s.walkPlace->IsFog());
         }},
        {"walk into fog onto an enemy", T::WARRIOR, {F::Cudgel}, 5,
         Both(Both(Price(2), WithFoe(E::Ant)), [](ActionsGame&, ITroll&, Sector& s) { s.walkPlace->Fog(); }), false,
         Tap<ActionGoToFog>(), 3, {R::Attack},
         [](ActionsGame& g, ITroll& t, Sector& s) {
             // The walk turns into a blow. The price is charged once, 5 - 2 = 3, with nothing more
             // for the attack, and the level hears Attack instead of GoToSector.
             EXPECT_EQ(t.walker->GetSector(), &g.Home());
             EXPECT_LT(FoeAt(s).properties.health, 50) << "the blow landed";
         }},
        {"walk into fog onto a pet", T::FINDER, {}, 5,
         Both(Both(Price(2), WithFoe(E::Ant, 50, [](Enemy& e) { e.properties.isSlave = true; })),
              [](ActionsGame&, ITroll&, Sector& s) { s.walkPlace->Fog(); }),
         false, Tap<ActionGoToFog>(), 3, {},
         [](ActionsGame& g, ITroll& t, Sector&) { EXPECT_EQ(t.walker->GetSector(), &g.Home()); }},
        {"walk into fog onto a dying enemy", T::FINDER, {}, 5,
         Both(WithFoe(E::Ant, 0), [](ActionsGame&, ITroll&, Sector& s) { s.walkPlace->Fog(); }), false,
         Tap<ActionGoToFog>(), 4, {},
         [](ActionsGame& g, ITroll& t, Sector&) { EXPECT_EQ(t.walker->GetSector(), &g.Home()); }},
        {"research", T::SCOUT, {}, 5, Both(Price(2), [](ActionsGame&, ITroll&, Sector& s) { s.walkPlace->Fog(); }),
         false, Tap<ActionResearch>(), 3, {R::ResearchSector},
         [](ActionsGame& g, ITroll& t, Sector& s) {
             // Research lifts the fog for the price of the ground, 5 - 2 = 3, without moving the
             // Vorlin.
             EXPECT_FALSE(s.walkPlace->IsFog());
             EXPECT_EQ(t.walker->GetSector(), &g.Home());
         }},
        // Fighting.
        {"attack", T::WARRIOR, {F::Cudgel}, 5, Both(Price(2), WithFoe(E::Ant, 50, [](Enemy& e) { e.properties.isStopped = true; })),
         false, Tap<ActionAttack>(), 3, {R::Attack},
         [](ActionsGame&, ITroll& t, Sector& s) {
             // The loss is read from the Vorlin's own attack value, so the row holds no fixed
             // damage for the Cudgel.
             EXPECT_EQ(FoeAt(s).properties.health, 50 - t.parameters.attack);
             EXPECT_FALSE(FoeAt(s).properties.isStopped) << "the blow frees a stopped enemy";
         }},
        {"attack the witch without the quartz axe", T::WARRIOR, {F::Cudgel}, 5, WithFoe(E::Winterella), false,
         Tap<ActionAttack>(), 4, {R::AttackWinterella, R::Attack},
         [](ActionsGame& g, ITroll&, Sector& s) {
             // The blow costs its step, 5 - 1 = 4, and is reported twice, but does no harm; the
             // box tells the player so.
             EXPECT_EQ(FoeAt(s).properties.health, 50);
             EXPECT_TRUE(g.BoxShows(LocalStrings::MESSAGE_WinterellaAttackFail_h));
         }},
        {"bow", T::SCOUT, {F::Bow}, 5, Both(Price(2), WithFoe(E::Ant, 50, [](Enemy& e) { e.properties.isStopped = true; })),
         false, Tap<ActionBow>(), 4, {R::Attack},
         [](ActionsGame&, ITroll& t, Sector& s) {
             // A bow shot costs 1 step although the price here is 2. The crossbow rows below cost
             // 2, and with a single step left they stop at 0 instead of going under.
             EXPECT_EQ(FoeAt(s).properties.health, 50 - t.parameters.attack);
             EXPECT_FALSE(FoeAt(s).properties.isStopped);
             EXPECT_EQ(t.parameters.health, t.parameters.healthMax) << "a shot takes nothing back";
         }},
        {"crossbow", T::SCOUT, {F::Crossbow}, 5, WithFoe(E::Ant), false, Tap<ActionBow>(), 3, {R::Attack}, None()},
        {"crossbow with one step left", T::SCOUT, {F::Crossbow}, 1, WithFoe(E::Ant), false, Tap<ActionBow>(), 0,
         {R::Attack}, None()},
        {"bow on the witch", T::SCOUT, {F::Bow}, 5, WithFoe(E::Winterella), false, Tap<ActionBow>(), 4,
         {R::AttackWinterella, R::Attack}, None()},
        {"wand on an enemy", T::PRINCESS, {F::MagicWand}, 5, Both(Price(3), WithFoe(E::Bee)), false,
         Tap<ActionFireball>(), 4, {R::Attack},
         [](ActionsGame&, ITroll&, Sector& s) { EXPECT_TRUE(FoeAt(s).properties.isStopped); }},
        {"sun wand on a storm", T::PRINCESS, {F::SunMagigWand}, 6,
         Both(WithFoe(E::Bee), [](ActionsGame&, ITroll&, Sector& s) { s.storm.CreateStorm(); }), false,
         Tap<ActionFireball>(), 1, {},
         [](ActionsGame&, ITroll&, Sector& s) {
             // The strike costs 5 of the 6 steps. With a storm and a bee on one sector only the
             // storm is hit, and a storm that survives reports nothing.
             EXPECT_EQ(s.storm.live, 2);
             EXPECT_EQ(FoeAt(s).properties.health, 50) << "the storm takes the strike";
             EXPECT_FALSE(FoeAt(s).properties.isStopped);
         }},
        {"sun wand on a storm's last life", T::PRINCESS, {F::SunMagigWand}, 4,
         [](ActionsGame&, ITroll&, Sector& s) {
             // The lives are lowered after CreateStorm so that a single strike ends the storm. The
             // 4 steps are fewer than the 5 paid above, yet the strike goes through and leaves 0.
             s.storm.CreateStorm();
             s.storm.live = 1;
         },
         false, Tap<ActionFireball>(), 0, {R::StormDestroyed},
         [](ActionsGame&, ITroll&, Sector& s) { EXPECT_FALSE(s.storm.isStorm); }},
        {"bomb", T::FINDER, {F::QuartzBomb, F::QuartzBomb}, 5,
         Both(Price(3), WithFoe(E::Ant, 50, [](Enemy& e) { e.properties.isStopped = true; })), false, Tap<ActionBomb>(), 4,
         {},
         [](ActionsGame& g, ITroll& t, Sector& s) {
             // A bomb takes 20, so 50 becomes 30, and the same number is expected for the witch
             // below, whom a plain attack does not hurt. It costs 1 step although the price is 3,
             // uses up one of the two bombs and reports no attack.
             EXPECT_EQ(FoeAt(s).properties.health, 30);
             EXPECT_FALSE(FoeAt(s).properties.isStopped);
             EXPECT_EQ(g.Count(t, F::QuartzBomb), 1);
             EXPECT_EQ(t.parameters.health, t.parameters.healthMax);
         }},
        {"bomb an enemy to death", T::FINDER, {F::QuartzBomb}, 5, WithFoe(E::Ant, 20), false, Tap<ActionBomb>(), 4,
         {R::EnemyDestroed},
         [](ActionsGame& g, ITroll&, Sector& s) {
             // The foe's 20 health equals the damage, so it dies at exactly 0. The frame lets the
             // engine take it off the sector before the walker is read.
             g.Step();
             EXPECT_EQ(s.walkPlace->walker.get(), nullptr);
         }},
        {"attack a den to death", T::WARRIOR, {F::SwordSteel}, 5,
         [](ActionsGame& g, ITroll&, Sector& s) { g.MakeDen(s, 1); }, false, Tap<ActionAttack>(), 4,
         {R::Attack, R::DenDestroed},
         [](ActionsGame& g, ITroll&, Sector& s) {
             // Needs the same extra frame as the bombed enemy. Here the level hears the attack as
             // well as the destruction, in that order.
             g.Step();
             EXPECT_EQ(s.walkPlace->walker.get(), nullptr);
         }},
        {"bomb on the witch", T::FINDER, {F::QuartzBomb}, 5, WithFoe(E::Winterella), false, Tap<ActionBomb>(), 4, {},
         [](ActionsGame&, ITroll&, Sector& s) { EXPECT_EQ(FoeAt(s).properties.health, 30); }},
        {"trap", T::PRINCESS, {F::Trap, F::Trap}, 5, Price(2), true, Tap<ActionTrap>(), 4, {R::Trap},
         [](ActionsGame& g, ITroll& t, Sector& s) {
             // Laying a trap costs 1 step although the price is 2.
             EXPECT_TRUE(s.walkPlace->isTrap);
             EXPECT_EQ(g.Count(t, F::Trap), 1);
         }},
        {"trap at the map's limit", T::PRINCESS, {F::Trap}, 5,
         [](ActionsGame& g, ITroll&, Sector& own) {
             // Lays six traps elsewhere and skips the target, so the press is refused for the
             // number of traps on the map and not because this sector already has one.
             int laid = 0;
             for (Sector* s : g.Map().GetAllSectors())
                 if (s != &own && laid < 6) s->walkPlace->isTrap = true, ++laid;
         },
         true, Tap<ActionTrap>(), 5, {},
         [](ActionsGame& g, ITroll& t, Sector& s) {
             // A refused press takes nothing: the steps stay at 5, the trap stays in the bag and
             // the level hears nothing.
             EXPECT_FALSE(s.walkPlace->isTrap);
             EXPECT_EQ(g.Count(t, F::Trap), 1);
             EXPECT_TRUE(g.BoxShows(LocalStrings::MESSAGE_TooMuchTraps_h));
         }},
        {"tame", T::WARRIOR, {F::Fish}, 5, Both(Price(2), WithFoe(E::Ant)), false, Tap<ActionTame>(), 3, {R::Tame},
         [](ActionsGame& g, ITroll& t, Sector& s) {
             // Taming makes a slave without a master, unlike talking to a peasant below, which
             // makes the talker its master. The fish is used up.
             EXPECT_TRUE(FoeAt(s).properties.isSlave);
             EXPECT_EQ(FoeAt(s).properties.master, T::NONE);
             EXPECT_EQ(g.Count(t, F::Fish), 0);
         }},
        // Gathering.
        {"take wood", T::FINDER, {F::StoneAxe}, 5, Both(Price(2), Lies(F::Wood)), true, Tap<ActionTake>(), 3,
         {R::ChopLogs, R::TakeRes},
         [](ActionsGame& g, ITroll& t, Sector& s) {
             // The find moves from the sector to the bag for the price of the ground, 5 - 2 = 3,
             // and ChopLogs is heard before TakeRes.
             EXPECT_EQ(g.Count(t, F::Wood), 1);
             EXPECT_TRUE(s.resource.IsEmtpy());
             EXPECT_EQ(g.Heard("TakeHack"), 1);
         }},
        {"take water", T::WARRIOR, {}, 5, Lies(F::Water), true, Tap<ActionTake>(), 4, {R::TakeRes},
         [](ActionsGame& g, ITroll& t, Sector&) {
             // Water has a sound of its own, which must replace the one for taking by hand, not
             // join it.
             EXPECT_EQ(g.Count(t, F::Water), 1);
             EXPECT_EQ(g.Heard("TakeFromWater"), 1);
             EXPECT_EQ(g.Heard("TakeHand"), 0);
         }},
        {"take a book", T::WARRIOR, {}, 5, Lies(F::Book), true, Tap<ActionTake>(), 4, {R::TakeBook, R::TakeRes},
         None()},
        {"take a seed", T::WARRIOR, {}, 5, Lies(F::TreeSeed), true, Tap<ActionTake>(), 4, {R::TakeSeed, R::TakeRes},
         None()},
        {"take a pearl", T::WARRIOR, {}, 5, Lies(F::Pearl), true, Tap<ActionTake>(), 4, {R::TakeCrystal, R::TakeRes},
         None()},
        {"take the find that fills the bag", T::WARRIOR, {F::Grass, F::Grass, F::Grass, F::Grass, F::Grass}, 5,
         Lies(F::Water), true, Tap<ActionTake>(), 4, {R::TakeRes},
         [](ActionsGame& g, ITroll& t, Sector&) {
             // Five finds plus the water make six, which fills the bag. The take succeeded, so the
             // box counts as good news.
             EXPECT_TRUE(t.inventory.IsFull());
             EXPECT_TRUE(g.BoxShows(LocalStrings::MESSAGE_FullBag_h));
             EXPECT_TRUE(g.BoxIsGood());
         }},
        {"take into a full bag", T::WARRIOR, {F::Grass, F::Grass, F::Grass, F::Grass, F::Grass, F::Grass}, 5,
         Lies(F::Water), true, Tap<ActionTake>(), 5, {},
         [](ActionsGame& g, ITroll& t, Sector& s) {
             // With six finds already in the bag the take is refused: the water stays on the
             // ground, no step is spent and the box is not a good one.
             EXPECT_EQ(g.Count(t, F::Water), 0);
             EXPECT_EQ(s.resource.findKind, F::Water);
             EXPECT_TRUE(g.BoxShows(LocalStrings::MESSAGE_NoSpaceInBag_h));
             EXPECT_FALSE(g.BoxIsGood());
         }},
        {"heal one below full", T::WARRIOR, {F::StoneOfHealing}, 5,
         [](ActionsGame&, ITroll& t, Sector& s) {
             // One below full checks the cap: the stone can give back more than 1, as the next row
             // shows, but health must stop at its maximum. The stone itself is kept.
             t.parameters.health = t.parameters.healthMax - 1;
             s.walkPlace->walkPrice = 2;
         },
         true, Tap<ActionHill>(), 3, {},
         [](ActionsGame& g, ITroll& t, Sector&) {
             EXPECT_EQ(t.parameters.health, t.parameters.healthMax);
             EXPECT_EQ(g.Count(t, F::StoneOfHealing), 1);
         }},
        {"heal three below full", T::WARRIOR, {F::StoneOfHealing}, 5,
         [](ActionsGame&, ITroll& t, Sector&) {
             // Level 3 is there to raise the maximum above 3, so that three below full is still
             // more than 0. One press then gives back 2, leaving health one short of full.
             t.SetLevel(3);
             // A failure here leaves only this lambda; the row still goes on to its press.
             ASSERT_GT(t.parameters.healthMax, 3);
             t.parameters.health = t.parameters.healthMax - 3;
         },
         true,
         Tap<ActionHill>(), 4, {},
         [](ActionsGame&, ITroll& t, Sector&) { EXPECT_EQ(t.parameters.health, t.parameters.healthMax - 1); }},
        {"web before poison", T::SCOUT, {}, 5,
         [](ActionsGame&, ITroll&, Sector& s) {
             // Both markers are set so that the row can show which one a press removes first.
             s.walkPlace->Web();
             s.walkPlace->Poison();
             s.walkPlace->walkPrice = 2;
         },
         false, Tap<ActionRemWeb>(), 3, {},
         [](ActionsGame& g, ITroll& t, Sector& s) {
             // The first press clears the web only. The second, made inside the check, clears the
             // poison and pays again: 5 - 2 = 3, then 3 - 2 = 1.
             EXPECT_FALSE(s.walkPlace->isWeb);
             EXPECT_TRUE(s.walkPlace->isPoison);
             g.Press<ActionRemWeb>(s, t);
             EXPECT_FALSE(s.walkPlace->isPoison);
             EXPECT_EQ(t.parameters.power, 1);
         }},
        {"free a webbed Vorlin", T::SCOUT, {}, 5,
         [](ActionsGame& g, ITroll&, Sector& s) { g.Place(T::WARRIOR, s, 0).parameters.Web(); }, false,
         Tap<ActionRemWeb>(), 4, {},
         [](ActionsGame& g, ITroll&, Sector&) {
             // The action also works on a Vorlin caught on the target sector, and it resets the
             // count of days as well as the flag.
             EXPECT_FALSE(g.Of(T::WARRIOR).parameters.isWeb);
             EXPECT_EQ(g.Of(T::WARRIOR).parameters.daysInWeb, 0);
         }},
        {"torch", T::SCOUT, {F::Torch, F::Torch}, 5, Price(2), true, Tap<ActionTorch>(), 3, {},
         [](ActionsGame& g, ITroll& t, Sector& s) {
             // A torch costs the price of the ground, 5 - 2 = 3, where the trap above costs 1 at
             // the same price.
             EXPECT_TRUE(s.walkPlace->isTorch);
             EXPECT_EQ(g.Count(t, F::Torch), 1);
         }},
        {"crystal torch", T::SCOUT, {F::TorchCrystal}, 5,
         [](ActionsGame& g, ITroll&, Sector& s) {
             // The cleared stage has no fog, so the neighbours are fogged again to give the
             // crystal torch something to lift.
             for (Sector* n : g.Map().GetNeighbours(s)) n->walkPlace->Fog();
         },
         true, Tap<ActionTorch>(), 4, {},
         [](ActionsGame& g, ITroll& t, Sector& s) {
             EXPECT_TRUE(s.walkPlace->isTorchCrystal);
             EXPECT_EQ(g.Count(t, F::TorchCrystal), 0);
             for (Sector* n : g.Map().GetNeighbours(s)) EXPECT_FALSE(n->walkPlace->IsFog());
         }},
        {"torch at 15 torches with crystal torches left", T::SCOUT, {F::Torch}, 5,
         [](ActionsGame& g, ITroll&, Sector& own) {
             // Fifteen torches stand elsewhere and the target has none, so only the limit can
             // refuse the press.
             int laid = 0;
             for (Sector* s : g.Map().GetAllSectors())
                 if (s != &own && laid < 15) s->walkPlace->isTorch = true, ++laid;
         },
         true, Tap<ActionTorch>(), 5, {},
         [](ActionsGame& g, ITroll& t, Sector& s) {
             EXPECT_FALSE(s.walkPlace->isTorch);
             EXPECT_EQ(g.Count(t, F::Torch), 1);
             EXPECT_TRUE(g.BoxShows(LocalStrings::MESSAGE_TooMuchTorches_h));
         }},
        {"take a torch down", T::SCOUT, {}, 5, [](ActionsGame&, ITroll&, Sector& s) { s.walkPlace->isTorch = true; },
         true, Tap<ActionUnTorch>(), 5, {},
         [](ActionsGame& g, ITroll& t, Sector& s) {
             // Taking a torch down is free, 5 steps stay 5, but the torch does not return to the
             // bag.
             EXPECT_FALSE(s.walkPlace->isTorch);
             EXPECT_EQ(g.Count(t, F::Torch), 0);
         }},
        // Talking and handing over.
        {"talk to the trader", T::PRINCESS, {}, 5, WithFoe(E::Trader), false, Tap<ActionTalk>(), 5, {R::TalkWithTrader},
         None()},
        {"talk to a peasant", T::PRINCESS, {}, 5, Both(Price(3), WithFoe(E::PeasantMale)), false, Tap<ActionTalk>(), 4,
         {R::TalkWithTrader},
         [](ActionsGame&, ITroll&, Sector& s) {
             // Costs 1 step although the price is 3, while talking to the trader is free. The
             // level hears the same report for both.
             EXPECT_TRUE(FoeAt(s).properties.isSlave);
             EXPECT_EQ(FoeAt(s).properties.master, T::PRINCESS);
         }},
        {"talk to the wizard on a level without weather", T::PRINCESS, {}, 5, WithFoe(E::WizardEvil), false,
         Tap<ActionTalk>(), 5, {R::TalkWitWizard}, None()},
    };
    for (const Row& r : rows) {
        // Names the row in each failure below, which the shared line numbers alone would not tell.
        SCOPED_TRACE(r.what);
        // All rows play in the one game launched by SetUp. This resets the map and the Vorlins and
        // empties the reports, sounds and boxes, so that what a row counts is its own.
        ClearStage();
        ITroll& t = Place(r.kind, Home(), r.steps, r.finds);
        Sector& target = r.own ? Home() : Near(1);
        // Runs after Place, so a row can override what Place set, such as the Vorlin's health or
        // level.
        r.prepare(*this, t, target);
        r.press(*this, t, target);
        EXPECT_EQ(t.parameters.power, r.stepsAfter);
        // Compares whole lists, so a missing, extra or misplaced report fails. Reports caused by
        // prepare would count too, as the list is not emptied in between.
        EXPECT_EQ(heard, r.reports);
        // Comes last because a check may press again or step the engine, which changes the steps
        // and reports compared above.
        r.check(*this, t, target);
    }
}

}  // namespace unitstest
