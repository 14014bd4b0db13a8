/*
 * Pins the number behind each group of text keys, and the way from a key to its name and back. One
 * test checks that the game keys form unbroken groups, two more fix single keys inside the game
 * and quest lists, and the last takes every key through KeyName and the parser. Inserting,
 * removing or moving a key therefore fails here until the expected numbers are changed as well. No
 * engine or manager is needed.
 */
#include <gtest/gtest.h>

#include <string>

#include "localisation/kinds/LocalStrings.h"

namespace {

// Both ends are inclusive: DIALOG runs from 0 to 444, which is 445 keys, so the next group starts
// at 445.
struct Group {
    const char* prefix;  // every key of the group starts with it; "" for the quest page's words
    LocalStrings first;
    LocalStrings last;
    int firstValue;
    int lastValue;
};

bool InGroup(LocalStrings key, const Group& g) {
    std::string name(KeyName(key));
    // The added underscore keeps similar prefixes apart: FINDKIND_FOOD starts with "FIND" but not
    // with "FIND_".
    if (*g.prefix) return name.rfind(std::string(g.prefix) + "_", 0) == 0;
    return name.find('_') == std::string::npos;
}

}  // namespace

TEST(LangNumbering, GameKeysRunInGroupOrderWithoutGaps) {
    using enum LocalStrings;
    // The rows must stand in ascending order of value, because each one is compared with the end
    // of the row before it.
    const Group groups[] = {
        {"DIALOG", DIALOG_L1S1, DIALOG_L34S20, 0, 444},
        {"VORLIN", VORLIN_FINDER_NAME, VORLIN_WIZARD_EVIL_NAME, 445, 466},
        {"BUTTON", BUTTON_NEW_GAME, BUTTON_START_GAME, 467, 480},
        {"FIND", FIND_Acorn_n, FIND_RangerCoat_s, 481, 714},
        {"FINDKIND", FINDKIND_FOOD, FINDKIND_NONE, 715, 723},
        {"LABEL", LABEL_AllRecipes, LABEL_Titles_h4, 724, 787},
        {"LEVELTARGET", LEVELTARGET_1, LEVELTARGET_35, 788, 822},
        {"MESSAGE", MESSAGE_Autors_n, MESSAGE_TorchInstalledBookInfo, 823, 933},
        {"TROLL", TROLL_Finder_Name, TROLL_Warrior_Name, 934, 936},
        {"ENEMY", ENEMY_Ant_h, ENEMY_ScorpionKing_d, 937, 964},
        {"DEN", DEN_Ant_h, DEN_Stump_d, 965, 980},
        {"ACTIONS", ACTIONS_Attack_h, ACTIONS_ScoutActions_d, 981, 1030},
        {"MAPEVENTS", MAPEVENTS_BeeAmbush_h, MAPEVENTS_FindPearl_d, 1031, 1088},
        {"BUILDING", BUILDING_Warrior_n, BUILDING_Princess_d, 1089, 1106},
        {"", prologue, TQresult, 1107, 1113},
    };
    EXPECT_EQ(kLocalStringsCount, 1114);
    int next = 0;
    for (const Group& g : groups) {
        SCOPED_TRACE(*g.prefix ? g.prefix : "quest page words");
        EXPECT_EQ(KeyIndex(g.first), g.firstValue);
        EXPECT_EQ(KeyIndex(g.last), g.lastValue);
        // Starting from 0, each group must begin right after the last one ended, so neither a gap
        // nor an overlap can pass. The final group ends at 1113, which leaves next at 1114, the
        // key count.
        EXPECT_EQ(g.firstValue, next);
        next = g.lastValue + 1;
        for (int v = g.firstValue; v <= g.lastValue; ++v) {
            auto key = static_cast<LocalStrings>(v);
            // `empty` stands among the map events without their prefix.
            if (key == empty) continue;
            EXPECT_TRUE(InGroup(key, g)) << KeyName(key) << " at " << v;
        }
    }
    EXPECT_EQ(next, kLocalStringsCount);
}

