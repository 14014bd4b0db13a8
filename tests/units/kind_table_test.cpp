/*
 * Holds the table of Vorlin kinds to a written-out copy of its numbers, actions and names, and
 * checks that the live Vorlins agree with it. A row is asked directly by level, then the Vorlin of
 * that kind is set to the same level and its parameters and bag are compared with the same
 * figures. Table and Vorlin can differ for a while: a change to the Tree shows in the row at once,
 * but reaches the Vorlin's parameters when they are recomputed. A deliberate change to the table
 * therefore has to be made here as well.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UnitsWorld.h"
#include "localisation/LSM.h"
#include "units/TrollDictionary.h"
#include "units/TrollsFactory.h"

namespace {

// The expected figures for one kind at one level, counted from 0. The field steps is compared with
// what the table calls power; bag does not vary with the level.
struct Row {
    TrollTypes kind;
    int level;
    int steps, health, attack, defence, bag;
};

// Every kind at every level of its house.
const Row kRows[] = {
    {TrollTypes::FINDER, 0, 2, 1, 0, 0, 12},  {TrollTypes::FINDER, 1, 2, 2, 0, 0, 12},
    {TrollTypes::FINDER, 2, 3, 3, 0, 0, 12},  {TrollTypes::FINDER, 3, 3, 3, 0, 1, 12},
    {TrollTypes::FINDER, 4, 3, 4, 0, 1, 12},  {TrollTypes::SCOUT, 0, 2, 2, 0, 0, 6},
    {TrollTypes::SCOUT, 1, 3, 2, 0, 0, 6},    {TrollTypes::SCOUT, 2, 3, 3, 1, 0, 6},
    {TrollTypes::SCOUT, 3, 3, 4, 1, 1, 6},    {TrollTypes::SCOUT, 4, 3, 4, 1, 2, 6},
    {TrollTypes::WARRIOR, 0, 2, 2, 1, 1, 6},  {TrollTypes::WARRIOR, 1, 2, 3, 2, 1, 6},
    {TrollTypes::WARRIOR, 2, 3, 4, 3, 2, 6},  {TrollTypes::WARRIOR, 3, 3, 5, 4, 2, 6},
    {TrollTypes::WARRIOR, 4, 3, 6, 5, 3, 6},  {TrollTypes::PRINCESS, 0, 2, 2, 0, 0, 6},
    {TrollTypes::PRINCESS, 1, 2, 3, 0, 1, 6}, {TrollTypes::PRINCESS, 2, 3, 4, 1, 2, 6},
    {TrollTypes::PRINCESS, 3, 3, 4, 2, 3, 6},
};

using A = ActionTypes;

class VorlinKindTable : public unitstest::UnitsWorld {};

}  // namespace

TEST_F(VorlinKindTable, KindTableGivesEveryKindItsNumbersAtEveryLevel) {
    const TrollDictionary& table = *trolls->trollDictionary;
    for (const Row& r : kRows) {
        const sTrollSettings& row = table.GetTrollSettings(r.kind);
        SCOPED_TRACE(row.Name() + " level " + std::to_string(r.level));
        EXPECT_EQ(row.GetPower(r.level), r.steps);
        EXPECT_EQ(row.GetHealth(r.level), r.health);
        EXPECT_EQ(row.GetAttack(r.level), r.attack);
        EXPECT_EQ(row.GetDefence(r.level), r.defence);
        EXPECT_EQ(row.bagSize, r.bag);
        // The Vorlin at that level reads the same row, with no bonus while it carries nothing.
        ITroll& t = Of(r.kind);
        // The same Vorlin is taken through its levels in turn, so SetLevel has to replace the
        // earlier level's values and not add to them. A Warrior going from 3 to 4 ends with attack
        // 5, not 9.
        t.SetLevel(r.level);
        EXPECT_EQ(t.parameters.powerBase, r.steps);
        EXPECT_EQ(t.parameters.healthMax, r.health);
        EXPECT_EQ(t.parameters.attack, r.attack);
        EXPECT_EQ(t.parameters.defend, r.defence);
        EXPECT_EQ(t.GetInvSize(), r.bag);
        // The list has one entry per cell, filled or not, so an empty Finder's bag still has size
        // 12.
        EXPECT_EQ(static_cast<int>(t.inventory.finds.size()), r.bag);
    }
    // MaxLevel is the highest level, not the number of levels: the Princess has four, 0 to 3.
    EXPECT_EQ(table.GetTrollSettings(TrollTypes::PRINCESS).MaxLevel(), 3);
    EXPECT_EQ(table.GetTrollSettings(TrollTypes::WARRIOR).MaxLevel(), 4);
    // The table throws for a kind it has no row for, while GetTroll answers with a null pointer,
    // so callers of the two must guard differently.
    EXPECT_THROW(table.GetTrollSettings(TrollTypes::WIZARD), std::logic_error);
    EXPECT_THROW(table.GetTrollSettings(TrollTypes::NONE), std::logic_error);
    EXPECT_EQ(trolls->GetTroll(TrollTypes::WIZARD), nullptr);
}

TEST_F(VorlinKindTable, KindTableRowsKeepTheirOrderAndTheirActions) {
    const TrollDictionary& table = *trolls->trollDictionary;
    std::vector<TrollTypes> order;
    for (const auto& [kind, row] : table.dictionary) order.push_back(kind);
    EXPECT_EQ(order, (std::vector<TrollTypes>{TrollTypes::FINDER, TrollTypes::SCOUT, TrollTypes::WARRIOR,
                                              TrollTypes::PRINCESS}));

    struct Case {
        TrollTypes kind;
        std::vector<A> actions;  // the row, in order
        std::vector<A> base;     // what a level-0 Vorlin with an empty bag has
        LocalStrings name;
    };
    // In these rows base is the action list without what needs a tool or a higher level, in
    // unchanged order. The vectors are compared whole, so a moved action fails as surely as a lost
    // one.
    const Case cases[] = {
        {TrollTypes::FINDER,
         {A::Hack, A::Mine, A::Fish, A::Go, A::BlindResearch, A::Hand, A::GoToFog, A::Bomb, A::ResearchQuest,
          A::FinderArmor, A::ScoutActions},
         {A::Go, A::BlindResearch, A::Hand, A::GoToFog, A::ResearchQuest},
         LocalStrings::VORLIN_FINDER_NAME},
        {TrollTypes::SCOUT,
         {A::Research, A::RemWeb, A::Bow, A::Torch, A::UnTorch, A::Hand, A::Go, A::ResearchQuest},
         {A::Research, A::RemWeb, A::UnTorch, A::Hand, A::Go, A::ResearchQuest},
         LocalStrings::VORLIN_SCOUT_NAME},
        {TrollTypes::WARRIOR,
         {A::Attack, A::Hill, A::Tame, A::BlindResearch, A::Hand, A::Go, A::GoToFog, A::HeavyArmor, A::ResearchQuest,
          A::ScoutActions},
         {A::BlindResearch, A::Hand, A::Go, A::GoToFog, A::ResearchQuest},
         LocalStrings::VORLIN_WARRIOR_NAME},
        {TrollTypes::PRINCESS,
         {A::BlindResearch, A::Go, A::GoToFog, A::Trap, A::Terramorph, A::Fireball, A::ResearchQuest, A::PrincessArmor,
          A::ScoutActions},
         {A::BlindResearch, A::Go, A::GoToFog, A::ResearchQuest},
         LocalStrings::VORLIN_PRINCESS_NAME},
    };
    for (const Case& c : cases) {
        const sTrollSettings& row = table.GetTrollSettings(c.kind);
        SCOPED_TRACE(row.Name());
        EXPECT_EQ(row.actions, c.actions);
        EXPECT_EQ(row.name, c.name);
        EXPECT_TRUE(row.mapEventBonuses.empty());
        EXPECT_EQ(Of(c.kind).actions.baseActions, c.base);
        EXPECT_TRUE(Of(c.kind).actions.instrumentActions.empty());
        EXPECT_EQ(row.ContainsAction(A::Bow), c.kind == TrollTypes::SCOUT);
        EXPECT_EQ(row.ContainsAction(A::ScoutActions), c.kind != TrollTypes::SCOUT);
        EXPECT_EQ(Of(c.kind).modsAndBonuses.GetProbBonus(MapEventTypes::Treasure), 0);
        EXPECT_EQ(Of(c.kind).GetName(), LSM::S(c.name));
    }
}

// SetTree(2) lifts the Finder's table health from 1 to 3, and the reference taken beforehand sees
// it. The Vorlin keeps its stored maximum of 1 until UpdateLevelParameters, after which it stands
// at 1 of 3.
TEST_F(VorlinKindTable, TheTreeRaisesMaximumHealthWhenStatsAreNextRecomputed) {
    const sTrollSettings& finder = trolls->GetTrollSettings(TrollTypes::FINDER);
    EXPECT_EQ(finder.GetHealth(0), 1);
    SetTree(2);
    EXPECT_EQ(finder.GetHealth(0), 3);
    EXPECT_EQ(Finder().parameters.healthMax, 1) << "not before a recomputation";
    trolls->UpdateLevelParameters();
    EXPECT_EQ(Finder().parameters.healthMax, 3);
    EXPECT_EQ(Finder().parameters.health, 1) << "health itself is not raised";
    // The new-game record's health leaves the Tree out.
    EXPECT_EQ(TrollsFactory::CreateNewTroll(TrollTypes::FINDER).health, 1);
}
