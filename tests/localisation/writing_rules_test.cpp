// The rules every text of both tables is written by: plain, well-formed text; line breaks and
// spaces at the ends only where a caller needs them; numbers that agree with the game's rules.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "frame/base/IDifLevel.h"
#include "frame/base/Settings.h"
#include "items/FindsDictionary.h"
#include "items/FindsManager.h"
#include "localisation/LangEng.h"
#include "localisation/LangRus.h"
#include "localisation/lang_world.h"

namespace {

using enum LocalStrings;

// Why `s` is not well-formed UTF-8 of shown text (no control characters but the line break), or
// empty when it is.
std::string Utf8Fault(std::string_view s) {
    // The loop has no step of its own: each pass decodes one whole character and moves `i` on by
    // its length, so after a well-formed character `i` stands on the next lead byte.
    for (size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        // The lead byte's top bits give the length: 0 means one byte, 110 two, 1110 three, 11110
        // four. A length of 0 marks a byte that cannot open a character, such as a stray
        // continuation byte.
        int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        // Must come before the continuation bytes are read: a sequence cut off by the end of the
        // text is reported here, so the inner loop never reads past it.
        if (len == 0 || i + len > s.size()) return "a broken sequence at byte " + std::to_string(i);
        // The mask strips the length marker: 0x1F for two bytes, 0x0F for three, 0x07 for four.
        // The bytes D0 92 leave 0x10 here, and the six bits 0x12 added below make 0x412, the
        // Russian В.
        uint32_t c = len == 1 ? b : b & (0xFF >> (len + 1));
        for (int k = 1; k < len; ++k) {
            auto t = static_cast<unsigned char>(s[i + k]);
            if ((t >> 6) != 0x2) return "a broken sequence at byte " + std::to_string(i);
            c = (c << 6) | (t & 0x3F);
        }
        // The smallest code point that needs each length, indexed by `len`. The bytes C0 AF decode
        // to 0x2F, less than the 0x80 where two-byte forms begin, so they are refused as overlong.
        const uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < least[len]) return "an overlong form at byte " + std::to_string(i);
        // Surrogate halves and values past the end of Unicode fit the bit pattern of three or four
        // bytes, so only the decoded value can rule them out.
        if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return "no character at byte " + std::to_string(i);
        if ((c < 0x20 && c != '\n') || c == 0x7F) return "a control character at byte " + std::to_string(i);
        i += len;
    }
    return "";
}

// Walks the key values from 0 to N - 1 in order and skips those for which the dictionary has no
// entry. The tests built on it therefore judge the texts that exist and do not report a key
// without one.
template <class Key, int N, class F>
void ForEachEntry(const TextDictionary<Key, N>& d, F f) {
    for (int v = 0; v < N; ++v) {
        auto key = static_cast<Key>(v);
        if (const std::string* text = d.Find(key)) f(key, *text);
    }
}

bool IsDialog(LocalStrings key) { return KeyName(key).starts_with("DIALOG_"); }

