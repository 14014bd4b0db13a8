// The scenario against the story's tables: every line's speaker, text key, mood, portrait exit
// and command, and the dialog model's cursor and run-once rule.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <typeindex>
#include <vector>

#include "campaign/DialogScripts.h"
#include "campaign/SceneDialogAssets.h"
#include "campaign/SceneDialogParty.h"
#include "campaign/SceneDialogScenario.h"

namespace {

// The story's table: one row per dialog, one code per line: speaker letter, then the mood letter
// (none for Normal), then "!" for a portrait that leaves and "*" for a line with a command.
const char* const kDialogs[] = {
    "W S F* S* W* Sj Ff Sa Fs W Sj*",
    "F* Sj F W*",
    "Wj Zj* Wa Z Wa Z Sj Zj Ff S* W*",
    "Ff W Zj Ff S* Fj Wj Zf",
    "Ff Wa Fs Sf Zj Wa Sj W",
    "Wj Zs W Z* Ff W S W Zf",
    "Zf Sf Ff S Fa Sj Fs* Zf",
    "Wj Ff W Fs Sf W Z W",
    "Sj Ff S F* Wj S Fs W Ff Sj",
    "S Z S Z Sf Z Ff Wj Zj",
    "Wj Zj Sf Zj Fa Za W Ff W Ff Z",
    "Fj Ss Wa Fj S W S Wj",
    "S Ff S Z Sf Z Wa Zf Fs Wa Sa",
    "Sj Ff S Z S Z S Z Wa S Wa Zf S Z S Z",
    "Wj Z F",
    "T Wj T W T Sj Z",
    "S Z Ss Z S W Ss Zj Ss W Z S Z Sj Z",
    "S Z S Z S Z Sj Z Sj Z Sj Z",
    "Sj Fj W Ss W Fs Wa Zf Sf",
    "S Z Sf Zs Wa* Sa Fs* Zf S Z Wa",
    "Ff W S* Ef Mf* Nj* Zf Na* Ef Z E Sj Nj",
    "Nj* Wa Na Wa Na Zj Ns* Sj Z Sf Ff S Fa Sj F Z Wj Sj Ff",
    "N* Zj Nj Fj Sj Nj Z Na Sa Na Zs Sf Z Wa Sa Fa",
    "N Fa Na* Wj Ff S W S W Z",
    "W* Z Wj Zs Sj Z S Za Pj Zj P Ff Sj P Sf P S Pj*",
    "Z Pj Za Wa P Va!* Sf P Fa Ts S P W",
    "V* Sf Wj Va F Va* Fs Sf Vj Pf V P Va* Ps",
    "Vj W Pa Fs W P Wj P Fj Pa Fs Sj W P T* Pj Wj",
    "Sj Pa Fj Sa Fj Pa Fa Pa Ts Sf Ta Ff T* Pa Wa P Wa Pj",
    "Pj Tj Sj Fa Pa Sf P D* Ff Dj P Da Wa Ff T Pj Tf* Ff T Pj",
    "Wj Pj Sj Fa W Tf Da* T P Sj P Ta P E M* Pj Sj Fa",
    "Zf Wj Zf Pj Ff Za S Z Sj Zs* Da* F Ps Sj P Fa Pa Df Pa Da",
    "Df Wa Da! S T Za* Ta! Pj Zs Sj! F P Fa! Ss Zj Ss Wj Zj! T",
};
// Counts written apart from the rows above, so a code dropped or doubled in a row is caught before
// the scenario is blamed. They add up to the 404 checked at the end.
const int kLineCounts[] = {11, 4, 11, 8, 8, 9, 8, 8, 10, 9, 11, 8, 11, 16, 3, 7, 15,
                           12, 9, 11, 13, 19, 16, 10, 18, 13, 14, 17, 18, 20, 18, 20, 19};

// One line that carries a command. The dialog counts from 0 and the line from 1, so {0, 3} is the
// third line of the first dialog, the one coded F*.
struct Command {
    int dialog;
    int line;
    std::type_index type;
    float delay;
};
// Each row here needs a star in kDialogs at the same place and each star a row here, or the
// scenario test stops.
const Command kCommands[] = {
    {0, 3, typeid(MessageScriptL1ShowHouse), 1.2f},     {0, 4, typeid(MessageScriptL1ShowScout), 1.2f},
    {0, 5, typeid(MessageScriptL1ShowBarracks), 1.2f},  {0, 11, typeid(MessageScriptL1ShowMapMarker), 120},
    {1, 1, typeid(MSLevel2ShowAcorn), 0},               {1, 4, typeid(MSLevel2ShowAttentionOnClock), 120},
    {2, 2, typeid(MSL3ShowVillage), 0.5f},              {2, 10, typeid(MSLevel3ShowStone), 0},
    {2, 11, typeid(MSL3ShowWorkShop), 0.5f},            {3, 5, typeid(MSL4ShowBook), 0.5f},
    {5, 4, typeid(MSL6ShowScorpion), 0.5f},             {6, 7, typeid(MSL7ShowWall), 0},
    {8, 4, typeid(MSL9ShowFarm), 0},                    {19, 5, typeid(MSL20ShowSpider), 0},
    {19, 7, typeid(MSL20ShowSlug), 0},                  {20, 3, typeid(MSL21ShowFemale), 0},
    {20, 5, typeid(MSL21ShowMale), 0},                  {20, 6, typeid(MSL21ShowWinterella), 0},
    {20, 8, typeid(MSL21FrozeSectors), 0},              {21, 1, typeid(MSL22ShowWinterella), 0},
    {21, 7, typeid(MSL22SpawnEnemies), 0},              {22, 1, typeid(MSL23ShowWinterella), 0},
    {23, 3, typeid(MSL24Freeze), 0},                    {24, 1, typeid(MessageScriptL25ShowVillage), 0},
    {24, 18, typeid(MessageScriptL25ShowPrincess), 0},  {25, 6, typeid(MessageScriptL26PlaceWizard), 0},
    {26, 1, typeid(MessageScriptL27ShowMap), 0},        {26, 6, typeid(MessageScriptL27MakeWeather), 0},
    {26, 13, typeid(MessageScriptL27MakeWish), 0},      {27, 15, typeid(MessageScriptL28ShowAcademy), 0},
    {28, 13, typeid(MessageScriptL29CreateStumps), 0},  {29, 8, typeid(MSL30ShowWinterella), 0},
    {29, 17, typeid(MessageScriptL30Tomb), 0},          {30, 7, typeid(MSL31ShowWinterella), 0},
    {30, 15, typeid(MessageScriptL31Hole), 0},          {31, 10, typeid(MSL33DestroyWizard), 0},
    {31, 11, typeid(MSL33ShowWinterella), 0},           {32, 6, typeid(MSL33ShowVillage), 0},
};

// at throws for a letter not in the map, so a mistyped code stops the test instead of passing for
// some speaker. The map is static and built on the first call.
SceneDialogPartyKinds Speaker(char c) {
    static const std::map<char, SceneDialogPartyKinds> speakers = {
        {'F', SceneDialogPartyKinds::Finder},         {'W', SceneDialogPartyKinds::Warrior},
        {'S', SceneDialogPartyKinds::Scout},          {'Z', SceneDialogPartyKinds::Wizard},
        {'P', SceneDialogPartyKinds::Princess},       {'T', SceneDialogPartyKinds::Trader},
        {'N', SceneDialogPartyKinds::Winterella},     {'M', SceneDialogPartyKinds::PeasantMale},
        {'E', SceneDialogPartyKinds::PeasantFemale},  {'V', SceneDialogPartyKinds::WizardEvil},
        {'D', SceneDialogPartyKinds::WinterellaDead},
    };
    return speakers.at(c);
}

// Reads past the speaker letter and returns at the first mood letter. The marks ! and * match no
// case, so Va!* gives Anger and W* falls through to Normal.
SceneDialogEmotions Mood(const std::string& code) {
    for (char c : code.substr(1)) switch (c) {
            case 's': return SceneDialogEmotions::Sadness;
            case 'f': return SceneDialogEmotions::Fear;
            case 'j': return SceneDialogEmotions::Joy;
            case 'a': return SceneDialogEmotions::Anger;
        }
    return SceneDialogEmotions::Normal;
}

// Extraction with >> splits at white space, so each code comes out whole and never empty, which
// lets Mood skip its first letter and the test read code[0].
std::vector<std::string> Codes(int dialog) {
    std::istringstream in(kDialogs[dialog]);
    std::vector<std::string> codes;
    for (std::string c; in >> c;) codes.push_back(c);
    return codes;
}

}  // namespace