TEST(LangNumbering, KeysInsideGroupsSitWhereTheirListsPutThem) {
    using enum LocalStrings;
    struct Fixed { LocalStrings key; int value; };
    // Sums show the group's first value plus the place inside it. FIND_ArmorPrincess_s is 481 + 3
    // * 71 + 2 = 696, the third key of kind 71, and FIND_None_n is 481 + 138 = 619, the first key
    // of kind 46.
    const Fixed fixed[] = {
        // The start of every dialog series.
        {DIALOG_L2S1, 11}, {DIALOG_L3S1, 15}, {DIALOG_L4S1, 26}, {DIALOG_L5S1, 34}, {DIALOG_L6S1, 42},
        {DIALOG_L7S1, 51}, {DIALOG_L8S1, 59}, {DIALOG_L9S1, 67}, {DIALOG_L10S1, 77}, {DIALOG_L11S1, 86},
        {DIALOG_L12S1, 97}, {DIALOG_L13S1, 105}, {DIALOG_L14S1, 116}, {DIALOG_L15S1, 132}, {DIALOG_L16S1, 135},
        {DIALOG_L17S1, 142}, {DIALOG_L18S1, 157}, {DIALOG_L19S1, 169}, {DIALOG_L20S1, 178}, {DIALOG_L21S1, 189},
        {DIALOG_L22S1, 202}, {DIALOG_L23S1, 221}, {DIALOG_L24S1, 237}, {DIALOG_L25S1, 247}, {DIALOG_L26S1, 265},
        {DIALOG_L27S1, 285}, {DIALOG_L28S1, 305}, {DIALOG_L29S1, 325}, {DIALOG_L30S1, 345}, {DIALOG_L31S1, 365},
        {DIALOG_L32S1, 385}, {DIALOG_L33S1, 405}, {DIALOG_L34S1, 425}, {DIALOG_L25S18, 264},
        // The find kind at place i owns the group's keys 3i to 3i + 2.
        {FIND_None_n, 481 + 138}, {FIND_StoneOfHealth_n, 481 + 3 * 25}, {FIND_ArmorPrincess_s, 481 + 3 * 71 + 2},
        {FINDKIND_PEARL, 715 + 7},
        {LEVELTARGET_18, 788 + 17},
        {empty, 1031 + 16},
    };
    // Two keys swapped in the middle of a group would still pass the group test, which looks only
    // at the ends and the prefixes.
    for (const Fixed& f : fixed) EXPECT_EQ(KeyIndex(f.key), f.value) << KeyName(f.key);
}

TEST(LangNumbering, QuestKeysRunInTheirOrder) {
    using enum TQLocalStrings;
    struct Fixed { TQLocalStrings key; int value; };
    // The order is not regular everywhere: in Q1S4 the result of AttackLowHealth (70) comes before
    // that of Attack (71). prologue and empty also exist in LocalStrings under other numbers, 1107
    // and 1047, so this body brings in the quest enum alone.
    const Fixed fixed[] = {
        {Vorlins_Finder_Name, 0}, {Vorlins_Scout_Name, 2}, {Finds_Sword, 3}, {Finds_Ink, 9},
        {Q1S0_Name, 10}, {Q1S0_A1_Run_res, 13}, {Q1S1_Name, 14}, {Q1S1A6_DrinkPotion_res, 32},
        {Q1S2_Name, 33}, {Q1S2A_AttackNoSwordNoHealth_res, 46}, {Q1S3_Name, 47}, {Q1S3A_TakeAStone_res, 61},
        {Q1S4_Name, 62}, {Q1S4A_Attack, 68}, {Q1S4A_AttackLowHealth, 69}, {Q1S4A_AttackLowHealth_res, 70},
        {Q1S4A_Attack_res, 71}, {Q1S4A_GoToCorner_res, 73}, {Q1S5_Name, 74}, {Q1S5A_GoToTonnel_res, 90},
        {Q1S6_Name, 91}, {Q1S6A_CutWebSwordNoVorlins_res, 109}, {Q1S7_Name, 110}, {Q1S7A_Answer_Attires_res, 130},
        {Q1S8_Name, 131}, {Q1S8A_TakeCrystal_res, 134}, {Q1SDeath_name, 135}, {Q1SDeathA_Skip_res, 142},
        {chapter, 143}, {prologue, 144}, {empty, 145}, {bag, 149},
    };
    EXPECT_EQ(kTQLocalStringsCount, 150);
    for (const Fixed& f : fixed) EXPECT_EQ(KeyIndex(f.key), f.value) << KeyName(f.key);
}

TEST(LangNumbering, EveryKeyNameLeadsBackToItsKey) {
    for (int v = 0; v < kLocalStringsCount; ++v) {
        auto key = static_cast<LocalStrings>(v);
        ASSERT_FALSE(KeyName(key).empty()) << v;
        // This also proves the names unique: if two keys shared one, the parser could return only
        // one of them and the other would fail.
        EXPECT_EQ(ParseLocalStrings(KeyName(key)), key) << KeyName(key);
    }
    for (int v = 0; v < kTQLocalStringsCount; ++v) {
        auto key = static_cast<TQLocalStrings>(v);
        EXPECT_EQ(ParseTQLocalStrings(KeyName(key)), key) << KeyName(key);
    }
    // Names are matched exactly, misspellings and case included.
    EXPECT_EQ(ParseLocalStrings("MESSAGE_PressFindLearnDilog_d2"), LocalStrings::MESSAGE_PressFindLearnDilog_d2);
    EXPECT_EQ(ParseLocalStrings("MESSAGE_PressFindLearnDialog_d2"), std::nullopt);
    EXPECT_EQ(ParseLocalStrings("tqresult"), std::nullopt);
    // The misspelt name is the real key, so correcting its spelling in the enum would break
    // lookups by name.
    EXPECT_EQ(ParseTQLocalStrings("Q1S8_Descrition"), TQLocalStrings::Q1S8_Descrition);
    EXPECT_EQ(ParseTQLocalStrings("Q1SDeath_Name"), std::nullopt);
    // Numbers just outside the range, one past the end and -1, must give an empty name.
    EXPECT_TRUE(KeyName(static_cast<LocalStrings>(kLocalStringsCount)).empty());
    EXPECT_TRUE(KeyName(static_cast<TQLocalStrings>(-1)).empty());
}