// The pieces a caller joins with a value, and which of their ends carry a space:
// English leading, English trailing, Russian leading, Russian trailing.
using Ends = std::tuple<bool, bool, bool, bool>;
// A key that is not listed must have no space at either end, in both languages (Russian dialog
// lines may end in one). A new text that is joined with a value needs an entry here, or the
// end-space test fails.
const std::map<LocalStrings, Ends>& Pieces() {
    // The two shapes where both languages agree. Other shapes spell out all four flags:
    // MESSAGE_WeatherCounter_d2 has a space only at the end in English but at both ends in
    // Russian.
    constexpr Ends lead{true, false, true, false}, trail{false, true, false, true};
    static const std::map<LocalStrings, Ends> pieces = {
        {LABEL_VorlinIsDead1, trail}, {LABEL_VorlinIsDead2, lead}, {LABEL_VorlinIsDeadHard1, trail},
        {LABEL_VorlinIsDeadHard2, lead}, {MESSAGE_NoInstrument_d, trail}, {MESSAGE_ActionNotAllowed_d2, trail},
        {MESSAGE_PressFindLearnDilog_d2, lead}, {MESSAGE_AttackVillageBuildingCrushed, trail},
        {MESSAGE_UnknownFind_d1, trail}, {MESSAGE_UnknownFind_d2, lead}, {MESSAGE_FindDescr_Instrument, trail},
        {MESSAGE_WeatherCounter_d1GOOD, trail}, {MESSAGE_WeatherCounter_d1NORM, trail},
        {MESSAGE_WeatherCounter_d1BAD, trail}, {MESSAGE_WeatherCounter_d2, {false, true, true, true}},
        {MESSAGE_WeatherCounter_d3, lead}, {MESSAGE_TorchInstalledBookInfo, trail},
        {MAPEVENTS_Hurricane_d1, trail}, {MAPEVENTS_Hurricane_d2, lead}, {MAPEVENTS_Treasure_d1, trail},
        {MAPEVENTS_Treasure_d2, {true, true, true, true}}, {MAPEVENTS_ScorpionsAmbush_d1, trail},
        {MAPEVENTS_ScorpionsAmbush_d2, lead}, {MAPEVENTS_HealthBerry_d, trail},
        // These follow the unit's name; the English frosty paw goes on with "’s".
        {MAPEVENTS_BeeAmbush_d, lead}, {MAPEVENTS_EnemyTrail_d, lead}, {MAPEVENTS_FogWitch_d, lead},
        {MAPEVENTS_Map_d, lead}, {MAPEVENTS_Trap_d, lead}, {MAPEVENTS_AntsAmbush_d, lead},
        {MAPEVENTS_SpidersAmbush_d, lead}, {MAPEVENTS_StrengthTree_d, lead}, {MAPEVENTS_DefenceTree_d, lead},
        {MAPEVENTS_FrostyPaw_d, {false, false, true, false}}, {MAPEVENTS_HotPaw_d, lead},
        {MAPEVENTS_RushOfSteps_d, lead}, {MAPEVENTS_Pet_d, lead},
    };
    return pieces;
}

// The folk's name is written small inside a sentence; a capital stands only where a sentence or a
// quotation opens.
bool FolkNameCasedWell(const std::string& text, std::string_view capital) {
    // A plain substring search, so longer forms such as "Vorlins" are judged too.
    for (size_t at = text.find(capital); at != std::string::npos; at = text.find(capital, at + 1)) {
        // A name that opens the text is fine, and skipping it also keeps `at - 1` below from
        // wrapping around.
        if (at == 0) continue;
        size_t before = text.find_last_not_of(' ', at - 1);
        if (before == std::string::npos) continue;
        char c = text[before];
        // In "Run! Vorlin" the last non-space byte before the name is '!', which passes; in "the
        // Vorlin" it is 'e', which fails. One byte is enough for Russian as well, since no byte of
        // a multi-byte UTF-8 character equals an ASCII sign.
        if (c != '.' && c != '!' && c != '?' && c != '\n' && c != '"') return false;
    }
    return true;
}

}  // namespace

TEST(LangWriting, EveryTextIsWellFormedPlainText) {
    LangEng eng;
    LangRus rus;
    for (const ILangDoc* table : {static_cast<const ILangDoc*>(&eng), static_cast<const ILangDoc*>(&rus)}) {
        const char* lang = table == &eng ? "English" : "Russian";
        // Uses EXPECT throughout, so one run lists every faulty text of both languages instead of
        // stopping at the first.
        auto check = [&](std::string_view name, const std::string& text) {
            std::string fault = Utf8Fault(text);
            EXPECT_TRUE(fault.empty()) << lang << " " << name << ": " << fault;
            // The last sign is a backslash followed by the letter n, that is, a line break left as
            // typed characters; a real one is allowed here.
            for (std::string_view sign : {"{", "}", "%", "<", ">", "N_T", "\\n"})
                EXPECT_EQ(text.find(sign), std::string::npos) << lang << " " << name << " holds " << sign;
            if (table == &rus) {
                EXPECT_EQ(text.find("«"), std::string::npos) << name << ": straight quotes only";
                EXPECT_EQ(text.find("»"), std::string::npos) << name << ": straight quotes only";
            }
        };
        ForEachEntry(table->Dictionary(), [&](LocalStrings k, const std::string& t) { check(KeyName(k), t); });
        // The quest texts have their own key type and dictionary; the other tests in this file do
        // not look at them.
        ForEachEntry(table->DictionaryQuests(), [&](TQLocalStrings k, const std::string& t) { check(KeyName(k), t); });
    }
}

