// The state an action button shows for one Vorlin on one sector, case by case as the rules give
// them: steps against the walk price, missing finds, storms, webs and frost, fog, untameable kinds,
// the web runner, a dying enemy and the torch limits.
#include <functional>

#include "ActionsGame.h"
#include "units/actions/ActionAttack.h"
#include "units/actions/ActionBomb.h"
#include "units/actions/ActionBow.h"
#include "units/actions/ActionExchange.h"
#include "units/actions/ActionFireball.h"
#include "units/actions/ActionGo.h"
#include "units/actions/ActionGoToFog.h"
#include "units/actions/ActionHill.h"
#include "units/actions/ActionResearch.h"
#include "units/actions/ActionTake.h"
#include "units/actions/ActionTalk.h"
#include "units/actions/ActionTame.h"
#include "units/actions/ActionTorch.h"
#include "units/actions/ActionUnTorch.h"

namespace unitstest {
namespace {

using A = ActionStates;
using F = FindKinds;
using T = TrollTypes;
using E = EnemyKinds;

// Adds nothing of its own; it gives both tests the stage of ActionsGame. The helpers below are
// free functions that get the game as an argument, so whatever they call on it must stay public
// there.
class ActionStatesTest : public ActionsGame {};

// Rows are written as plain brace lists, so the order of these fields is the order of the values
// in each row.
struct Case {
    const char* what;
    T kind;
    // An empty list gives the Vorlin nothing to carry. A row may also list a find that is not
    // enough, such as the MagicWand aimed into a storm, which expects NoInstrument.
    std::vector<F> finds;
    int steps;
    // Prepares the target sector (and the Vorlin) and returns the state shown there.
    std::function<ActionStates(ActionsGame&, ITroll&, Sector& target)> show;
    // Refusals are told apart: a row fails if the action is refused with NoInstrument where
    // NoPower or Hide is due.
    ActionStates expected;
};

}  // namespace

namespace {


// Turns a preparation into the show function of a row for the action Act. Act appears in no
// parameter, so each row has to name it, while a lambda, a helper's result or nullptr converts to
// the parameter by itself.
template <class Act>
std::function<ActionStates(ActionsGame&, ITroll&, Sector&)> On(std::function<void(ActionsGame&, ITroll&, Sector&)> prepare) {
    return [prepare](ActionsGame& g, ITroll& t, Sector& s) {
        // An empty preparation, as in On<ActionResearch>(nullptr), leaves the sector as the stage
        // has it. Any other must run before the state is asked, or the state would not reflect it.
        if (prepare) prepare(g, t, s);
        return g.StateOf<Act>(s, t);
    };
}

// The health of 10 stands for a living enemy; the row for a dying one passes 0. The enemy is not
// handed back, so rows that go on to change it, such as making it a slave, call Foe in a lambda of
// their own.
auto WithFoe(E kind, int health = 10) {
    return [kind, health](ActionsGame& g, ITroll&, Sector& s) { g.Foe(s, kind, health); };
}
// Fixes the walk price so that a row can sit right on the limit: with Price(3), 3 steps give
// Allowed and 2 give NoPower. A second preparation can be chained, as in Price(2, Fog()), where 1
// step is one short.
auto Price(int price, std::function<void(ActionsGame&, ITroll&, Sector&)> more = nullptr) {
    // Captured by value, as in the other helpers, because the function is kept in the table and
    // runs after the helper has returned.
    return [price, more](ActionsGame& g, ITroll& t, Sector& s) {
        s.walkPlace->walkPrice = price;
        if (more) more(g, t, s);
    };
}
// Puts the storm on the target first, then whatever the row adds. Unlike in Price, the addition is
// required: it is called without a test for empty, and calling an empty std::function throws.
auto Storm(std::function<void(ActionsGame&, ITroll&, Sector&)> more) {
    return [more](ActionsGame& g, ITroll& t, Sector& s) {
        s.storm.CreateStorm();
        more(g, t, s);
    };
}
// Only builds the preparation; nothing is fogged until the returned function is called.
auto Fog() {
    return [](ActionsGame&, ITroll&, Sector& s) { s.walkPlace->Fog(); };
}
// Webs the target sector. A Vorlin caught in a web is another matter: that is the isWeb flag in
// its own parameters, which the attack and exchange rows set.
auto Web() {
    return [](ActionsGame&, ITroll&, Sector& s) { s.walkPlace->Web(); };
}
// Fills the map up to or just below the torch limits, then puts the Vorlin on the target.
// Torches(15, 3) marks the first 15 usable sectors as torches and the next 3 as crystal torches,
// one short of the 4 allowed.
auto Torches(int torches, int crystals) {
    return [torches, crystals](ActionsGame& g, ITroll& t, Sector& own) {
        int laidT = 0;
        int laidC = 0;
        for (Sector* s : MapManager::Instance->sectorsStructure->GetAllSectors()) {
            // The target is skipped so that it gets no torch from this setup. The map must offer
            // at least torches + crystals other sectors outside the villages, or fewer are laid
            // than the row says.
            if (s == &own || s->surface.surfaceType == SurfaceTypes::Village) continue;
            if (laidT < torches) {
                s->walkPlace->isTorch = true;
                ++laidT;
            } else if (laidC < crystals) {
                // Reached only once all the plain torches are laid, so no sector gets both marks
                // here.
                s->walkPlace->isTorchCrystal = true;
                ++laidC;
            }
        }
        // The torch is asked for on the Vorlin's own sector, since the row for a neighbour expects
        // Hide.
        t.walker->SetSector(&own);
        (void)g;
    };
}
// The case's Vorlin on the target itself.
auto OnOwn(std::function<void(ActionsGame&, ITroll&, Sector&)> more = nullptr) {
    return [more](ActionsGame& g, ITroll& t, Sector& s) {
        t.walker->SetSector(&s);
        // With nothing passed the move is the whole preparation, as for picking up where nothing
        // lies and for healing at full health.
        if (more) more(g, t, s);
    };
}

}  // namespace

TEST_F(ActionStatesTest, EachRuleGivesTheStateItsCaseCallsFor) {
    // Building the table touches no sector, as each row only stores its function. Where two
    // refusals apply, the rows fix which one shows, and it differs by action: an attack with no
    // weapon and 1 step against a price of 2 gives NoPower, but wood with no axe and 0 steps gives
    // NoInstrument.
    const std::vector<Case> cases = {
        // Steps against the target's walk price.
        {"walk, steps equal to the price", T::FINDER, {}, 3, On<ActionGo>(Price(3)), A::Allowed},
        {"walk, one step short", T::FINDER, {}, 2, On<ActionGo>(Price(3)), A::NoPower},
        {"walk into fog, one short", T::FINDER, {}, 1, On<ActionGoToFog>(Price(2, Fog())), A::NoPower},
        // The weapon: kind lists it, no weapon carried.
        {"attack without a weapon", T::WARRIOR, {}, 5, On<ActionAttack>(WithFoe(E::Ant)), A::NoInstrument},
        {"attack without a weapon, too few steps", T::WARRIOR, {}, 1, On<ActionAttack>(Price(2, WithFoe(E::Ant))),
         A::NoPower},
        {"attack with a cudgel", T::WARRIOR, {F::Cudgel}, 5, On<ActionAttack>(WithFoe(E::Ant)), A::Allowed},
        {"attack by a kind without it", T::FINDER, {F::Cudgel}, 5, On<ActionAttack>(WithFoe(E::Ant)), A::Hide},
        {"attack a den without a weapon", T::WARRIOR, {}, 5,
         On<ActionAttack>([](ActionsGame& g, ITroll&, Sector& s) { g.MakeDen(s); }), A::NoInstrument},
        {"attack on the witch without a weapon", T::WARRIOR, {}, 5, On<ActionAttack>(WithFoe(E::Winterella)),
         A::Hide},
        {"attack a pet", T::WARRIOR, {F::Cudgel}, 5,
         On<ActionAttack>([](ActionsGame& g, ITroll&, Sector& s) { g.Foe(s, E::Ant)->properties.isSlave = true; }),
         A::Hide},
        {"attack from a web", T::WARRIOR, {F::Cudgel}, 5,
         On<ActionAttack>([](ActionsGame& g, ITroll& t, Sector& s) {
             g.Foe(s, E::Ant);
             // The one difference from the cudgel row that expects Allowed: kind, find, steps and
             // enemy are the same. A web on the attacker shows as NoInstrument although the cudgel
             // is in the bag.
             t.parameters.isWeb = true;
         }),
         A::NoInstrument},
        {"attack while frozen, too few steps", T::WARRIOR, {F::Cudgel}, 0,
         On<ActionAttack>([](ActionsGame& g, ITroll& t, Sector& s) {
             g.Foe(s, E::Ant);
             // The Vorlin is both frozen and out of steps, and the lack of steps is the answer
             // that must show.
             t.parameters.isFrozen = true;
         }),
         A::NoPower},
        {"attack into fog", T::WARRIOR, {F::Cudgel}, 5,
         On<ActionAttack>([](ActionsGame& g, ITroll& t, Sector& s) {
             g.Foe(s, E::Ant);
             // The first parentheses build the fog preparation and the second run it at once. The
             // same enemy and cudgel without fog expect Allowed.
             Fog()(g, t, s);
         }),
         A::Hide},
        // The storm hides the blows and the fish; only the sun wand reaches into it.
        {"storm hides the attack", T::WARRIOR, {F::Cudgel}, 5, On<ActionAttack>(Storm(WithFoe(E::Ant))), A::Hide},
        {"storm hides the bow", T::SCOUT, {F::Bow}, 5, On<ActionBow>(Storm(WithFoe(E::Ant))), A::Hide},
        {"storm hides the bomb", T::FINDER, {F::QuartzBomb}, 5, On<ActionBomb>(Storm(WithFoe(E::Ant))), A::Hide},
        {"storm hides the fish", T::WARRIOR, {F::Fish}, 5, On<ActionTame>(Storm(WithFoe(E::Ant))), A::Hide},
        {"wand into a storm without the sun wand", T::PRINCESS, {F::MagicWand}, 5,
         On<ActionFireball>(Storm(WithFoe(E::Ant))), A::NoInstrument},
        {"sun wand into a storm", T::PRINCESS, {F::SunMagigWand}, 5, On<ActionFireball>(Storm(WithFoe(E::Ant))),
         A::Allowed},
        {"wand on an enemy", T::PRINCESS, {F::MagicWand}, 5, On<ActionFireball>(WithFoe(E::Bee)), A::Allowed},
        {"bow with nothing on a den", T::SCOUT, {}, 5,
         On<ActionBow>([](ActionsGame& g, ITroll&, Sector& s) { g.MakeDen(s); }), A::Hide},
        {"bow with nothing on an enemy", T::SCOUT, {}, 5, On<ActionBow>(WithFoe(E::Ant)), A::NoInstrument},
        // Who can be tamed at all.
        {"fish for a stump", T::WARRIOR, {}, 5, On<ActionTame>(WithFoe(E::Stump)), A::Hide},
        {"fish for the scorpion king", T::WARRIOR, {}, 5, On<ActionTame>(WithFoe(E::ScorpionKing)), A::Hide},
        {"fish for the evil wizard", T::WARRIOR, {F::Fish}, 5, On<ActionTame>(WithFoe(E::WizardEvil)), A::Hide},
        {"fish for the trader", T::WARRIOR, {F::Fish}, 5, On<ActionTame>(WithFoe(E::Trader)), A::Hide},
        {"fish for a snow spider", T::WARRIOR, {}, 5, On<ActionTame>(WithFoe(E::SnowSpider)), A::Hide},
        {"fish for a running snow spider", T::WARRIOR, {}, 5, On<ActionTame>(WithFoe(E::SnowSpiderRunner)),
         A::Hide},
        {"no fish for a little snow spider", T::WARRIOR, {}, 5, On<ActionTame>(WithFoe(E::SnowSpiderLittle)),
         A::NoInstrument},
        {"fish for a little snow spider", T::WARRIOR, {F::Fish}, 5, On<ActionTame>(WithFoe(E::SnowSpiderLittle)),
         A::Allowed},
        // Webs and the web runner's coat.
        {"Scout with the spider coat onto a web", T::SCOUT, {F::WinterSpiderCoat}, 5, On<ActionGo>(Web()), A::Hide},
        {"Warrior with the spider coat onto a web", T::WARRIOR, {F::WinterSpiderCoat}, 5, On<ActionGo>(Web()),
         A::Allowed},
        {"Warrior without the coat onto a web", T::WARRIOR, {}, 5, On<ActionGo>(Web()), A::Hide},
        {"walk onto a dying enemy", T::WARRIOR, {}, 5, On<ActionGo>(WithFoe(E::Ant, 0)), A::Hide},
        {"walk onto a living enemy", T::WARRIOR, {}, 5, On<ActionGo>(WithFoe(E::Ant)), A::Hide},
        // Fog: walking in, or researching with a ranger's coat.
        {"walk into fog", T::FINDER, {}, 5, On<ActionGoToFog>(Fog()), A::Allowed},
        {"walk into fog with a ranger's coat", T::FINDER, {F::RangerCoat}, 5, On<ActionGoToFog>(Fog()), A::Hide},
        {"research with a ranger's coat", T::FINDER, {F::RangerCoat}, 5, On<ActionResearch>(Fog()), A::Allowed},
        {"research without the coat", T::FINDER, {}, 5, On<ActionResearch>(Fog()), A::Hide},
        {"research a known sector", T::SCOUT, {}, 5, On<ActionResearch>(nullptr), A::Hide},
        // Torch limits: 15 torches, 4 crystal torches on the map.
        {"torch at 15 torches and 4 crystal torches", T::SCOUT, {F::Torch}, 5, On<ActionTorch>(Torches(15, 4)),
         A::NoInstrument},
        {"torch at 15 torches, crystal torches left", T::SCOUT, {F::Torch}, 5, On<ActionTorch>(Torches(15, 3)),
         A::Allowed},
        {"torch at 14 torches", T::SCOUT, {F::Torch}, 5, On<ActionTorch>(Torches(14, 4)), A::Allowed},
        {"torch on a neighbour", T::SCOUT, {F::Torch}, 5, On<ActionTorch>(nullptr), A::Hide},
        {"untorch on a torch", T::SCOUT, {}, 5,
         On<ActionUnTorch>(OnOwn([](ActionsGame&, ITroll&, Sector& s) { s.walkPlace->isTorch = true; })), A::Allowed},
        // Picking up: the kind follows the find.
        {"wood without an axe", T::FINDER, {}, 5,
         On<ActionTake>(OnOwn([](ActionsGame&, ITroll&, Sector& s) { s.resource.findKind = F::Wood; })),
         A::NoInstrument},
        {"wood without an axe and no steps", T::FINDER, {}, 0,
         On<ActionTake>(OnOwn([](ActionsGame&, ITroll&, Sector& s) { s.resource.findKind = F::Wood; })),
         A::NoInstrument},
        {"wood with an axe", T::FINDER, {F::StoneAxe}, 5,
         On<ActionTake>(OnOwn([](ActionsGame&, ITroll&, Sector& s) { s.resource.findKind = F::Wood; })), A::Allowed},
        {"wood by a kind that never hacks", T::WARRIOR, {}, 5,
         On<ActionTake>(OnOwn([](ActionsGame&, ITroll&, Sector& s) { s.resource.findKind = F::Wood; })), A::Hide},
        {"water by hand, no steps", T::WARRIOR, {}, 0,
         On<ActionTake>(OnOwn([](ActionsGame&, ITroll&, Sector& s) { s.resource.findKind = F::Water; })), A::NoPower},
        {"the map-event marker", T::FINDER, {}, 5,
         On<ActionTake>(OnOwn([](ActionsGame&, ITroll&, Sector& s) { s.resource.findKind = F::Question; })), A::Hide},
        {"nothing lies there", T::FINDER, {}, 5, On<ActionTake>(OnOwn()), A::Hide},
        // Healing on the own sector only, below full health.
        {"heal at full health", T::WARRIOR, {F::StoneOfHealing}, 5, On<ActionHill>(OnOwn()), A::Hide},
        {"heal one below full", T::WARRIOR, {F::StoneOfHealing}, 5,
         On<ActionHill>(OnOwn([](ActionsGame&, ITroll& t, Sector&) { --t.parameters.health; })), A::Allowed},
        {"heal on a neighbour", T::WARRIOR, {F::StoneOfHealing}, 5,
         On<ActionHill>([](ActionsGame&, ITroll& t, Sector&) { --t.parameters.health; }), A::Hide},
        // Talking and handing over: every Vorlin, at least one step.
        {"talk to the trader", T::PRINCESS, {}, 1, On<ActionTalk>(WithFoe(E::Trader)), A::Allowed},
        {"talk to the trader without steps", T::PRINCESS, {}, 0, On<ActionTalk>(WithFoe(E::Trader)), A::Hide},
        {"talk to a follower", T::PRINCESS, {}, 3,
         On<ActionTalk>([](ActionsGame& g, ITroll&, Sector& s) { g.Foe(s, E::PeasantMale)->properties.isSlave = true; }),
         A::Hide},
        {"hand over to a neighbour", T::FINDER, {F::Grass}, 1,
         On<ActionExchange>([](ActionsGame& g, ITroll&, Sector& s) { g.Place(T::SCOUT, s, 3); }), A::Allowed},
        {"hand over to a webbed neighbour", T::FINDER, {F::Grass}, 1,
         On<ActionExchange>([](ActionsGame& g, ITroll&, Sector& s) {
             // Place returns the Vorlin it set down, so the web goes on the receiver and not on
             // the giver. The row before this one, without the web, expects Allowed.
             g.Place(T::SCOUT, s, 3).parameters.isWeb = true;
         }),
         A::Hide},
    };
    for (const Case& c : cases) {
        // Names the row in a failure message, as the check is the same line for the whole table.
        SCOPED_TRACE(c.what);
        // Rows write fog, webs, storms, prices and torches straight into the map's sectors, so
        // this must come before each row's Vorlin is placed, or one row would colour the next.
        ClearStage();
        ITroll& t = Place(c.kind, Home(), c.steps, c.finds);
        // The Vorlin starts at Home and stands on the target only if the preparation moves it
        // there. EXPECT lets the remaining rows run after a mismatch.
        EXPECT_EQ(c.show(*this, t, Near(1)), c.expected);
    }
}

// The four states share three pictures, on, off and block, and the picture names come from the
// action's row in the table.
TEST_F(ActionStatesTest, PicturesFollowTheStateAndTheRowsWithoutAButtonShowNone) {
    const ActionDictionary& table = *MapManager::Instance->actionDictionary;
    // With no state given, the picture is the one for Allowed.
    EXPECT_EQ(table.GetImage(ActionTypes::Attack), "Attack");
    EXPECT_EQ(table.GetImage(ActionTypes::Attack, A::Allowed), "Attack");
    EXPECT_EQ(table.GetImage(ActionTypes::Attack, A::Hide), "AttackOff");
    // Shares the off picture with Hide, so the picture alone does not tell a missing instrument
    // from a hidden action.
    EXPECT_EQ(table.GetImage(ActionTypes::Attack, A::NoInstrument), "AttackOff");
    EXPECT_EQ(table.GetImage(ActionTypes::Attack, A::NoPower), "AttackBlock");
    // Walking into fog borrows the picture of plain walking, so a picture's name need not match
    // its action's.
    EXPECT_EQ(table.GetImage(ActionTypes::GoToFog, A::NoPower), "GoBlock");
    EXPECT_EQ(table.GetImage(ActionTypes::ResearchQuest, A::Allowed), "Research");
    // Five types by four states make 20 checks. These types keep one answer in each state, where
    // Attack would switch to its off or block picture.
    for (ActionTypes a : {ActionTypes::HeavyArmor, ActionTypes::PrincessArmor, ActionTypes::FinderArmor,
                          ActionTypes::ScoutActions, ActionTypes::None})
        for (A s : {A::Allowed, A::NoPower, A::Hide, A::NoInstrument}) EXPECT_EQ(table.GetImage(a, s), "None");
    // Every picture a row names is one of the 64 slots.
    const auto& slots = ActionAssets::SlotNames();
    // Goes through the whole table, so a new row that names a picture outside the slots fails here
    // with that name printed.
    for (const auto& [type, row] : ActionDictionary::Table())
        for (const std::string& p : {row.spriteOn, row.spriteOff, row.spriteBlock})
            EXPECT_NE(std::find(slots.begin(), slots.end(), p), slots.end()) << p;
}

}  // namespace unitstest
