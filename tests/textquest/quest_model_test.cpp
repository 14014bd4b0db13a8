// The quest's rules without a page: what each scene offers in each state, and what each choice
// does to the hero, the flags and the current scene.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "textquest/TQQuest1.h"
#include "textquest/TQDictionaries.h"
#include "textquest/TQQuest1Scenes.h"

namespace {

using A = TQActionKinds;
using F = TQFindKinds;
using S = TQSceneKinds;

// Drives a quest through plain calls and checks it against two tables and a few longer stories. A
// table case opens its scene with At, lets its setup change flags, hero or bag, and then either
// reads GetActions or sends one action to ProcessAction and compares the hero, the bag and the
// scene that became current. All that state hangs off the one TQQuest1 held here, so every test
// builds its own Quest and nothing carries over. The closing tests cover restart, re-entry, the
// hero's limits and the action table.
struct Quest {
    TQQuest1 q;
    Quest() {
        // Initialize has to come before StartQuest. The cases then count on the state this leaves:
        // health 1, attack 0 and an empty bag.
        q.Initialize();
        q.StartQuest();
    }
    // The cast is unchecked, so T must be the class that really stands behind this kind. It
    // returns a reference into the quest, which lets a setup flip the scene's flags in place.
    template <class T>
    T& Scene(S kind) {
        return *static_cast<T*>(q.GetScene(kind));
    }
    // Jumps straight to a scene without playing the road to it. Opening can have effects of its
    // own: the death scene adds one to its deathCount each time.
    void At(S kind) { q.OpenScreen(kind); }
    TQPlayerLogic& Hero() { return *q.player; }
    // The quest keeps only a pointer to the current scene, so its kind is found by searching the
    // scene map for the same object. If no entry matches, the answer is q1s0_intro.
    S Current() const {
        for (const auto& [kind, scene] : q.scenes)
            if (scene.get() == q.curScene) return kind;
        return S::q1s0_intro;
    }
};

// One row of the offers table. The setup may be nullptr, which means the scene is tested just as
// it opens; offered lists the expected actions from the first button to the last.
struct OfferCase {
    const char* name;
    S scene;
    std::function<void(Quest&)> setup;
    std::vector<A> offered;
};

class Offered : public ::testing::TestWithParam<OfferCase> {};

TEST_P(Offered, InButtonOrder) {
    const OfferCase& c = GetParam();
    Quest w;
    w.At(c.scene);
    // The setup runs after the scene is opened and before GetActions, so the list has to reflect
    // flags and finds that changed while the scene was already current. An empty std::function
    // would throw if called, hence the test.
    if (c.setup) c.setup(w);
    // Comparing whole vectors pins the order and the length, so an extra, missing or swapped
    // button fails.
    EXPECT_EQ(w.q.curScene->GetActions(), c.offered);
}

// Writes the field directly, past Hurt and Cure, so a case can start from an exact health.
void Health(Quest& w, int h) { w.Hero().props.health = h; }

// The last argument turns each row's name into the test's name. GoogleTest needs these to be
// unique and made of letters and digits, so keep spaces and punctuation out of new rows.
INSTANTIATE_TEST_SUITE_P(
    Scenes, Offered,
    ::testing::Values(
        OfferCase{"PrologueOnlyGoesOn", S::q1s0_intro, nullptr, {A::Interlude_Run}},
        // The hero starts with health 1: crying out kills until the potion is drunk.
        OfferCase{"TortureAtTheStart", S::q1s1_torture, nullptr, {A::Q1S1A1_LookAround, A::Q1S1A2_Cry_NoHealth, A::Q1S1A0_Wait}},
        OfferCase{"TortureWithPotionAndHealth2", S::q1s1_torture,
                  [](Quest& w) {
                      // isLooking takes the look-around button away, the potion puts drinking
                      // first, and health 2 turns the deadly Q1S1A2_Cry_NoHealth into Q1S1A2_Cry.
                      w.Scene<TQ_Q1S1_torture>(S::q1s1_torture).isLooking = true;
                      w.Hero().AddFind(F::HealthPotion);
                      Health(w, 2);
                  },
                  {A::Q1S1A6_DrinkPotion, A::Q1S1A2_Cry, A::Q1S1A0_Wait}},
        OfferCase{"TortureSlugsGoneWithPotion", S::q1s1_torture,
                  [](Quest& w) {
                      auto& s = w.Scene<TQ_Q1S1_torture>(S::q1s1_torture);
                      s.isLooking = true;
                      // With the slugs gone, crying and waiting give way to asking, following and
                      // giving the potion. Health is still 1 here, yet no NoHealth variant
                      // appears.
                      s.isSlugsHere = false;
                      w.Hero().AddFind(F::HealthPotion);
                  },
                  {A::Q1S1A6_DrinkPotion, A::Q1S1A3_Ask, A::Q1S1A5_FollowSlugs, A::Q1S1A4_GivePotion}},
        OfferCase{"GuardWithSword", S::q1s2_guard, [](Quest& w) { w.Hero().AddFind(F::Sword); },
                  {A::Q1S2A_AskGuard, A::Q1S2A_StealKey, A::Q1S2A_AttackSword}},
        OfferCase{"GuardWeakWithPotion", S::q1s2_guard, [](Quest& w) { w.Hero().AddFind(F::HealthPotion); },
                  {A::Q1S2A_DrinkPotion, A::Q1S2A_AskGuard, A::Q1S2A_StealKey, A::Q1S2A_AttackNoSwordNoHealth}},
        OfferCase{"GuardStrongBarePaws", S::q1s2_guard, [](Quest& w) { Health(w, 2); },
                  {A::Q1S2A_AskGuard, A::Q1S2A_StealKey, A::Q1S2A_AttackNoSword}},
        OfferCase{"PrisonFirstVisit", S::q1s3_prison_inside, nullptr,
                  {A::Q1S3A_LookAround, A::Q1S3A_Knoking, A::Q1S3A_AskAboutPlace}},
        OfferCase{"PrisonAfterBothQuestions", S::q1s3_prison_inside,
                  [](Quest& w) {
                      auto& s = w.Scene<TQ_Q1S3_prison_inside>(S::q1s3_prison_inside);
                      // All three flags are set in one chain. Looking around and both questions
                      // drop out, leaving the knock and the way to the leader.
                      s.isLooked = s.isAskedAboutPlace = s.isAskedAboutEscape = true;
                  },
                  {A::Q1S3A_Knoking, A::Q1S3A_AskGoToTheLeader}},
        OfferCase{"LeaderBeforeAsking", S::q1s4_prison_inside_leader, nullptr, {A::Q1S4A_AskWhoAreYou}},
        OfferCase{"LeaderWithStone", S::q1s4_prison_inside_leader,
                  [](Quest& w) {
                      // isAsked replaces the opening question with the corner and one attack. The
                      // stone decides which attack: with it Q1S4A_AttackWithStone, without it at
                      // health 1 Q1S4A_Attack_LowHealth, as the next row shows.
                      w.Scene<TQ_Q1S4_prison_inside_leader>(S::q1s4_prison_inside_leader).isAsked = true;
                      w.Hero().AddFind(F::Stone);
                  },
                  {A::Q1S4A_GoToCorner, A::Q1S4A_AttackWithStone}},
        OfferCase{"LeaderWeakNoStone", S::q1s4_prison_inside_leader,
                  [](Quest& w) { w.Scene<TQ_Q1S4_prison_inside_leader>(S::q1s4_prison_inside_leader).isAsked = true; },
                  {A::Q1S4A_GoToCorner, A::Q1S4A_Attack_LowHealth}},
        OfferCase{"YardAtFirst", S::q1s5_prison_outside, nullptr,
                  {A::Q1S5A_LookAround, A::Q1S5A_TalkWithVorlin, A::Q1S5A_AttackGuardPrisonClosed}},
        OfferCase{"YardWithAcorn", S::q1s5_prison_outside,
                  [](Quest& w) {
                      // isLooked swaps looking around for the tunnel, and the acorn swaps the talk
                      // for giving it away.
                      w.Scene<TQ_Q1S5_prison_outside>(S::q1s5_prison_outside).isLooked = true;
                      w.Hero().AddFind(F::Acorn);
                  },
                  {A::Q1S5A_GoToTonnel, A::Q1S5A_GiveAcorn, A::Q1S5A_AttackGuardPrisonClosed}},
        OfferCase{"YardPrisonerFed", S::q1s5_prison_outside,
                  [](Quest& w) {
                      auto& s = w.Scene<TQ_Q1S5_prison_outside>(S::q1s5_prison_outside);
                      // Once isVorlinFull is set, asking for a fight stands where the talk or the
                      // acorn stood. The attack stays the closed-prison one until isPrisonOpened
                      // is set.
                      s.isLooked = s.isVorlinFull = true;
                  },
                  {A::Q1S5A_GoToTonnel, A::Q1S5A_AskForFight, A::Q1S5A_AttackGuardPrisonClosed}},
        OfferCase{"YardRiot", S::q1s5_prison_outside,
                  [](Quest& w) {
                      auto& s = w.Scene<TQ_Q1S5_prison_outside>(S::q1s5_prison_outside);
                      // Opening the prison removes the request for a fight even though
                      // isVorlinFull still holds, and changes the attack to its open-prison
                      // variant.
                      s.isLooked = s.isVorlinFull = s.isPrisonOpened = true;
                  },
                  {A::Q1S5A_GoToTonnel, A::Q1S5A_AttackGuardPrisonOpen}},
        OfferCase{"TunnelWithVorlinsSwordAndStone", S::q1s6_tonnel,
                  [](Quest& w) {
                      // This mark lives in the quest's attributes, not in a scene or the bag, so
                      // the tunnel can see it whichever scene set it. It selects the WithVorlins
                      // variant of all three actions.
                      w.q.attributes.AddAttr("WithVorlins", true);
                      w.Hero().AddFind(F::Sword);
                      w.Hero().AddFind(F::Stone);
                  },
                  {A::Q1S6A_GoWebWithVorlins, A::Q1S6A_ThrowStoneToWebWithVorlins, A::Q1S6A_CutWebSwordWithVorlins}},
        // Through chapter IV with the stone: the vorlins follow, but there is no sword.
        OfferCase{"TunnelViaTheLeaderWithStone", S::q1s6_tonnel,
                  [](Quest& w) {
                      w.q.attributes.AddAttr("WithVorlins", true);
                      w.Hero().AddFind(F::Stone);
                  },
                  {A::Q1S6A_GoWebWithVorlins, A::Q1S6A_ThrowStoneToWebWithVorlinsWithoutSword}},
        OfferCase{"TunnelAloneEmptyHanded", S::q1s6_tonnel, nullptr, {A::Q1S6A_LookAround, A::Q1S6A_GoWebNoVorlins}},
        OfferCase{"TunnelAloneArmed", S::q1s6_tonnel,
                  [](Quest& w) {
                      // The stone goes in before the sword here and after it in the case with the
                      // vorlins, yet throwing precedes cutting in both: button order does not
                      // follow bag order.
                      w.Hero().AddFind(F::Stone);
                      w.Hero().AddFind(F::Sword);
                  },
                  {A::Q1S6A_GoWebNoVorlins, A::Q1S6A_ThrowStoneToWebNoVorlins, A::Q1S6A_CutWebSwordNoVorlins}},
        OfferCase{"BookwormFirst", S::q1s7_bookworm,
                  [](Quest& w) {
                      // The potion and the sword each add a button after the request for the
                      // crystal, the potion's first.
                      w.Hero().AddFind(F::HealthPotion);
                      w.Hero().AddFind(F::Sword);
                  },
                  {A::Q1S7A_AskForCrystal, A::Q1S7A_DrinkPotion, A::Q1S7A_TakeHostageWithSword}},
        OfferCase{"BookwormAsked", S::q1s7_bookworm,
                  [](Quest& w) { w.Scene<TQ_Q1S7_bookworm>(S::q1s7_bookworm).isAsk = true; },
                  {A::Q1S7A_AgreeToRiddles, A::Q1S7A_AttackOnAsk}},
        OfferCase{"BookwormRiddle", S::q1s7_bookworm,
                  [](Quest& w) { w.Scene<TQ_Q1S7_bookworm>(S::q1s7_bookworm).isRiddle = true; },
                  {A::Q1S7A_Answer_WisdomOfAncestors, A::Q1S7A_Answer_Fruits, A::Q1S7A_Answer_Attires}},
        OfferCase{"FinalOnlyTheCrystal", S::q1s8_final, nullptr, {A::Q1S8A_TakeCrystal}},
        // Opening the death scene counts a death: the first two offer only a new start.
        OfferCase{"FirstDeath", S::q1s_death, nullptr, {A::Q1SDeathA_Next}},
        OfferCase{"ThirdDeath", S::q1s_death,
                  [](Quest& w) {
                      // The test body has already opened this scene once, so two more openings
                      // make three deaths, the first count at which the skip is offered.
                      w.At(S::q1s_death);
                      w.At(S::q1s_death);
                  },
                  {A::Q1SDeathA_Next, A::Q1SDeathA_Skip}}),
    [](const auto& info) { return std::string(info.param.name); });

// One row of the effects table: the state before, a single action, and then the scene, health,
// attack and exact bag expected after it.
struct EffectCase {
    const char* name;
    S scene;
    std::function<void(Quest&)> setup;
    A action;
    S after;
    int health, attack;
    std::vector<F> bag;
};

class Effects : public ::testing::TestWithParam<EffectCase> {};

TEST_P(Effects, OnHeroBagAndScene) {
    const EffectCase& c = GetParam();
    Quest w;
    w.At(c.scene);
    if (c.setup) c.setup(w);
    // The action goes straight to the scene without asking whether it is offered. Several rows
    // rely on that, such as answering the riddle while isRiddle is unset or attacking the leader
    // before isAsked.
    w.q.curScene->ProcessAction(c.action);
    EXPECT_EQ(w.Current(), c.after);
    EXPECT_EQ(w.Hero().props.health, c.health);
    EXPECT_EQ(w.Hero().props.attack, c.attack);
    // The bag is compared in order, and an empty list means that nothing may be left in it.
    EXPECT_EQ(w.Hero().inv.finds, c.bag);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, Effects,
    ::testing::Values(
        EffectCase{"LookAroundFindsPotion", S::q1s1_torture, nullptr, A::Q1S1A1_LookAround, S::q1s1_torture, 1, 0, {F::HealthPotion}},
        EffectCase{"CryingAtHealth2EmptiesBagIntoPrison", S::q1s1_torture,
                   [](Quest& w) {
                       // Crying costs one health, 2 to 1, and the potion goes with the rest of the
                       // bag. The next row starts from 1, reaches 0 and so ends in the death scene
                       // instead of the prison.
                       w.Hero().props.health = 2;
                       w.Hero().AddFind(F::HealthPotion);
                   },
                   A::Q1S1A2_Cry, S::q1s3_prison_inside, 1, 0, {}},
        EffectCase{"CryingAtHealth1Kills", S::q1s1_torture, nullptr, A::Q1S1A2_Cry_NoHealth, S::q1s_death, 0, 0, {}},
        EffectCase{"PotionForTheSword", S::q1s1_torture, [](Quest& w) { w.Hero().AddFind(F::HealthPotion); },
                   A::Q1S1A4_GivePotion, S::q1s2_guard, 1, 2, {F::Sword}},
        EffectCase{"DrinkingCuresCappedAt3", S::q1s1_torture,
                   [](Quest& w) {
                       // Already at 3, the hero gains nothing from the cure, but the potion is
                       // still used up.
                       w.Hero().props.health = 3;
                       w.Hero().AddFind(F::HealthPotion);
                   },
                   A::Q1S1A6_DrinkPotion, S::q1s1_torture, 3, 0, {}},
        EffectCase{"AskingTheGuardCostsBagAndAttack", S::q1s2_guard,
                   [](Quest& w) {
                       // Attack is set by hand so that its fall from 1 to 0 can be seen beside the
                       // loss of the sword. Health stays at 1.
                       w.Hero().props.attack = 1;
                       w.Hero().AddFind(F::Sword);
                   },
                   A::Q1S2A_AskGuard, S::q1s3_prison_inside, 1, 0, {}},
        EffectCase{"StealingTheKey", S::q1s2_guard, nullptr, A::Q1S2A_StealKey, S::q1s5_prison_outside, 1, 0, {F::Key}},
        EffectCase{"KnockingAtHealth2", S::q1s3_prison_inside, [](Quest& w) { w.Hero().props.health = 2; }, A::Q1S3A_Knoking,
                   S::q1s3_prison_inside, 1, 0, {}},
        EffectCase{"KnockingAtHealth1Kills", S::q1s3_prison_inside, nullptr, A::Q1S3A_Knoking, S::q1s_death, 0, 0, {}},
        EffectCase{"StoneInThePrison", S::q1s3_prison_inside, nullptr, A::Q1S3A_LookAround, S::q1s3_prison_inside, 1, 1, {F::Stone}},
        EffectCase{"StoneAttackKeepsTheStone", S::q1s4_prison_inside_leader, [](Quest& w) { w.Hero().AddFind(F::Stone); },
                   A::Q1S4A_AttackWithStone, S::q1s6_tonnel, 1, 0, {F::Stone}},
        EffectCase{"ClosedPrisonAttackBackInside", S::q1s5_prison_outside,
                   [](Quest& w) {
                       // Health 2 survives the blow at 1 and the key is lost on the way back to
                       // prison. The next row makes the same attack from 1 and dies.
                       w.Hero().props.health = 2;
                       w.Hero().AddFind(F::Key);
                   },
                   A::Q1S5A_AttackGuardPrisonClosed, S::q1s3_prison_inside, 1, 0, {}},
        EffectCase{"ClosedPrisonAttackAtHealth1Kills", S::q1s5_prison_outside, nullptr, A::Q1S5A_AttackGuardPrisonClosed,
                   S::q1s_death, 0, 0, {}},
        EffectCase{"StoneThrownWithVorlins", S::q1s6_tonnel,
                   [](Quest& w) {
                       // Only the thrown stone may leave the bag, so the sword is there to prove
                       // that the rest is kept.
                       w.Hero().AddFind(F::Sword);
                       w.Hero().AddFind(F::Stone);
                   },
                   A::Q1S6A_ThrowStoneToWebWithVorlins, S::q1s7_bookworm, 1, 0, {F::Sword}},
        EffectCase{"WebKills", S::q1s6_tonnel, [](Quest& w) { w.Hero().props.health = 3; }, A::Q1S6A_GoWebNoVorlins, S::q1s_death,
                   0, 0, {}},
        // A wrong answer kills without touching health.
        EffectCase{"WrongAnswerKillsAtFullHealth", S::q1s7_bookworm, [](Quest& w) { w.Hero().props.health = 3; },
                   A::Q1S7A_Answer_Fruits, S::q1s_death, 3, 0, {}},
        EffectCase{"RightAnswer", S::q1s7_bookworm, nullptr, A::Q1S7A_Answer_WisdomOfAncestors, S::q1s8_final, 1, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Dirties the quest in several places, dies and starts again. deathCount must survive the restart,
// or the skip offered at the third death could never be reached.
TEST(QuestState, RestartKeepsTheDeathCountAndResetsEverythingElse) {
    Quest w;
    w.At(S::q1s1_torture);
    // Sets isLooking and puts a potion in the bag, giving the restart something to clear.
    w.q.curScene->ProcessAction(A::Q1S1A1_LookAround);
    w.q.attributes.AddAttr("WithVorlins", true);
    // Opening the scene is what counts the death, so deathCount is 1 before the action below
    // starts the quest over.
    w.At(S::q1s_death);
    w.q.curScene->ProcessAction(A::Q1SDeathA_Next);
    EXPECT_EQ(w.Current(), S::q1s0_intro);
    EXPECT_EQ(w.Scene<TQ_Q1S_Death>(S::q1s_death).deathCount, 1);
    EXPECT_TRUE(w.Scene<TQ_Q1S1_torture>(S::q1s1_torture).isSlugsHere);
    EXPECT_FALSE(w.Scene<TQ_Q1S1_torture>(S::q1s1_torture).isLooking);
    EXPECT_FALSE(w.q.attributes.IsAttr("WithVorlins"));
    EXPECT_EQ(w.Hero().props.health, 1);
    EXPECT_TRUE(w.Hero().inv.finds.empty());
}

// Leaves the prison for the leader and comes back through the corner. curScene is read afresh on
// every line because an action may have replaced it, as the third one here does.
TEST(QuestState, ChapterThreeKeepsItsQuestionsOnReentry) {
    Quest w;
    w.At(S::q1s3_prison_inside);
    w.q.curScene->ProcessAction(A::Q1S3A_AskAboutPlace);
    w.q.curScene->ProcessAction(A::Q1S3A_AskGoToTheLeader);
    w.q.curScene->ProcessAction(A::Q1S4A_AskWhoAreYou);
    w.q.curScene->ProcessAction(A::Q1S4A_GoToCorner);
    // Looking around was never done, so it is still offered. The question about the place has
    // given way to the one about escape; a reset on entry would bring the first question back and
    // hide the way to the leader.
    EXPECT_EQ(w.q.curScene->GetActions(), (std::vector<A>{A::Q1S3A_LookAround, A::Q1S3A_Knoking, A::Q1S3A_AskAboutEscape,
                                                          A::Q1S3A_AskGoToTheLeader}));
}

// Walks one scene object through its four descriptions in turn: first visit, usual, asked, riddle.
TEST(QuestState, BookwormDescriptionFollowsItsFlags) {
    Quest w;
    w.At(S::q1s7_bookworm);
    auto& s = w.Scene<TQ_Q1S7_bookworm>(S::q1s7_bookworm);
    EXPECT_EQ(s.GetDescrition(), TQLocalStrings::Q1S7_Descr_IsFirst);
    w.Hero().AddFind(F::HealthPotion);
    // Drinking neither asks nor agrees to anything, but it is still a first action, and that alone
    // ends the first-visit text.
    s.ProcessAction(A::Q1S7A_DrinkPotion);
    EXPECT_EQ(s.GetDescrition(), TQLocalStrings::Q1S7_Descr_Usual);
    s.ProcessAction(A::Q1S7A_AskForCrystal);
    EXPECT_EQ(s.GetDescrition(), TQLocalStrings::Q1S7_Descr_Ask);
    s.ProcessAction(A::Q1S7A_AgreeToRiddles);
    EXPECT_EQ(s.GetDescrition(), TQLocalStrings::Q1S7_Descr_Riddle);
}

// Tests the hero with no quest around it, at the edges of each change.
TEST(QuestHero, FloorsCapsAndTheBag) {
    TQPlayerLogic hero(TQPlayerProps(TQPlayerKinds::Scout, 2, 0), TQPlayerInv{});
    // Takes more than the hero has, so a plain subtraction would go below zero; health must stop
    // at 0.
    hero.Hurt(3);
    EXPECT_EQ(hero.props.health, 0);
    hero.props.health = 3;
    hero.Cure(1);
    EXPECT_EQ(hero.props.health, 3);
    hero.DecrAttack(2);
    EXPECT_EQ(hero.props.attack, 0);
    // The stone goes in twice to show that duplicates are allowed and that DelFind removes just
    // the first: stone, key, stone becomes key, stone.
    for (F f : {F::Stone, F::Key, F::Stone}) hero.AddFind(f);
    hero.DelFind(F::Stone);
    EXPECT_EQ(hero.inv.finds, (std::vector<F>{F::Key, F::Stone}));
    // Deleting a find that is not in the bag leaves it as it was.
    hero.DelFind(F::Sword);
    EXPECT_EQ(hero.inv.finds.size(), 2u);
}

// Checks that the action table matches the enum, both by count and by looking up each kind.
TEST(QuestTables, EveryOfferedActionHasARowAndTheOddRowsUseTheirKeys) {
    TQActionsDictionary table;
    // The values before end run from 0 to 51, which makes 52 kinds. Q1S3A_TakeAStone has no row,
    // and that leaves 51.
    EXPECT_EQ(table.actions.size(), 51u);
    EXPECT_EQ(table.GetAction(A::Q1S3A_TakeAStone), nullptr);
    EXPECT_EQ(table.GetAction(A::end), nullptr);
    EXPECT_EQ(table.GetAction(A::Interlude_Run)->name, TQLocalStrings::Q1S0_A1_Run);
    EXPECT_EQ(table.GetAction(A::Interlude_Run)->res, TQLocalStrings::Q1S0_A1_Run_res);
    // The action and its text key are spelled differently here, so the pairing is pinned by hand,
    // as it is for Interlude_Run.
    EXPECT_EQ(table.GetAction(A::Q1S4A_Attack_LowHealth)->name, TQLocalStrings::Q1S4A_AttackLowHealth);
    EXPECT_EQ(table.GetAction(A::Q1S4A_Attack_LowHealth)->res, TQLocalStrings::Q1S4A_AttackLowHealth_res);
    EXPECT_EQ(table.GetAction(A::Q1S2A_StealKey)->res, TQLocalStrings::Q1S2A_StealKey_res);
    for (int i = 0; i < kTQActionKindsCount; ++i) {
        auto kind = static_cast<A>(i);
        if (kind == A::Q1S3A_TakeAStone || kind == A::end) continue;
        // An ASSERT rather than an EXPECT, because the next line dereferences the row. The kind's
        // name is printed to show which row is absent.
        ASSERT_NE(table.GetAction(kind), nullptr) << TQActionName(kind);
        EXPECT_EQ(table.GetAction(kind)->dangerLevel, TQActionDangerLevel::normal);
    }
    // These two numbers pin the enum's layout: a kind inserted before either one shifts it and
    // fails here.
    EXPECT_EQ(static_cast<int>(A::end), 52);
    EXPECT_EQ(static_cast<int>(A::Q1S8A_TakeCrystal), 49);
}

}  // namespace
