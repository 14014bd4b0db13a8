/*
 * Checks what a lookup answers once a language is chosen, and which keys have no entry behind that
 * answer. A key with no entry answers N_T, while an entry with an empty text answers an empty
 * string, so the two cases must be kept apart. The first two tests go through a started manager
 * and the static lookups; the last one asks the tables directly, because a lookup alone cannot
 * show whether N_T was stored.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang_world.h"
#include "localisation/LSM.h"
#include "localisation/LangEng.h"
#include "localisation/LangRus.h"

TEST(LangTables, GapsEmptyTextsAndOneLanguageKeysAnswerAsStored) {
    using enum LocalStrings;
    struct Case { Locals local; LocalStrings key; const char* expected; };
    // MESSAGE_PressFindLearnDilog_d3 shows the difference: English stores an empty text and
    // answers "", Russian has no entry and answers N_T, without borrowing the English one.
    const Case cases[] = {
        {Locals::Eng, MESSAGE_PressFindLearnDilog_d3, ""},
        {Locals::Rus, MESSAGE_PressFindLearnDilog_d3, "N_T"},
        {Locals::Eng, DIALOG_L33S1, "N_T"},
        {Locals::Rus, DIALOG_L33S1, "N_T"},
        {Locals::Eng, TROLL_Finder_Name, "N_T"},
        {Locals::Rus, LEVELTARGET_35, "N_T"},
        {Locals::Eng, LEVELTARGET_18, ""},
        {Locals::Rus, LEVELTARGET_18, ""},
        {Locals::Eng, empty, ""},
        {Locals::Rus, empty, ""},
        {Locals::Eng, FINDKIND_NONE, "All"},
        {Locals::Rus, FINDKIND_NONE, "Все"},
        {Locals::Eng, TQattack, "Attack"},
        {Locals::Rus, TQattack, "Сила"},
        {Locals::Rus, VORLIN_FINDER_NAME_A, "Мякиша"},
        {Locals::Eng, VORLIN_FINDER_NAME_A, "Squashy"},
    };
    LangWorld world("en");
    LangManager& m = world.Started();
    for (const Case& c : cases) {
        // The language is set anew for each case, so the rows may stand in any order.
        m.ChoseLocal(c.local);
        EXPECT_EQ(LSM::S(c.key), c.expected) << KeyName(c.key) << " in " << LocalsName(c.local);
    }
    m.ChoseLocal(Locals::Rus);
    // The text quests have a table of their own: attack is "Атака" there, while the game key
    // TQattack above is "Сила" in Russian.
    EXPECT_EQ(LSMTQ::S(TQLocalStrings::attack), "Атака");
    EXPECT_EQ(LSMTQ::S(TQLocalStrings::Q1S3_Description), "N_T");
    EXPECT_EQ(LSMTQ::S(TQLocalStrings::empty), "");
    EXPECT_EQ(LSMTQ::S(TQLocalStrings::chapter), "Глава ");
}

// A joined text keeps exactly the spaces its pieces carry.
TEST(LangTables, PiecesJoinAroundANameWithTheirOwnSpaces) {
    LangWorld world("ru");
    world.Started();
    using enum LocalStrings;
    // The name adds no spaces, so the first piece must end with one and the last must begin with
    // one.
    EXPECT_EQ(LSM::S(MAPEVENTS_Hurricane_d1) + LSM::S(VORLIN_FINDER_NAME_A) + LSM::S(MAPEVENTS_Hurricane_d2),
              "Смерч уносит Мякиша в неведомые земли.");
    EXPECT_EQ(LSM::S(LABEL_VorlinIsDeadHard1) + LSM::S(VORLIN_FINDER_NAME_A) + LSM::S(LABEL_VorlinIsDeadHard2),
              "Вы можете призвать Мякиша прямо сейчас, понизив уровень здания.");
    world.manager->SelectEng();
    // Here the second piece begins with the apostrophe, so it must join the name without a space.
    EXPECT_EQ(LSM::S(VORLIN_SCOUT_NAME) + LSM::S(MAPEVENTS_FrostyPaw_d), "Rusty’s paw was frostbitten by snow.");
}

// Keys that neither language has a text for stay without an entry: the lookup's answer for them
// comes from the fall-back rule, never from a stored stand-in.
TEST(LangTables, KeysWithoutATextHaveNoEntryInEitherTable) {
    std::vector<std::string> names;
    // Both ends are included: series(26, 14, 20) adds the seven names DIALOG_L26S14 to
    // DIALOG_L26S20.
    auto series = [&](int n, int from, int to) {
        for (int k = from; k <= to; ++k) names.push_back("DIALOG_L" + std::to_string(n) + "S" + std::to_string(k));
    };
    series(26, 14, 20);
    series(27, 15, 20);
    series(28, 18, 20);
    series(29, 19, 20);
    series(31, 19, 20);
    series(33, 1, 20);
    series(34, 20, 20);
    // The series give 7 + 6 + 3 + 2 + 2 + 20 + 1 = 41 names; a mistyped range is caught here.
    ASSERT_EQ(names.size(), 41u);
    for (const char* n : {"BUTTON_PRINCESS", "LABEL_PrincessName", "LABEL_PrincessWishes", "TROLL_Finder_Name",
                          "TROLL_Scout_Name", "TROLL_Warrior_Name", "FIND_None_n", "FIND_None_d", "FIND_None_s",
                          "LEVELTARGET_34", "LEVELTARGET_35", "MESSAGE_SpiderTamed_h", "MESSAGE_SpiderTamed_d"})
        names.push_back(n);
    LangEng eng;
    LangRus rus;
    for (const std::string& n : names) {
        auto key = ParseLocalStrings(n);
        // Stops the test on an unknown name, as the lines below dereference the key.
        ASSERT_TRUE(key) << n;
        EXPECT_FALSE(eng.Dictionary().Contains(*key)) << n;
        EXPECT_FALSE(rus.Dictionary().Contains(*key)) << n;
    }
    // The bookworm's plain description is shown after a redraw, so it has a text; the prison's
    // first description is never read.
    for (auto key : {TQLocalStrings::Q1S3_Description}) {
        EXPECT_FALSE(eng.DictionaryQuests().Contains(key)) << KeyName(key);
        EXPECT_FALSE(rus.DictionaryQuests().Contains(key)) << KeyName(key);
    }
    EXPECT_TRUE(eng.Dictionary().Contains(LocalStrings::MESSAGE_PressFindLearnDilog_d3));
    EXPECT_FALSE(rus.Dictionary().Contains(LocalStrings::MESSAGE_PressFindLearnDilog_d3));
}
