// The scene dialogs' lines: which keys have a line, which dialog speaks which of them, and the
// rules every line is written by, in both languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "campaign/SceneDialogScenario.h"
#include "lang_world.h"
#include "localisation/LSM.h"
#include "localisation/LangEng.h"
#include "localisation/LangRus.h"

namespace {

using enum LocalStrings;

// Each level's dialog: how many lines it speaks, and the keys of its first and last line. The 33rd
// level, the last of the story, speaks the lines of series 34; series 33 belongs to no dialog.
struct Dialog { int level; int lines; LocalStrings first, last; };
const Dialog kDialogs[] = {
    {1, 11, DIALOG_L1S1, DIALOG_L1S11},     {2, 4, DIALOG_L2S1, DIALOG_L2S4},
    {3, 11, DIALOG_L3S1, DIALOG_L3S11},     {4, 8, DIALOG_L4S1, DIALOG_L4S8},
    {5, 8, DIALOG_L5S1, DIALOG_L5S8},       {6, 9, DIALOG_L6S1, DIALOG_L6S9},
    {7, 8, DIALOG_L7S1, DIALOG_L7S8},       {8, 8, DIALOG_L8S1, DIALOG_L8S8},
    {9, 10, DIALOG_L9S1, DIALOG_L9S10},     {10, 9, DIALOG_L10S1, DIALOG_L10S9},
    {11, 11, DIALOG_L11S1, DIALOG_L11S11},  {12, 8, DIALOG_L12S1, DIALOG_L12S8},
    {13, 11, DIALOG_L13S1, DIALOG_L13S11},  {14, 16, DIALOG_L14S1, DIALOG_L14S16},
    {15, 3, DIALOG_L15S1, DIALOG_L15S3},    {16, 7, DIALOG_L16S1, DIALOG_L16S7},
    {17, 15, DIALOG_L17S1, DIALOG_L17S15},  {18, 12, DIALOG_L18S1, DIALOG_L18S12},
    {19, 9, DIALOG_L19S1, DIALOG_L19S9},    {20, 11, DIALOG_L20S1, DIALOG_L20S11},
    {21, 13, DIALOG_L21S1, DIALOG_L21S13},  {22, 19, DIALOG_L22S1, DIALOG_L22S19},
    {23, 16, DIALOG_L23S1, DIALOG_L23S16},  {24, 10, DIALOG_L24S1, DIALOG_L24S10},
    {25, 18, DIALOG_L25S1, DIALOG_L25S18},  {26, 13, DIALOG_L26S1, DIALOG_L26S13},
    {27, 14, DIALOG_L27S1, DIALOG_L27S14},  {28, 17, DIALOG_L28S1, DIALOG_L28S17},
    {29, 18, DIALOG_L29S1, DIALOG_L29S18},  {30, 20, DIALOG_L30S1, DIALOG_L30S20},
    {31, 18, DIALOG_L31S1, DIALOG_L31S18},  {32, 20, DIALOG_L32S1, DIALOG_L32S20},
    {33, 19, DIALOG_L34S1, DIALOG_L34S19},
};

// Every key a dialog speaks, in speaking order.
std::vector<LocalStrings> SpokenKeys() {
    std::vector<LocalStrings> keys;
    for (const Dialog& d : kDialogs)
        for (int v = KeyIndex(d.first); v <= KeyIndex(d.last); ++v) keys.push_back(static_cast<LocalStrings>(v));
    return keys;
}

bool IsDialogKey(LocalStrings key) { return KeyName(key).starts_with("DIALOG_"); }

// Characters, not bytes: the length guides count what the player reads.
size_t Utf8Length(const std::string& s) {
    return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string ReadSource(const std::string& relative) {
    std::ifstream in(std::string(VORLINS_TESTS_DIR) + "/../" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(DialogLines, EachDialogSpeaksItsOwnRunOfKeysAndEveryOneHasALine) {
    LangEng eng;
    LangRus rus;
    int total = 0;
    for (const Dialog& d : kDialogs) {
        EXPECT_EQ(KeyIndex(d.last) - KeyIndex(d.first) + 1, d.lines) << "level " << d.level;
        // The run starts at its series' first line and stops before a key without a line.
        EXPECT_TRUE(KeyName(d.first).ends_with("S1")) << "level " << d.level;
        for (int v = KeyIndex(d.first); v <= KeyIndex(d.last); ++v) {
            auto key = static_cast<LocalStrings>(v);
            for (const ILangDoc* table : {static_cast<const ILangDoc*>(&eng), static_cast<const ILangDoc*>(&rus)}) {
                const std::string& text = table->GetString(key);
                EXPECT_NE(text, ILangDoc::NOT_TRANSLATED) << "level " << d.level << ": " << KeyName(key);
                EXPECT_FALSE(text.empty()) << "level " << d.level << ": " << KeyName(key);
            }
        }
        total += d.lines;
    }
    EXPECT_EQ(total, 404);
    EXPECT_EQ(std::size(kDialogs), 33u);
}

// The scenario's dialogs speak exactly these runs, in order, level by level.
TEST(DialogLines, TheScenarioSpeaksEachDialogsRunInOrder) {
    const SceneDialogScenario scenario;
    for (const Dialog& d : kDialogs) {
        const std::shared_ptr<SceneDialog> dialog = scenario.GetDialog(d.level - 1);
        ASSERT_NE(dialog, nullptr) << "level " << d.level;
        dialog->Reset();
        std::vector<LocalStrings> spoken;
        while (SceneDialogMessage* line = dialog->GetNextMessage()) spoken.push_back(line->message);
        std::vector<LocalStrings> run;
        for (int v = KeyIndex(d.first); v <= KeyIndex(d.last); ++v) run.push_back(static_cast<LocalStrings>(v));
        EXPECT_EQ(spoken, run) << "level " << d.level;
    }
    EXPECT_EQ(scenario.GetDialog(33), nullptr);
}

// Exactly the spoken keys have a line, in both tables; the other 41 keys of the group look up as
// "N_T" in either language.
TEST(DialogLines, OnlyTheSpokenKeysHaveALineAndTheRestShowAsNotTranslated) {
    const std::vector<LocalStrings> spoken = SpokenKeys();
    const std::set<LocalStrings> spokenSet(spoken.begin(), spoken.end());
    LangWorld world("en");
    LangManager& m = world.Started();
    LangEng eng;
    LangRus rus;
    int silent = 0;
    for (int v = 0; v < kLocalStringsCount; ++v) {
        auto key = static_cast<LocalStrings>(v);
        if (!IsDialogKey(key)) continue;
        bool has = spokenSet.contains(key);
        EXPECT_EQ(eng.Dictionary().Contains(key), has) << KeyName(key) << " in English";
        EXPECT_EQ(rus.Dictionary().Contains(key), has) << KeyName(key) << " in Russian";
        if (has) continue;
        ++silent;
        for (Locals local : {Locals::Eng, Locals::Rus}) {
            m.ChoseLocal(local);
            EXPECT_EQ(LSM::S(key), "N_T") << KeyName(key) << " in " << LocalsName(local);
        }
    }
    EXPECT_EQ(silent, 41);
    for (LocalStrings key : {DIALOG_L26S14, DIALOG_L27S15, DIALOG_L28S20, DIALOG_L29S19, DIALOG_L31S19,
                             DIALOG_L33S1, DIALOG_L33S20, DIALOG_L34S20})
        EXPECT_FALSE(spokenSet.contains(key)) << KeyName(key);
}

// Both fill steps add their lines in ascending key order, each key once.
TEST(DialogLines, TheFillStepsAddTheLinesInKeyOrder) {
    const std::regex add(R"(Add\((DIALOG_L\d+S\d+),)");
    for (const char* file : {"src/localisation/LangEngDialogs.cpp", "src/localisation/LangRusDialogs.cpp"}) {
        const std::string source = ReadSource(file);
        ASSERT_FALSE(source.empty()) << file;
        std::vector<LocalStrings> order;
        for (auto it = std::sregex_iterator(source.begin(), source.end(), add); it != std::sregex_iterator(); ++it) {
            auto key = ParseLocalStrings((*it)[1].str());
            ASSERT_TRUE(key.has_value()) << file << ": " << (*it)[1].str();
            order.push_back(*key);
        }
        EXPECT_EQ(order, SpokenKeys()) << file;
    }
}

TEST(DialogLines, EveryLineKeepsTheWritingRules) {
    LangEng eng;
    LangRus rus;
    struct Lang { const ILangDoc* table; const char* name; size_t longest; };
    const std::vector<LocalStrings> speakers = {
        VORLIN_FINDER_NAME,        VORLIN_WARRIOR_NAME,      VORLIN_SCOUT_NAME,
        VORLIN_WIZARD_NAME,        VORLIN_PRINCESS_NAME,     VORLIN_TRADER_NAME,
        VORLIN_WINTERELLA_NAME,    VORLIN_PEASANT_MALE_NAME, VORLIN_PEASANT_FEMALE_NAME,
        VORLIN_WIZARD_EVIL_NAME};
    // The lengths the dialog window was laid out for: about 131 characters in English, 96 in Russian.
    const Lang langs[] = {{&eng, "English", 131}, {&rus, "Russian", 96}};
    for (const Lang& lang : langs) {
        for (LocalStrings key : SpokenKeys()) {
            const std::string& text = lang.table->GetString(key);
            const std::string where = std::string(lang.name) + " " + std::string(KeyName(key)) + ": \"" + text + "\"";
            EXPECT_EQ(text.find('\n'), std::string::npos) << where;
            EXPECT_EQ(text.find('\r'), std::string::npos) << where;
            ASSERT_FALSE(text.empty()) << where;
            EXPECT_NE(text.front(), ' ') << where;
            EXPECT_NE(text.back(), ' ') << where;
            EXPECT_EQ(std::count(text.begin(), text.end(), '*') % 2, 0) << where << ": unpaired stage direction";
            EXPECT_EQ(text.find("**"), std::string::npos) << where << ": empty stage direction";
            EXPECT_GE(Utf8Length(text), 5u) << where;
            EXPECT_LE(Utf8Length(text), lang.longest) << where;
            // The window shows who speaks; a line never opens with a name and a colon.
            for (LocalStrings speaker : speakers) {
                const std::string& name = lang.table->GetString(speaker);
                EXPECT_FALSE(text.starts_with(name + ":")) << where;
            }
        }
    }
}

TEST(DialogLines, TheQuotedLinesStandWordForWordInBothLanguages) {
    struct Row { LocalStrings key; const char* english; const char* russian; };
    const Row rows[] = {
        {DIALOG_L1S1, "At last, we’ve returned to the Hardwood – the ruins of our ancient homeland...",
         "Вот мы и вернулись на руины нашей древней Родины."},
        {DIALOG_L18S7, "Done!", "Сделано!"},
        {DIALOG_L26S1, "*Limps* Uhhu hhu hhu ... Who has filled the whole forest with traps?!",
         "*Хромает* Ухху хху хху… Кто это весь лес капканами утыкал!?"},
        {DIALOG_L31S7, "Ua-hha-hha! IT. IS. SO. SIMPLE. If there is me, there is no you!",
         "Уа-хха-хха! ВСЁ. ОЧЕНЬ. ПРОСТО. Есть я - нет вас!"},
        {DIALOG_L34S19, "There will be, vorlins, there will be! But this is a completely different story...",
         "Будет вам, ворлины, всё вам будет! Но только это уже совсем другая история..."},
    };
    LangEng eng;
    LangRus rus;
    for (const Row& r : rows) {
        EXPECT_EQ(eng.GetString(r.key), r.english) << KeyName(r.key);
        EXPECT_EQ(rus.GetString(r.key), r.russian) << KeyName(r.key);
    }
}