// Walks the scenario beside the two tables. For each dialog the row in kDialogs is first checked
// against its own count, then against the number of messages; only then are lines compared for
// key, speaker, mood, exit and command. ASSERT is used where a mismatch would lead to a bad index
// or pointer, EXPECT elsewhere so that one run lists as many differences as it can.
TEST(Scenario, EveryLineAsTheStoryTellsIt) {
    const SceneDialogScenario s;
    ASSERT_EQ(s.scenario.size(), 33u);
    int lines = 0, commands = 0;
    std::map<std::pair<int, int>, const Command*> byLine;
    // Keyed by dialog and 1-based line, for the lookup in the loop; the pointers stay good because
    // kCommands is a static array.
    for (const Command& c : kCommands) byLine[{c.dialog, c.line}] = &c;
    for (int d = 0; d < 33; ++d) {
        const auto codes = Codes(d);
        ASSERT_EQ(static_cast<int>(codes.size()), kLineCounts[d]) << "the table's own count, dialog " << d;
        const SceneDialog& dialog = *s.GetDialog(d);
        ASSERT_EQ(dialog.messages.size(), codes.size()) << "dialog " << d;
        // Dialogs 0 to 31 use their level's keys; the 33rd level's dialog uses those of level 34.
        const int keyLevel = d < 32 ? d + 1 : 34;
        for (size_t j = 0; j < codes.size(); ++j) {
            const SceneDialogMessage& m = *dialog.messages[j];
            const std::string& code = codes[j];
            const std::string where = "dialog " + std::to_string(d) + " line " + std::to_string(j + 1);
            // j counts from 0 and the keys from 1: dialog 0, j 2 gives DIALOG_L1S3, and the last
            // dialog opens with DIALOG_L34S1.
            EXPECT_EQ(KeyName(m.message), "DIALOG_L" + std::to_string(keyLevel) + "S" + std::to_string(j + 1)) << where;
            EXPECT_EQ(m.partyKind, Speaker(code[0])) << where;
            EXPECT_EQ(m.emotion, Mood(code)) << where;
            EXPECT_EQ(m.hideAfterShow, code.find('!') != std::string::npos) << where;
            EXPECT_FALSE(m.isFinishScript) << where;
            const bool carries = code.find('*') != std::string::npos;
            auto it = byLine.find({d, static_cast<int>(j + 1)});
            // Must stop on a mismatch, since a starred line absent from kCommands would leave the
            // iterator at the end and the code below reads it->second.
            ASSERT_EQ(carries, it != byLine.end()) << "the two tables agree, " << where;
            if (!carries) {
                EXPECT_EQ(m.script, nullptr) << where;
                EXPECT_EQ(m.scriptDelay, 0.0f) << where;
                continue;
            }
            ++commands;
            ASSERT_NE(m.script, nullptr) << where;
            // typeid on the object, not the pointer, gives the real class behind IMessageScript.
            EXPECT_EQ(std::type_index(typeid(*m.script)), it->second->type) << where;
            EXPECT_FLOAT_EQ(m.scriptDelay, it->second->delay) << where;
        }
        lines += static_cast<int>(codes.size());
    }
    // Totals are a last check on the loop: 404 is the sum of kLineCounts and 38 the number of rows
    // in kCommands.
    EXPECT_EQ(lines, 404);
    EXPECT_EQ(commands, 38);
}

