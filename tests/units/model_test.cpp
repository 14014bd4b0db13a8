/*
 * Checks the rules by which a Vorlin's numbers and actions follow from its health, its bag, what
 * it eats and the turns that pass. Most tests put finds into the bag and read the results straight
 * away, because a change to the bag must update bonuses and tool actions without a further call.
 * Weapon and potion bonuses stay apart from the base value and are added to it for the final
 * attack or defence. Finds that a test creates or removes from a cell by hand remain its own to
 * take out of play.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "UnitsWorld.h"

namespace {

class VorlinModel : public unitstest::UnitsWorld {
protected:
    int AttackOf(FindKinds weapon, TrollTypes kind) { return Table().GetSFindWeapon(weapon)->GetAttack(kind); }
    int DefenceOf(FindKinds weapon, TrollTypes kind) { return Table().GetSFindWeapon(weapon)->GetDefence(kind); }
    // Counts repeats, because the list of tool actions holds an entry for every find that gives
    // the action.
    static int Count(const std::vector<ActionTypes>& list, ActionTypes a) {
        return static_cast<int>(std::count(list.begin(), list.end(), a));
    }
};

}  // namespace

TEST_F(VorlinModel, MoodIsThreeTimesHealthOverMaximumRoundedUpAndHeld) {
    struct Case {
        int health, healthMax, mood;
    };
    // Three times 4 over 6 is exactly 2 and stays 2, while 5 over 6 gives 2.5 and becomes 3. The
    // row with a maximum of 0 guards the division.
    const Case cases[] = {
        {2, 5, 2},  // 1.2 rounds up to 2
        {1, 5, 1},  {3, 5, 2}, {4, 5, 3}, {5, 5, 3}, {4, 6, 2}, {5, 6, 3},
        {1, 1, 3},  {0, 5, 1},  // no health: held at 1
        {0, 0, 1},  // a dead Vorlin's maximum is 0
        {7, 5, 3},  // above the maximum: held at 3
    };
    TrollParameters& p = Warrior().parameters;
    for (const Case& c : cases) {
        p.healthMax = c.healthMax;
        p.health = c.health;
        p.CalcMood();
        EXPECT_EQ(p.mood, c.mood) << c.health << "/" << c.healthMax;
    }
    Warrior().parameters.health = 1;
    Warrior().Hurt(5, true);
    EXPECT_TRUE(Warrior().parameters.isDead);
    EXPECT_EQ(Warrior().parameters.health, 0) << "never below 0";
    EXPECT_EQ(Warrior().parameters.mood, 1);
    // Death clears the maximum too, which is how the 0 of 0 row above comes about in play.
    EXPECT_EQ(Warrior().parameters.healthMax, 0);
}

TEST_F(VorlinModel, StepsPerTurnAddTheLastStepBonusOfTheBagAndNeverFallBelowOne) {
    ITroll& f = Finder();
    EXPECT_EQ(f.parameters.powerBase, 2);
    Find* first = Give(f, FindKinds::Boots);
    EXPECT_EQ(f.modsAndBonuses.stepBonus, 1);
    EXPECT_EQ(f.parameters.powerBase, 3);
    Give(f, FindKinds::Boots);
    EXPECT_EQ(f.modsAndBonuses.stepBonus, 1) << "two pairs of boots are not added";
    EXPECT_EQ(f.parameters.powerBase, 3);
    Give(f, FindKinds::Loupe);
    EXPECT_EQ(f.modsAndBonuses.GetProbBonus(MapEventTypes::Treasure), 5);
    EXPECT_EQ(f.parameters.powerBase, 3) << "a treasure modifier gives no steps";
    // Taking the boots out of the bag takes their bonus at once.
    f.inventory.RemoveFind(0);
    // RemoveFind empties the cell but leaves the find in being, so the test disposes of it.
    // DeleteFind goes by kind and needs no such step.
    first->TakeOutOfPlay();
    f.inventory.DeleteFind(FindKinds::Boots);
    EXPECT_EQ(f.modsAndBonuses.stepBonus, 0);
    EXPECT_EQ(f.parameters.powerBase, 2);
    EXPECT_EQ(f.modsAndBonuses.GetProbBonus(MapEventTypes::Treasure), 5);
    // The weather's buff joins the same sum, and the result is held at 1 or more.
    f.parameters.SetupPowerBase(2 + 0 + 0 - 1);
    EXPECT_EQ(f.parameters.powerBase, 1);
    // The sum is -1 here and is raised to 1; the call before it reached 1 without any correction.
    f.parameters.SetupPowerBase(2 - 3);
    EXPECT_EQ(f.parameters.powerBase, 1);
}

TEST_F(VorlinModel, PotionsReplaceEachOtherAndCountDownSevenTurns) {
    ITroll& w = Warrior();
    const int base = w.parameters.attackBase;
    Find* potion = FindsManager::Instance->CreateFind(FindKinds::PotionAttack);
    const int bonus = potion->potion->structure->attack;
    ASSERT_GT(bonus, 0);
    // A weaker bonus of 1 for 3 turns is already working, so the potion has something to replace:
    // both the amount and the remaining turns must become its own.
    w.AddAttackBonus(1, 3);
    w.EatFind(*potion);
    EXPECT_EQ(w.parameters.attackPotion, bonus) << "replaced, not added";
    EXPECT_EQ(w.parameters.attackBonusTurns, 7);
    EXPECT_EQ(w.parameters.attack, base + bonus);
    EXPECT_TRUE(w.parameters.IsAttackPotionEffect());
    EXPECT_EQ(w.messageProcessor.GetMessage(), MessageTypes::GOOD);
    w.AddDefendBonus(2, 7);
    // The attack is read before each of the seven turn ends, so a bonus that ran out one turn
    // early would fail inside the loop.
    for (int turn = 1; turn <= 7; ++turn) {
        EXPECT_EQ(w.parameters.attack, base + bonus) << "still working before end of turn " << turn;
        trolls->ProcessTurn();
    }
    EXPECT_EQ(w.parameters.attack, base) << "gone at the seventh end of turn";
    EXPECT_EQ(w.parameters.defend, w.parameters.defendBase);
    EXPECT_EQ(w.parameters.attackPotion, 0);
    EXPECT_EQ(w.parameters.attackBonusTurns, 0);
    potion->TakeOutOfPlay();
}

TEST_F(VorlinModel, EatingGivesStepsAndHealthAndAPoisonedVorlinExactlyOneStep) {
    ITroll& w = Warrior();
    w.SetLevel(4);  // 6 health, 3 steps
    Find* healing = FindsManager::Instance->CreateFind(FindKinds::PotionHealth);  // health 8, power 5, antidote
    Find* cowberry = FindsManager::Instance->CreateFind(FindKinds::CowberryJam);  // health 2, power 1
    w.parameters.health = 2;
    w.parameters.power = 0;
    w.EatFind(*cowberry);
    EXPECT_EQ(w.parameters.health, 4);
    EXPECT_EQ(w.parameters.power, 1);
    // Health would come to 4 + 8 = 12 and steps to 1 + 5 = 6, but they are held at 6 and 3.
    w.EatFind(*healing);
    EXPECT_EQ(w.parameters.health, 6) << "never above the maximum";
    EXPECT_EQ(w.parameters.power, 3) << "never above the steps per turn";

    w.parameters.Poison();
    EXPECT_EQ(w.parameters.power, 0);
    EXPECT_EQ(w.parameters.health, 5);
    w.parameters.power = 3;
    // Adding the jam's step to the 3 already there would give 4, or 3 once held. Poison sets the
    // result to 1 instead, so eating can even lower the steps.
    w.EatFind(*cowberry);
    EXPECT_EQ(w.parameters.power, 1) << "a poisoned Vorlin gets exactly one step";
    EXPECT_TRUE(w.parameters.isPoisoned) << "no antidote";
    w.EatFind(*healing);
    EXPECT_FALSE(w.parameters.isPoisoned) << "the antidote ends the poison";
    // At 1 health the poison hurts nothing but still takes the steps.
    w.parameters.health = 1;
    w.parameters.power = 2;
    w.parameters.Poison();
    EXPECT_EQ(w.parameters.health, 1);
    EXPECT_EQ(w.parameters.power, 0);
    healing->TakeOutOfPlay();
    cowberry->TakeOutOfPlay();
}

TEST_F(VorlinModel, TheBestWeaponCountsForEachStatNeverASum) {
    ITroll& w = Warrior();
    const int baseAttack = w.parameters.attackBase;
    const int baseDefence = w.parameters.defendBase;
    Give(w, FindKinds::Cudgel);
    Give(w, FindKinds::SwordSaphire);
    Give(w, FindKinds::ShieldSteel);
    Give(w, FindKinds::Armor);
    const int bestAttack = std::max(AttackOf(FindKinds::Cudgel, TrollTypes::WARRIOR),
                                    AttackOf(FindKinds::SwordSaphire, TrollTypes::WARRIOR));
    const int bestDefence = std::max(DefenceOf(FindKinds::ShieldSteel, TrollTypes::WARRIOR),
                                     DefenceOf(FindKinds::Armor, TrollTypes::WARRIOR));
    // If the cudgel gave nothing, the best and the sum would be equal and the test could not tell
    // them apart.
    ASSERT_GT(AttackOf(FindKinds::Cudgel, TrollTypes::WARRIOR), 0);
    EXPECT_EQ(w.parameters.attackWeapon, bestAttack);
    EXPECT_EQ(w.parameters.defendWeapon, bestDefence);
    EXPECT_EQ(w.parameters.attack, baseAttack + bestAttack);
    EXPECT_EQ(w.parameters.defend, baseDefence + bestDefence);
    EXPECT_TRUE(w.parameters.IsAttackBonus());
    EXPECT_EQ(Count(w.actions.instrumentActions, ActionTypes::Attack), 2) << "two finds enable the melee";

    // A weapon of the Warrior adds nothing to the Finder.
    Give(Finder(), FindKinds::SwordSaphire);
    EXPECT_EQ(Finder().parameters.attackWeapon, 0);
    EXPECT_FALSE(Finder().actions.IsAvailableAction(ActionTypes::Attack));

    // A bow is a weapon only for the kind that may shoot it.
    const int bow = AttackOf(FindKinds::Bow, TrollTypes::SCOUT);
    ASSERT_GT(bow, 0);
    Give(Scout(), FindKinds::Bow);
    EXPECT_EQ(Scout().parameters.attackWeapon, bow);
    EXPECT_TRUE(Scout().actions.IsAvInstrumentActions(ActionTypes::Bow));
    // The Warrior's action list has no Bow, so the find must leave both the attack and the
    // available actions as they were.
    Give(Warrior(), FindKinds::Bow);
    EXPECT_EQ(Warrior().parameters.attackWeapon, bestAttack);
    EXPECT_FALSE(Warrior().actions.IsAvailableAction(ActionTypes::Bow));
}

TEST_F(VorlinModel, BagCellsAnswerForTheirFindsAndToolsGiveTheirActions) {
    ITroll& f = Finder();
    ITroll& s = Scout();
    EXPECT_EQ(f.GetInvAvSize(), 12);
    EXPECT_EQ(s.GetInvAvSize(), 6);
    Find* axe1 = Give(f, FindKinds::StoneAxe);
    Give(f, FindKinds::Wood);
    Give(f, FindKinds::StoneAxe);
    EXPECT_EQ(Count(f.actions.instrumentActions, ActionTypes::Hack), 2);
    // Cell 0 holds the first axe. Removing it takes one of the two Hack entries away, and the
    // action lasts until no entry is left.
    f.inventory.RemoveFind(0);
    axe1->TakeOutOfPlay();
    EXPECT_TRUE(f.actions.IsAvailableAction(ActionTypes::Hack)) << "the second axe keeps the action";
    f.inventory.DeleteFind(FindKinds::StoneAxe);
    EXPECT_FALSE(f.actions.IsAvailableAction(ActionTypes::Hack)) << "the last tool takes the action away";

    EXPECT_FALSE(s.inventory.IsFind(-1));
    EXPECT_FALSE(s.inventory.IsFind(6));
    EXPECT_EQ(s.inventory.GetFind(6), nullptr);
    // Stones go into cells 2 and 5, so the deletion below shows which of two equal finds is taken.
    for (int i = 0; i < 6; ++i) Give(s, i == 2 || i == 5 ? FindKinds::Stone : FindKinds::Wood);
    EXPECT_TRUE(s.inventory.IsFull());
    EXPECT_EQ(s.inventory.GetFindsCount(), 6);
    Find* extra = FindsManager::Instance->CreateFind(FindKinds::Pearl);
    s.inventory.AddFindAtFreeCell(extra);
    EXPECT_FALSE(s.inventory.HasFind(FindKinds::Pearl)) << "a full bag takes nothing";
    extra->TakeOutOfPlay();
    s.inventory.DeleteFind(FindKinds::Stone);
    EXPECT_FALSE(s.inventory.IsFind(2)) << "the first stone goes";
    EXPECT_TRUE(s.inventory.IsFind(5)) << "the second stays";
    // The emptied cell stays where it was and the later finds do not move up, so an index held
    // elsewhere still points to the same find.
    EXPECT_EQ(s.inventory.GetFindsCount(), 5);
    EXPECT_FALSE(s.inventory.IsFull());
    // Tools never break with the item table's chances, so the bag's turn changes nothing.
    const auto before = s.inventory.GetSaveStructure();
    s.inventory.ProcessTurn();
    EXPECT_EQ(s.inventory.GetSaveStructure(), before);
}

TEST_F(VorlinModel, ABrokenToolLeavesRubbishInItsCell) {
    ITroll& f = Finder();
    Give(f, FindKinds::Wood);
    Give(f, FindKinds::Pickax);
    // The pickaxe lies in cell 1, behind the wood. Breaking it must replace the find in that very
    // cell and take its Mine action away.
    f.inventory.BrokeFind(1);
    EXPECT_EQ(f.inventory.GetFind(1)->kind, FindKinds::Garbage);
    EXPECT_FALSE(f.actions.IsAvailableAction(ActionTypes::Mine));
    EXPECT_EQ(f.messageProcessor.GetMessage(), MessageTypes::GARBAGE);
    // Reading a message also removes it, so the second call finds none left.
    EXPECT_EQ(f.messageProcessor.GetMessage(), MessageTypes::NONE);
}
