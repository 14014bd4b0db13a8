// What a press does besides running the action: the boxes that say what is missing, presses that
// come too late, the choices that follow a press (torch, surface, hand-over), the wizard's wish,
// the quest sector, the shown-again pause, taming a second pet, the research rolls and the bow's
// second ring.

#include "ActionsGame.h"
#include "engine/log.h"
#include "engine/random.h"
#include "items/FindsDictionary.h"
#include "map/QuestManager.h"
#include "map/WeatherManager.h"
#include "map/kinds/WeatherTypes.h"
#include "units/actions/ActionAttack.h"
#include "units/actions/ActionBow.h"
#include "units/actions/ActionExchange.h"
#include "units/actions/ActionFireball.h"
#include "units/actions/ActionGo.h"
#include "units/actions/ActionResearch.h"
#include "units/actions/ActionResearchQuest.h"
#include "units/actions/ActionTest.h"
#include "units/actions/ActionTalk.h"
#include "units/actions/ActionTame.h"
#include "units/actions/ActionTorch.h"
#include "units/actions/ActionTransform.h"

namespace unitstest {
namespace {

using F = FindKinds;
using T = TrollTypes;
using E = EnemyKinds;
using R = LevelTargetActions;

// Fixture for single presses. It adds two readers for the message box checks: the text the box
// shows now, and the name a find has in the dictionary, so that expected messages can be built
// rather than typed out.
class ActionPressTest : public ActionsGame {
protected:
    std::string BoxText() { return Box().description->text(); }
    std::string NameOf(F kind) { return FindsManager::Instance->dictionary->GetSFind(kind)->fName(); }
};

// Integer draws from a script, then from a fixed generator; counts the draws. (A vector read in
// order rather than a deque: GCC 12 at -O3 warns falsely inside std::deque's assign.)
struct ScriptedSource : eng::RandomSource {
    std::vector<int> ints;
    int asked = 0;
    eng::MersenneSource rest{7};
    int NextInt(int min, int max) override {
        // Counted before the script is read, so the first draw has asked at 1 and takes ints[0].
        // With three scripted values, draws 1 to 3 come from the script and the fourth from rest.
        ++asked;
        if (static_cast<size_t>(asked) > ints.size()) return rest.NextInt(min, max);
        // The scripted value is returned without regard to min and max, so a test must script
        // values that fit the roll it expects.
        return ints[static_cast<size_t>(asked - 1)];
    }
    // Fractional draws are neither scripted nor counted; asked speaks of integer rolls alone.
    float NextUnit() override { return rest.NextUnit(); }
};

TEST_F(ActionPressTest, ARefusedPressClicksAndNamesWhatIsMissing) {
    ITroll& w = Place(T::WARRIOR, Home(), 1);
    // A price of 2 against the Warrior's single step makes tiredness the reason for refusal. He
    // has no weapon either, so this also shows that tiredness is named first.
    Near(1).walkPlace->walkPrice = 2;
    Foe(Near(1), E::Ant);
    Press<ActionAttack>(Near(1), w);
    EXPECT_TRUE(BoxShows(LocalStrings::MESSAGE_Tired_h));
    EXPECT_EQ(BoxText(), LSM::S(LocalStrings::MESSAGE_Tired_d));
    EXPECT_FALSE(BoxIsGood());
    EXPECT_EQ(Heard("ButtonClick"), 1);

    // With enough steps the next reason surfaces: the empty bag. The message is the general text
    // followed by the name of the missing find, here the cudgel.
    w.parameters.power = 5;
    Press<ActionAttack>(Near(1), w);
    EXPECT_TRUE(BoxShows(LocalStrings::MESSAGE_NoInstrument_h));
    EXPECT_EQ(BoxText(), LSM::S(LocalStrings::MESSAGE_NoInstrument_d) + NameOf(F::Cudgel));
    EXPECT_EQ(Heard("ButtonClick"), 2);
    EXPECT_EQ(w.parameters.power, 5);
    // heard collects what the level was told, unlike Heard, which counts sounds. A refused press
    // must click but report no action to the level.
    EXPECT_TRUE(heard.empty());

    ClearStage();
    // She does carry a wand, but a storm calls for the other kind, so the box must name that one
    // and the storm's live must stay at 3.
    ITroll& p = Place(T::PRINCESS, Home(), 5, {F::MagicWand});
    Foe(Near(1), E::Ant);
    Near(1).storm.CreateStorm();
    Press<ActionFireball>(Near(1), p);
    EXPECT_EQ(BoxText(), LSM::S(LocalStrings::MESSAGE_NoInstrument_d) + NameOf(F::SunMagigWand));
    EXPECT_EQ(Near(1).storm.live, 3);

    ClearStage();
    ITroll& s = Place(T::SCOUT, Home(), 5, {F::Torch});
    // Fills both torch limits: the first 15 sectors get plain torches and the next 4 get crystal
    // ones. Home is skipped so that it stays free and only the limits can refuse the press.
    int torches = 0, crystals = 0;
    for (Sector* x : Map().GetAllSectors()) {
        if (x == &Home()) continue;
        if (torches < 15) x->walkPlace->isTorch = true, ++torches;
        else if (crystals < 4) x->walkPlace->isTorchCrystal = true, ++crystals;
    }
    Press<ActionTorch>(Home(), s);
    EXPECT_TRUE(BoxShows(LocalStrings::MESSAGE_TooMuchTorches_h));
    EXPECT_EQ(Count(s, F::Torch), 1);
}

TEST_F(ActionPressTest, APressWhoseVorlinSectorOrStateIsGoneDoesNothingButLog) {
    ITroll& f = Place(T::FINDER, Home(), 5);
    SectorActions& panel = Panel(Near(1));
    ActionGo& go = *panel.Get<ActionGo>();

    eng::Log::Clear();
    // A null Vorlin is a tolerated input: the press logs it and returns.
    ActionButtonCalls::Press(go, nullptr);
    EXPECT_TRUE(eng::Log::Contains("without its Vorlin or its sector"));

    // Shown as allowed, then an enemy steps in before the tap.
    ActionButtonCalls::Refresh(go, &f);
    // Guards the setup: unless the button was allowed before the enemy came, the refusal below
    // would not prove that a press tests its conditions again.
    ASSERT_EQ(go.state, ActionStates::Allowed);
    Foe(Near(1), E::Ant);
    eng::Log::Clear();
    ActionButtonCalls::Press(go, &f);
    EXPECT_TRUE(eng::Log::Contains("no longer applies"));
    EXPECT_EQ(f.walker->GetSector(), &Home());
    EXPECT_EQ(f.parameters.power, 5);
    EXPECT_TRUE(heard.empty());

    // The map is rebuilt under the panel: its sector is gone.
    MapManager::Instance->sectorsStructure->Initialize();
    engine->Step();
    eng::Log::Clear();
    ActionButtonCalls::Press(go, &f);
    EXPECT_TRUE(eng::Log::Contains("without its Vorlin or its sector"));
    EXPECT_TRUE(heard.empty());
}

TEST_F(ActionPressTest, TheTorchChoiceRetestsLimitsAndFindsAndCostsOneStep) {
    ITroll& s = Place(T::SCOUT, Home(), 5, {F::Torch, F::TorchCrystal});
    // Carrying both kinds of torch is what makes the press open a choice instead of placing one at
    // once.
    auto& torch = Press<ActionTorch>(Home(), s);
    ASSERT_TRUE(torch.IsChoiceOpen());
    EXPECT_EQ(s.parameters.power, 5) << "nothing is spent before the choice";
    EXPECT_FALSE(Home().walkPlace->isTorch || Home().walkPlace->isTorchCrystal);

    // The crystal torches reach their limit while the choice is open.
    int crystals = 0;
    for (Sector* x : Map().GetAllSectors())
        if (x != &Home() && crystals < 4) x->walkPlace->isTorchCrystal = true, ++crystals;
    // The argument picks the kind: true is the crystal torch, false the plain one. The crystal
    // limit is tested again at this moment, so the find and the step are both kept.
    torch.ChooseTorch(true);
    EXPECT_TRUE(BoxShows(LocalStrings::MESSAGE_TooMuchTorches_h));
    EXPECT_FALSE(Home().walkPlace->isTorchCrystal);
    EXPECT_EQ(Count(s, F::TorchCrystal), 1);
    EXPECT_EQ(s.parameters.power, 5);

    // A choice is answered once.
    Press<ActionTorch>(Home(), s);
    ActionTorch& again = *Panel(Home()).Get<ActionTorch>();
    // Pressed a second time while the first choice is still open. One answer must still place one
    // torch and take one step, from 5 to 4.
    ActionButtonCalls::Press(again, &s);
    again.ChooseTorch(false);
    EXPECT_TRUE(Home().walkPlace->isTorch);
    EXPECT_EQ(Count(s, F::Torch), 0);
    EXPECT_EQ(Count(s, F::TorchCrystal), 1);
    EXPECT_EQ(s.parameters.power, 4);
    eng::Log::Clear();
    // The earlier answer closed the choice, so this one is only logged; power staying at 4 shows
    // that nothing is paid twice.
    again.ChooseTorch(false);
    EXPECT_TRUE(eng::Log::Contains("no torch choice open"));
    EXPECT_EQ(s.parameters.power, 4);

    // The Vorlin walks off before choosing.
    ClearStage();
    ITroll& s2 = Place(T::SCOUT, Home(), 5, {F::Torch, F::TorchCrystal});
    ActionTorch& t2 = Press<ActionTorch>(Home(), s2);
    // Moved directly, without an action, so the open choice is not told. ChooseTorch must itself
    // find that he no longer stands on the sector, and leave the torch in his bag.
    s2.walker->SetSector(&Near(0));
    t2.ChooseTorch(false);
    EXPECT_FALSE(Home().walkPlace->isTorch);
    EXPECT_EQ(Count(s2, F::Torch), 1);
}

TEST_F(ActionPressTest, HandingOverCostsAStepAFindAndNeverFillsAFullBag) {
    ITroll& f = Place(T::FINDER, Home(), 2, {F::Grass, F::Stone, F::Wood});
    ITroll& s = Place(T::SCOUT, Near(1), 3);
    ActionExchange& ex = Press<ActionExchange>(Near(1), f);
    ASSERT_TRUE(ex.IsExchangeOpen());
    EXPECT_EQ(f.parameters.power, 2) << "opening the exchange is free";
    // The argument is a position in the giver's bag: 1 is the Stone in Grass, Stone, Wood. The
    // step is paid here, taking power from 2 to 1.
    EXPECT_TRUE(ex.HandOver(1));
    EXPECT_EQ(f.parameters.power, 1);
    EXPECT_EQ(Count(s, F::Stone), 1);
    EXPECT_EQ(Count(f, F::Stone), 0);
    EXPECT_TRUE(BoxShows(LocalStrings::MESSAGE_FindExchanged_h));
    EXPECT_TRUE(BoxIsGood());
    // Grass still lies at position 0, so it is the closed exchange that refuses, not an empty
    // place.
    EXPECT_FALSE(ex.HandOver(0)) << "the bag closed after the hand-over";

    // The other bag fills up while the exchange is open: the find stays with the giver.
    ActionExchange& ex2 = Press<ActionExchange>(Near(1), f);
    ASSERT_TRUE(ex2.IsExchangeOpen());
    // The Scout already holds the Stone handed over above, so five more finds bring him to six and
    // fill the bag.
    for (int i = 0; i < 5; ++i) Give(s, F::Grass);
    ASSERT_TRUE(s.inventory.IsFull());
    EXPECT_FALSE(ex2.HandOver(0));
    EXPECT_EQ(Count(f, F::Grass), 1);
    // The failed hand-over must not charge the giver: his last step is still there.
    EXPECT_EQ(f.parameters.power, 1);
    // And no exchange opens towards a full bag.
    EXPECT_FALSE(Press<ActionExchange>(Near(1), f).IsExchangeOpen());
}

TEST_F(ActionPressTest, TheWizardTakesHisWishAndBettersTheWeatherThanksAloudOnlyLate) {
    ActionWorld::hooks.isLevelWithWeather = [] { return true; };
    // Levels on both sides of the boundary: at 20 the wish is granted without a box, at 27, which
    // is above 26, the thanks are shown.
    for (int num : {20, 27}) {
        SCOPED_TRACE(num);
        ClearStage();
        LevelManager::Instance->SetupLevel(num);
        auto w = std::make_shared<lWeather>();
        // The Acorn is the find the wizard wishes for, and the storm is the weather his thanks
        // should improve.
        w->Setup(F::Acorn, WeatherTypes::Storm, 3);
        WeatherManager::Instance->Setup(w);
        ITroll& p = Place(T::PRINCESS, Home(), 2, {F::Acorn});
        Foe(Near(1), E::WizardEvil);
        Press<ActionTalk>(Near(1), p);
        EXPECT_EQ(Count(p, F::Acorn), 0);
        // The order matters: the granted wish is reported before the talk. The exact list also
        // relies on ClearStage emptying heard between the two levels.
        EXPECT_EQ(heard, (std::vector<R>{R::SatisfyWizard, R::TalkWitWizard}));
        lWeather now;
        // The current weather is read back through the save structure, where it is kept as an int,
        // hence the cast in the check.
        WeatherManager::Instance->FillSaveStructure(now);
        EXPECT_EQ(now.weather, static_cast<int>(WeatherTypes::Clouds));
        EXPECT_EQ(BoxShows(LocalStrings::MESSAGE_WizardWishTakeFind_h), num > 26);
        EXPECT_EQ(p.parameters.power, 2);
    }
    ClearStage();
    // An empty bag this time. The talk still counts for the level, but without SatisfyWizard
    // before it.
    ITroll& p = Place(T::PRINCESS, Home(), 2);
    Foe(Near(1), E::WizardEvil);
    Press<ActionTalk>(Near(1), p);
    EXPECT_TRUE(BoxShows(LocalStrings::MESSAGE_WizardWishNoFind_h));
    EXPECT_FALSE(BoxIsGood());
    EXPECT_EQ(heard, (std::vector<R>{R::TalkWitWizard}));
}

TEST_F(ActionPressTest, TheSurfaceChoiceCostsFiveOnceChosenAndALevelMayForbidIt) {
    ITroll& p = Place(T::PRINCESS, Home(), 6, {F::Scroll});
    Home().surface.surfaceType = SurfaceTypes::Snow;
    ActionTransform& tf = Press<ActionTransform>(Home(), p);
    ASSERT_TRUE(tf.IsChoiceOpen());
    // Opening the choice takes no steps; the five are paid by ChooseSurface, which leaves 1 of the
    // 6.
    EXPECT_EQ(p.parameters.power, 6);
    EXPECT_EQ(Heard("BookNextPage"), 1);
    // A refused surface returns false and starts no change, and the untouched power lets the
    // second press below succeed with the same six steps.
    EXPECT_FALSE(tf.ChooseSurface(SurfaceTypes::Village)) << "only living land";
    EXPECT_FALSE(Home().changeSurfaceProcessor.isChanging);

    ActionTransform& tf2 = Press<ActionTransform>(Home(), p);
    EXPECT_TRUE(tf2.ChooseSurface(SurfaceTypes::Forest));
    EXPECT_TRUE(Home().changeSurfaceProcessor.isChanging);
    EXPECT_EQ(Home().changeSurfaceProcessor.newSurface, SurfaceTypes::Forest);
    EXPECT_EQ(p.parameters.power, 1);
    // The scroll is a tool, not a price: it stays in the bag after the change.
    EXPECT_EQ(Count(p, F::Scroll), 1);

    ClearStage();
    // The level's veto is asked on the press itself, so the limit box appears and no choice opens,
    // although the Princess has the scroll and the steps.
    ActionWorld::hooks.isAvChangingSector = [] { return false; };
    ITroll& p2 = Place(T::PRINCESS, Home(), 6, {F::Scroll});
    Home().surface.surfaceType = SurfaceTypes::SnowAfterCataclysm;
    ActionTransform& tf3 = Press<ActionTransform>(Home(), p2);
    EXPECT_FALSE(tf3.IsChoiceOpen());
    EXPECT_TRUE(BoxShows(LocalStrings::MESSAGE_TerramorphPrincessLimit_h));
}

TEST_F(ActionPressTest, TheQuestSectorCostsFiveAndAFullBagKeepsItShut) {
    int opened = 0;
    ActionWorld::hooks.openQuestDialog = [&](Sector&) { ++opened; };
    auto quest = std::make_shared<lQuests>();
    quest->Setup(SurfaceTypes::QuestCave, {MapEventTypes::Treasure});
    QuestManager::Instance->mapQuests.Setup(quest);
    Home().surface.surfaceType = SurfaceTypes::QuestCave;
    // Five steps pay the price exactly. Three are accepted too, and power stops at 0 instead of
    // falling to -2.
    for (int steps : {5, 3}) {
        SCOPED_TRACE(steps);
        ITroll& f = Place(T::FINDER, Home(), steps);
        Press<ActionResearchQuest>(Home(), f);
        EXPECT_EQ(f.parameters.power, 0);
    }
    EXPECT_EQ(opened, 2);

    ITroll& w = Place(T::WARRIOR, Home(), 5);
    // Six finds fill the bag. The press is then refused before paying, so the steps stay at 5 and
    // the dialog count at 2.
    for (int i = 0; i < 6; ++i) Give(w, F::Grass);
    Press<ActionResearchQuest>(Home(), w);
    EXPECT_TRUE(BoxShows(LocalStrings::MESSAGE_QuestFullBag_h));
    EXPECT_EQ(w.parameters.power, 5);
    EXPECT_EQ(opened, 2);
}

TEST_F(ActionPressTest, AllowedTargetsAreMarkedAndTheMapFollowsTheVorlin) {
    std::vector<std::pair<Sector*, SelectionMarks>> marks;
    std::vector<Sector*> centred;
    ActionWorld::hooks.showSelection = [&](Sector& s, SelectionMarks m) { marks.emplace_back(&s, m); };
    ActionWorld::hooks.centerMap = [&](Sector& s) { centred.push_back(&s); };
    ITroll& w = Place(T::WARRIOR, Home(), 1, {F::Cudgel});
    // Working out a button's state is what places the mark, with no press needed: an allowed walk
    // gives Go and an allowed attack gives Enemy.
    StateOf<ActionGo>(Near(0), w);
    Foe(Near(1), E::Ant);
    StateOf<ActionAttack>(Near(1), w);
    Near(2).walkPlace->walkPrice = 2;
    StateOf<ActionGo>(Near(2), w);  // too few steps: no mark
    EXPECT_EQ(marks, (std::vector<std::pair<Sector*, SelectionMarks>>{{&Near(0), SelectionMarks::Go},
                                                                       {&Near(1), SelectionMarks::Enemy}}));
    ITroll& p = Place(T::PRINCESS, Home(), 9, {F::SunMagigWand});
    Near(3).storm.CreateStorm();
    // Drops the two marks checked above, so that the empty list below speaks of the storm alone.
    marks.clear();
    EXPECT_EQ(StateOf<ActionFireball>(Near(3), p), ActionStates::Allowed);
    EXPECT_TRUE(marks.empty()) << "a storm is not marked";

    Press<ActionGo>(Near(0), w);
    // The whole list is compared, so one walk must centre the map exactly once, on the sector
    // walked to.
    EXPECT_EQ(centred, std::vector<Sector*>{&Near(0)});
}

TEST_F(ActionPressTest, TheTestComponentAsksForTheFindersActions) {
    std::vector<ITroll*> asked;
    ActionWorld::hooks.showActionsIfSelected = [&](ITroll& t) { asked.push_back(&t); };
    engine->scene().CreateObject("SectorTest")->AddComponent<ActionTest>()->OnTap();
    EXPECT_EQ(asked, std::vector<ITroll*>{&Of(T::FINDER)});
}

TEST_F(ActionPressTest, ThePausedShowingStopsWhenTheButtonIsHidden) {
    int shown = 0;
    ActionWorld::hooks.showActionsIfSelected = [&](ITroll&) { ++shown; };
    ITroll& f = Place(T::FINDER, Home(), 5);
    ActionGo& go = Action<ActionGo>(Near(1));
    // The delayed call hands this Vorlin to the hook, so he has to be set before the pause starts.
    go.SetTroll(&f);
    go.ShowActionsForTrollWithPause();
    // Nothing may come after 0.3 seconds, and the call must have come by 0.5, which brackets the
    // pause without pinning its exact length.
    engine->RunFor(0.3);
    EXPECT_EQ(shown, 0);
    engine->RunFor(0.2);
    EXPECT_EQ(shown, 1);

    go.ShowActionsForTrollWithPause();
    engine->RunFor(0.2);
    // Hidden 0.2 seconds into the second pause. The long run afterwards gives a surviving timer
    // ample time to fire, and the count must still be 1.
    go.gameObject()->SetActive(false);
    engine->RunFor(1.0);
    EXPECT_EQ(shown, 1);
}

TEST_F(ActionPressTest, TamingAgainMakesTheOldPetsRunAndLeavesOnePet) {
    // Two fish for two tamings: each one uses up a fish, which the count of 0 at the end confirms.
    ITroll& w = Place(T::WARRIOR, Home(), 9, {F::Fish, F::Fish});
    Enemy* first = Foe(Near(0), E::Ant);
    Press<ActionTame>(Near(0), w);
    ASSERT_TRUE(first->properties.isSlave);
    EXPECT_FALSE(Box().IsActiveDialog()) << "no pet ran the first time";
    // A pet from elsewhere as well: every pet runs, not only the first.
    Foe(Near(2), E::Spider)->properties.isSlave = true;
    Enemy* second = Foe(Near(1), E::Bee);
    Press<ActionTame>(Near(1), w);
    EXPECT_TRUE(BoxShows(LocalStrings::MESSAGE_PetRan_h));
    EXPECT_FALSE(BoxIsGood());
    EXPECT_EQ(ActionWorld::GetSlavesCount(), 1);
    EXPECT_TRUE(second->properties.isSlave);
    // The pet count is right at once, but the map is checked only after the engine has taken a
    // step.
    engine->Step();
    EXPECT_EQ(Near(0).walkPlace->walker.get(), nullptr) << "the old pet is gone from the map";
    // The roster sends the old pets away itself: the level hears of no destroyed enemy.
    EXPECT_EQ(heard, (std::vector<R>{R::Tame, R::Tame}));
    EXPECT_EQ(Count(w, F::Fish), 0);
    EXPECT_EQ(Heard("BeeEat"), 1);
}

TEST_F(ActionPressTest, ResearchRollsOncePerFoggedSectorAroundTheTarget) {
    // One case: the finds carried, the value every roll gives, and whether the fog should lift. A
    // roll succeeds when it is at most the chance, so 60 and 61 straddle the coat's chance, 20 and
    // 21 the loupe's. With spyglass and loupe together a 60 still succeeds, so the loupe's 20 does
    // not hold the better glass back.
    struct Probe {
        std::vector<F> finds;
        int roll;
        bool revealed;
    };
    const std::vector<Probe> probes = {
        {{F::RangerCoat}, 60, true}, {{F::RangerCoat}, 61, false}, {{F::SpyGlass, F::Loupe}, 60, true},
        {{F::Loupe}, 20, true},      {{F::Loupe}, 21, false},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.roll);
        ClearStage();
        ITroll& s = Place(T::SCOUT, Home(), 5, p.finds);
        Sector& target = Near(0);
        target.walkPlace->Fog();
        const auto around = Map().GetNeighbours(target);
        std::vector<Sector*> fogged;
        bool keptOneKnown = false;
        for (Sector* n : around) {
            // The Scout's own sector is a neighbour of the target too; it is left as it is and
            // takes no part in the count.
            if (n == &Home()) continue;
            // A known sector costs no roll.
            if (!keptOneKnown) {
                keptOneKnown = true;
                continue;
            }
            n->walkPlace->Fog();
            fogged.push_back(n);
        }
        auto source = std::make_unique<ScriptedSource>();
        // The reference is taken before the pointer is moved away, because the test still needs
        // the draw counter after the game's generator has received the source.
        ScriptedSource& src = *source;
        // Exactly one value per fogged sector. With six neighbours, less Home and the one left
        // known, that is four draws, and a fifth would show up in asked.
        src.ints.assign(fogged.size(), p.roll);
        engine->gameRandom().SetSource(std::move(source));
        Press<ActionResearch>(target, s);
        EXPECT_EQ(src.asked, static_cast<int>(fogged.size()));
        for (Sector* n : fogged) EXPECT_EQ(!n->walkPlace->IsFog(), p.revealed);
    }
    // Without a glass, coat or loupe nothing around is rolled for.
    ClearStage();
    ITroll& s = Place(T::SCOUT, Home(), 5);
    Near(0).walkPlace->Fog();
    for (Sector* n : Map().GetNeighbours(Near(0))) n->walkPlace->Fog();
    // The script is left empty; a stray roll would fall through to the seeded generator but would
    // still be counted.
    auto source = std::make_unique<ScriptedSource>();
    ScriptedSource& src = *source;
    engine->gameRandom().SetSource(std::move(source));
    Press<ActionResearch>(Near(0), s);
    EXPECT_EQ(src.asked, 0);
}

TEST_F(ActionPressTest, AScoutWithALongGunShootsIntoTheSecondRing) {
    Sector& far = SecondRing();
    // One enemy serves both guns, so it has to outlast the first shot: the second round expects
    // the bow to be allowed again.
    Foe(far, E::Ant, 50);
    for (auto [gun, cost] : {std::pair{F::PaidKradichGun, 1}, std::pair{F::Crossbow, 2}}) {
        SCOPED_TRACE(static_cast<int>(gun));
        ITroll& s = Place(T::SCOUT, Home(), 5, {gun});
        std::map<Sector*, SectorActions*> panels;
        auto shown = SectorActions::ShowAround(s, [&](Sector& x) {
            // Keeps one panel per sector, so that a repeated request gets the same panel and the
            // checks below look at the one that was shown.
            auto& p = panels[&x];
            if (!p) p = &Panel(x);
            return p;
        });
        ASSERT_TRUE(panels.count(&far));
        EXPECT_EQ(panels[&far]->Get<ActionBow>()->state, ActionStates::Allowed);
        EXPECT_EQ(panels[&far]->Get<ActionGo>()->actionType, ActionTypes::Go);
        // A null troll means the walk button was never given the Scout, so it stays out of use in
        // the second ring.
        EXPECT_EQ(panels[&far]->Get<ActionGo>()->troll, nullptr) << "only the bow is shown out there";
        ActionButtonCalls::Press(*panels[&far]->Get<ActionBow>(), &s);
        EXPECT_EQ(s.parameters.power, 5 - cost);
        // Empties the bag so that the crossbow's round is not decided by the gun from the round
        // before.
        s.inventory.Clear();
    }
    // A plain bow reaches no further than the first ring.
    ITroll& s = Place(T::SCOUT, Home(), 5, {F::Bow});
    int panelsShown = 0;
    SectorActions::ShowAround(s, [&](Sector& x) {
        ++panelsShown;
        return &Panel(x);
    });
    // Seven panels are the Scout's own sector and the six around it; the enemy in the second ring
    // adds none.
    EXPECT_EQ(panelsShown, 7);
}

}  // namespace
}  // namespace unitstest