TEST(Scenario, TheLastLevelsDialogAndTheEnd) {
    const SceneDialogScenario s;
    ASSERT_NE(s.GetDialog(32), nullptr);
    EXPECT_EQ(KeyName(s.GetDialog(32)->messages.front()->message), "DIALOG_L34S1");
    // 33 is one past the last index; both it and a negative index must answer null, not read
    // outside the list.
    EXPECT_EQ(s.GetDialog(33), nullptr);
    EXPECT_EQ(s.GetDialog(-1), nullptr);
    // Every command is an object of its own, even two lines of one class.
    EXPECT_NE(s.GetDialog(0)->messages[2]->script.get(), s.GetDialog(0)->messages[3]->script.get());
}

namespace {

// A command that counts its runs in an int owned by the test, since the script itself is moved
// into the message. The int has to outlive the dialog.
struct CountingScript : IMessageScript {
    int* runs;
    explicit CountingScript(int* r) : runs(r) {}
    void Do() override { ++*runs; }
};

}  // namespace

// Two messages are enough: the first has a command and no mood given, the second a mood and no
// command. The test walks past the end, fires the scripts, then resets and starts over.
TEST(SceneDialogModel, TheCursorKeepsCountingAndResetReArmsCommands) {
    int runs = 0;
    SceneDialog d;
    d.AddMessage(std::make_unique<SceneDialogMessage>(SceneDialogPartyKinds::Scout, LocalStrings::DIALOG_L1S1,
                                                      std::make_unique<CountingScript>(&runs), 0.0f));
    d.AddMessage(std::make_unique<SceneDialogMessage>(SceneDialogPartyKinds::Finder, LocalStrings::DIALOG_L1S2,
                                                      SceneDialogEmotions::Joy, nullptr, 0.0f));
    EXPECT_EQ(d.GetNextMessage(), d.messages[0].get());
    EXPECT_EQ(d.curMessage, 1);
    EXPECT_EQ(d.GetNextMessage(), d.messages[1].get());
    EXPECT_EQ(d.GetNextMessage(), nullptr);
    EXPECT_EQ(d.GetNextMessage(), nullptr);
    // Four calls were made for two messages, and the two that returned null counted as well.
    EXPECT_EQ(d.curMessage, 4) << "the cursor counts on past the end";

    d.messages[0]->DoScript();
    d.messages[0]->DoScript();
    d.messages[1]->DoScript();
    EXPECT_EQ(runs, 1) << "once per showing; a line without a command ignores it";
    // Reset does two things checked here: the cursor goes back to 0 and the script that had run
    // may run again, taking runs from 1 to 2.
    d.Reset();
    EXPECT_EQ(d.curMessage, 0);
    EXPECT_EQ(d.GetNextMessage(), d.messages[0].get());
    d.messages[0]->DoScript();
    EXPECT_EQ(runs, 2) << "the next showing runs it again";
}