TEST(LangWriting, LineBreaksAndEndSpacesStandOnlyWhereACallerNeedsThem) {
    LangEng eng;
    LangRus rus;
    auto starts = [](const std::string& t) { return !t.empty() && t.front() == ' '; };
    auto ends = [](const std::string& t) { return !t.empty() && t.back() == ' '; };
    for (bool russian : {false, true}) {
        const ILangDoc& table = russian ? static_cast<const ILangDoc&>(rus) : eng;
        const char* lang = russian ? "Russian " : "English ";
        ForEachEntry(table.Dictionary(), [&](LocalStrings key, const std::string& text) {
            // The epilogue is the one text that may hold line breaks; its own layout is checked
            // after the loop.
            if (key != LABEL_Titles_d1) {
                EXPECT_EQ(text.find('\n'), std::string::npos) << lang << KeyName(key);
            }
            auto piece = Pieces().find(key);
            // `Ends{}` is four times false, so a text that is no piece must have no space at
            // either end.
            Ends want = piece == Pieces().end() ? Ends{} : piece->second;
            bool lead = russian ? std::get<2>(want) : std::get<0>(want);
            bool trail = russian ? std::get<3>(want) : std::get<1>(want);
            // Compared for equality, so a piece that lost its space fails just as a stray space
            // does. This also holds for Russian dialog lines, which are excused only from the
            // check of the end.
            EXPECT_EQ(starts(text), lead) << lang << KeyName(key) << ": \"" << text << "\"";
            // A Russian dialog line may end in a space; nothing else may unless it is a piece.
            if (!(russian && IsDialog(key))) {
                EXPECT_EQ(ends(text), trail) << lang << KeyName(key) << ": \"" << text << "\"";
            }
        });
    }
    // The epilogue's paragraphs are parted by one blank line.
    const std::string& epilogue = eng.GetString(LABEL_Titles_d1);
    // Only the English epilogue is held to this: at least one blank line, and never two in a row.
    EXPECT_NE(epilogue.find("\n\n"), std::string::npos);
    EXPECT_EQ(epilogue.find("\n\n\n"), std::string::npos);
}

TEST(LangWriting, TheFolkIsNamedSmallInsideASentence) {
    LangEng eng;
    LangRus rus;
    ForEachEntry(eng.Dictionary(), [&](LocalStrings key, const std::string& text) {
        if (!IsDialog(key)) {
            EXPECT_TRUE(FolkNameCasedWell(text, "Vorlin")) << KeyName(key) << ": " << text;
        }
    });
    ForEachEntry(rus.Dictionary(), [&](LocalStrings key, const std::string& text) {
        if (!IsDialog(key)) {
            EXPECT_TRUE(FolkNameCasedWell(text, "Ворлин")) << KeyName(key) << ": " << text;
        }
    });
}