TEST(SceneDialogModel, SpeakersAndPortraits) {
    const SceneDialogPartyDictionary parties;
    EXPECT_EQ(parties.dictionary.size(), 11u);
    // The living and the dead Winterella share one name key, so kind is compared as well as name
    // to tell the two entries apart.
    const std::pair<SceneDialogPartyKinds, const char*> names[] = {
        {SceneDialogPartyKinds::Finder, "VORLIN_FINDER_NAME"},
        {SceneDialogPartyKinds::Scout, "VORLIN_SCOUT_NAME"},
        {SceneDialogPartyKinds::Warrior, "VORLIN_WARRIOR_NAME"},
        {SceneDialogPartyKinds::Wizard, "VORLIN_WIZARD_NAME"},
        {SceneDialogPartyKinds::Trader, "VORLIN_TRADER_NAME"},
        {SceneDialogPartyKinds::Princess, "VORLIN_PRINCESS_NAME"},
        {SceneDialogPartyKinds::Winterella, "VORLIN_WINTERELLA_NAME"},
        {SceneDialogPartyKinds::PeasantMale, "VORLIN_PEASANT_MALE_NAME"},
        {SceneDialogPartyKinds::PeasantFemale, "VORLIN_PEASANT_FEMALE_NAME"},
        {SceneDialogPartyKinds::WizardEvil, "VORLIN_WIZARD_EVIL_NAME"},
        {SceneDialogPartyKinds::WinterellaDead, "VORLIN_WINTERELLA_NAME"},
    };
    for (const auto& [kind, key] : names) {
        ASSERT_NE(parties.GetParty(kind), nullptr) << key;
        EXPECT_EQ(parties.GetParty(kind)->kind, kind) << key;
        EXPECT_EQ(KeyName(parties.GetParty(kind)->name), key);
    }
    EXPECT_EQ(parties.GetParty(static_cast<SceneDialogPartyKinds>(11)), nullptr);

    SceneDialogAssets assets;
    // FillFrom builds a path from the prefix, the speaker and the mood: P/ with Finder and Normal
    // gives P/Finder/Normal.
    assets.FillFrom("P/");
    EXPECT_EQ(*assets.GetPartySprite(SceneDialogPartyKinds::Finder, SceneDialogEmotions::Normal), "P/Finder/Normal");
    // Addresses are compared, so the lookup must return this very field, not just an equal path.
    EXPECT_EQ(&assets.WinterellaDeadAnger,
              assets.GetPartySprite(SceneDialogPartyKinds::WinterellaDead, SceneDialogEmotions::Anger));
    EXPECT_EQ(&assets.PeasantFemaleJoy,
              assets.GetPartySprite(SceneDialogPartyKinds::PeasantFemale, SceneDialogEmotions::Joy));
    // Null is the answer for a bad speaker, a bad mood or a negative value; callers have to expect
    // it.
    EXPECT_EQ(assets.GetPartySprite(static_cast<SceneDialogPartyKinds>(11), SceneDialogEmotions::Joy), nullptr);
    EXPECT_EQ(assets.GetPartySprite(SceneDialogPartyKinds::Scout, static_cast<SceneDialogEmotions>(5)), nullptr);
    EXPECT_EQ(assets.GetPartySprite(static_cast<SceneDialogPartyKinds>(-1), SceneDialogEmotions::Joy), nullptr);
}