// The numbers some texts state come from the game's rules; the texts must say the same.
TEST(LangWriting, NumbersInTheTextsAgreeWithTheRules) {
    LangWorld world("en");
    world.Started();
    auto* finds = world.engine.scene().CreateObject("FindsManager")->AddComponent<FindsManager>();
    finds->Initialize();
    const FindsDictionary& table = *finds->dictionary;
    // The kind must have a weapon row in the table, since the result is dereferenced unchecked;
    // armour is looked up the same way as guns and spears.
    auto defence = [&](FindKinds k) { return table.GetSFindWeapon(k)->defend; };
    auto attack = [&](FindKinds k) { return table.GetSFindWeapon(k)->attack; };
    // The texts give one trap limit for all difficulties, so the three presets have to agree
    // before that number can be looked for; if they differ, the test stops here.
    int traps = DifLevelEasy().trapMaxCount;
    ASSERT_EQ(DifLevelNorm().trapMaxCount, traps);
    ASSERT_EQ(DifLevelHard().trapMaxCount, traps);
    const std::string torches = std::to_string(Settings::maxTorchesCount);
    const std::string crystals = std::to_string(Settings::maxTorchesCrystalCount);

    struct Row { LocalStrings key; std::vector<std::string> numbers; };
    // Numbers built from `torches`, `crystals`, `traps`, `defence` and `attack` follow the rules
    // by themselves. Those written as literals do not, and must be changed here by hand along with
    // the rule and both texts.
    const Row rows[] = {
        {FIND_Torch_d, {torches}},
        {FIND_TorchCrystal_d, {crystals}},
        {FIND_Trap_d, {std::to_string(traps)}},
        {FIND_PaidGordyArmor_d, {"+" + std::to_string(defence(FindKinds::PaidGordyArmor))}},
        {FIND_PaidSquashyArmor_d, {"+" + std::to_string(defence(FindKinds::PaidSquashyArmor))}},
        {FIND_PaidKradichGun_d, {"2", "+" + std::to_string(attack(FindKinds::PaidKradichGun))}},
        {FIND_PaidCroxySpear_d, {"+" + std::to_string(attack(FindKinds::PaidCroxySpear))}},
        {MESSAGE_TooMuchTraps_d, {std::to_string(traps)}},
        {MESSAGE_TooMuchTorches_d, {torches, crystals}},
        {LEVELTARGET_21, {"3"}},
        {LEVELTARGET_22, {"6"}},
        // The map events' own effects: +2 for 7 turns, and 5 fresh steps.
        {MAPEVENTS_StrengthTree_d, {"+2", "7"}},
        {MAPEVENTS_DefenceTree_d, {"+2", "7"}},
        {MAPEVENTS_RushOfSteps_d, {"+5"}},
    };
    LangEng eng;
    LangRus rus;
    for (const Row& r : rows)
        for (const std::string& n : r.numbers) {
            // Matches the digits anywhere in the text, so a bonus is searched with its plus sign:
            // a defence of 3 is looked for as "+3".
            EXPECT_NE(eng.GetString(r.key).find(n), std::string::npos) << KeyName(r.key) << " in English lacks " << n;
            EXPECT_NE(rus.GetString(r.key).find(n), std::string::npos) << KeyName(r.key) << " in Russian lacks " << n;
        }
    // A lone digit says little about the wording, so the English targets must also call it a
    // minimum.
    EXPECT_NE(eng.GetString(LEVELTARGET_21).find("at least 3"), std::string::npos);
    EXPECT_NE(eng.GetString(LEVELTARGET_22).find("at least 6"), std::string::npos);
}

// Find names stand alone and inside sentences; descriptions are a few sentences.
TEST(LangWriting, FindNamesAreShortAndDescriptionsAFewSentences) {
    LangEng eng;
    LangRus rus;
    auto words = [](const std::string& s) {
        int n = 0;
        bool in = false;
        for (char c : s) {
            bool space = c == ' ';
            // Counts the starts of runs of non-spaces, so doubled spaces add nothing and a
            // hyphenated word is one word.
            if (!space && !in) ++n;
            in = !space;
        }
        return n;
    };
    // An end mark counts only before a space or at the end of the text: "Gives 1.5 more. Use it!"
    // has two sentences, and "..." counts once. A text without a closing mark can come to 0 and
    // fail the lower bound.
    auto sentences = [](const std::string& s) {
        int n = 0;
        for (size_t i = 0; i < s.size(); ++i)
            if ((s[i] == '.' || s[i] == '!' || s[i] == '?') && (i + 1 == s.size() || s[i + 1] == ' ')) ++n;
        return n;
    };
    for (const ILangDoc* table : {static_cast<const ILangDoc*>(&eng), static_cast<const ILangDoc*>(&rus)}) {
        ForEachEntry(table->Dictionary(), [&](LocalStrings key, const std::string& text) {
            std::string_view name = KeyName(key);
            if (!name.starts_with("FIND_")) return;
            // Needed on its own, because an empty name has 0 words and would pass the limit of
            // four.
            EXPECT_FALSE(text.empty()) << name;
            if (name.ends_with("_n")) {
                EXPECT_LE(words(text), 4) << name << ": " << text;
            }
            if (name.ends_with("_d")) {
                EXPECT_GE(sentences(text), 1) << name << ": " << text;
                EXPECT_LE(sentences(text), 3) << name << ": " << text;
            }
        });
    }
}
