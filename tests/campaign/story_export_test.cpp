// The review export of the story: every line of the real scenario in speaking order, with its
// speaker, command and leaving portrait; the checked-in files equal a fresh export; a failed or
// refused export leaves what was there.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>

#include "campaign/SceneDialogParty.h"
#include "campaign/SceneDialogScenario.h"
#include "campaign/StoryExport.h"
#include "localisation/LangEng.h"
#include "localisation/LangRus.h"
#include "save/SaveFiles.h"

namespace {

// Binary mode keeps line endings as they are on disk, so comparisons with a fresh export are byte
// for byte. A file that cannot be opened reads as an empty string, which then fails the comparison
// instead of throwing.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Renders in memory, with no file touched, so it serves as the expected text for both the
// checked-in files and the runner's output. Any language but Russian gives the English text.
std::string Story(Locals local) {
    const SceneDialogScenario scenario;
    const SceneDialogPartyDictionary parties;
    if (local == Locals::Rus) return StoryMarkdown(scenario, parties, LangRus(), local);
    return StoryMarkdown(scenario, parties, LangEng(), local);
}

// Counts matches that don't overlap. A pattern may take in the newline before its line or the one
// after it, but not both, or every second one of adjacent lines would be missed.
int Count(const std::string& text, const std::regex& pattern) {
    return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), pattern), std::sregex_iterator()));
}

// The text of `line` (1-based) of the level's section, from its number to the end of the line.
std::string LineOf(const std::string& story, const std::string& levelWord, int level, int line) {
    // The newline closing the heading keeps level 2 from matching "## Level 21". A level that
    // isn't there gives an empty string, so the caller's check fails and prints nothing for the
    // line.
    size_t at = story.find("\n## " + levelWord + " " + std::to_string(level) + "\n");
    if (at == std::string::npos) return "";
    at = story.find("\n" + std::to_string(line) + ". ", at);
    if (at == std::string::npos) return "";
    size_t end = story.find('\n', at + 1);
    // Skips the newline that the match began with. If the text ends without a newline, `end` is
    // npos and substr clamps the huge length to what is left.
    return story.substr(at + 1, end - at - 1);
}

// The folder's name joins the running test's name and the process id, so tests run in parallel
// processes don't share one. It can only be made inside a running test, as it asks gtest for the
// current one.
struct TempDir {
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("vorlins-story-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                                  "-" + std::to_string(::getpid()));
    TempDir() {
        // Clears what an earlier run with the same name and process id may have left, so a check
        // that a file doesn't exist starts from an empty folder.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempDir() { std::filesystem::remove_all(path); }
};

// Writes the temporary file, then fails to put it in place.
struct FailingRename : SaveFiles {
    // Only the last step is replaced; the rest of SaveFiles works on the real disk. The message is
    // what the failed write test looks for in the reported error.
    void Rename(const std::filesystem::path&, const std::filesystem::path&) override {
        throw std::runtime_error("the disk is full");
    }
};

// Goes through the shell, so callers quote their paths, and stderr is folded into the log beside
// stdout. The log is appended to, not reset. The result is pclose's wait status, not a plain exit
// code: compare it with 0 only.
int RunRunner(const std::string& args, std::string& log) {
    std::string cmd = std::string(VORLINS_RUNNER_PATH) + " " + args + " 2>&1";
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return -1;
    char buf[512];
    while (fgets(buf, sizeof buf, pipe)) log += buf;
    // Waits for the runner to end, so the file it wrote can be read straight after.
    return pclose(pipe);
}

}  // namespace

TEST(StoryExport, TheCheckedInFilesEqualAFreshExport) {
    const std::filesystem::path docs = std::filesystem::path(VORLINS_TESTS_DIR) / ".." / "docs";
    EXPECT_EQ(Read(docs / "story.en.md"), Story(Locals::Eng))
        << "docs/story.en.md is stale: vorlins-run --export-story en docs/story.en.md";
    EXPECT_EQ(Read(docs / "story.ru.md"), Story(Locals::Rus))
        << "docs/story.ru.md is stale: vorlins-run --export-story ru docs/story.ru.md";
}

// Every line of every dialog, in the scenario's order, once each; the levels' headings and tasks.
TEST(StoryExport, HoldsEveryLineInSpeakingOrder) {
    const SceneDialogScenario scenario;
    for (Locals local : {Locals::Eng, Locals::Rus}) {
        LangEng eng;
        LangRus rus;
        // The cast gives both branches the common base type; the result refers to `eng` or `rus`
        // without copying.
        const ILangDoc& texts = local == Locals::Rus ? static_cast<const ILangDoc&>(rus) : eng;
        const std::string story = Story(local);
        // The totals catch an extra or repeated line, which the ordered search below would pass
        // over. They change whenever the scenario gains or loses a line or a level.
        EXPECT_EQ(Count(story, std::regex("\n[0-9]+\\. ")), 404) << LocalsName(local);
        EXPECT_EQ(Count(story, std::regex("\n## ")), 33) << LocalsName(local);
        size_t at = 0;
        for (int i = 0; i < SceneDialogScenario::kDialogsCount; ++i)
            for (const auto& line : scenario.GetDialog(i)->messages) {
                // The "): " that closes the speaker's mood ties the text to the start of a speech,
                // so the same words in the middle of another line don't count.
                const std::string text = "): " + texts.GetString(line->message);
                size_t found = story.find(text, at);
                ASSERT_NE(found, std::string::npos) << LocalsName(local) << " dialog " << i << ": "
                                                    << KeyName(line->message) << " missing or out of order";
                // Moving past the whole text makes two lines with equal words need two places in
                // the story, the second after the first.
                at = found + text.size();
            }
    }
    const std::string en = Story(Locals::Eng);
    EXPECT_NE(en.find("\n## Level 1\n\nTask: " + LangEng().GetString(LocalStrings::LEVELTARGET_1) + "\n"), std::string::npos);
    EXPECT_NE(en.find("\n## Level 33\n\nTask: " + LangEng().GetString(LocalStrings::LEVELTARGET_33) + "\n"),
              std::string::npos);
    // The book level has no task text: its heading goes straight to the lines.
    EXPECT_NE(en.find("\n## Level 18\n\n1. Rusty (normal): "), std::string::npos);
    EXPECT_EQ(en.find("## Level 34"), std::string::npos);
}

// Speakers, moods, commands and leaving portraits as the scenario tells them.
TEST(StoryExport, NamesEachLinesSpeakerMoodCommandAndLeaving) {
    // Level and line count from 1, as in the export. The texts are only beginnings, enough to fix
    // the number, speaker and mood.
    struct Row { int level, line; const char* english; const char* russian; };
    const Row rows[] = {
        {1, 1, "1. Croxy (normal): At last,", "1. Крокси (спокойно): Вот мы и вернулись"},
        {1, 3, "3. Squashy (normal): ", "3. Мякиш (спокойно): "},
        {1, 11, "11. Rusty (joy): ", "11. Крадич (радость): "},
        {21, 5, "5. Peasant (fear): ", "5. Крестьянин (страх): "},
        {21, 4, "4. Peasant woman (fear): ", "4. Крестьянка (страх): "},
        {26, 6, "6. Rozeze (anger): ", "6. Гадич (гнев): "},
        {30, 8, "8. Winterella (normal): ", "8. Змерзлина (спокойно): "},
        {32, 10, "10. Sofulus (sadness): ", "10. Мудрич (грусть): "},
        {25, 18, "18. Gordy (joy): ", "18. Горди (радость): "},
        {33, 19, "19. Swindly (normal): There will be, vorlins", "19. Прохвост (спокойно): Будет вам, ворлины"},
    };
    const std::string en = Story(Locals::Eng), ru = Story(Locals::Rus);
    for (const Row& r : rows) {
        EXPECT_TRUE(LineOf(en, "Level", r.level, r.line).starts_with(r.english)) << LineOf(en, "Level", r.level, r.line);
        EXPECT_TRUE(LineOf(ru, "Уровень", r.level, r.line).starts_with(r.russian)) << LineOf(ru, "Уровень", r.level, r.line);
    }
    struct Mark { int level, line; const char* end; };
    const Mark marks[] = {
        {1, 3, " [MessageScriptL1ShowHouse]"}, {1, 11, " [MessageScriptL1ShowMapMarker]"},
        {2, 4, " [MSLevel2ShowAttentionOnClock]"}, {22, 7, " [MSL22SpawnEnemies]"},
        {26, 6, " [MessageScriptL26PlaceWizard] (slides out)"}, {32, 11, " [MSL33ShowWinterella]"},
        {33, 3, "! Remember that! (slides out)"}, {33, 6, " [MSL33ShowVillage]"}, {33, 18, " (slides out)"},
    };
    for (const Mark& m : marks)
        EXPECT_TRUE(LineOf(en, "Level", m.level, m.line).ends_with(m.end)) << LineOf(en, "Level", m.level, m.line);
    // The command keeps its name in Russian, while the leaving note is translated.
    EXPECT_TRUE(LineOf(ru, "Уровень", 26, 6).ends_with(" [MessageScriptL26PlaceWizard] (уходит)"));
    EXPECT_EQ(Count(en, std::regex(" \\[[A-Za-z0-9]+\\]")), 38);
    // The newline in the pattern counts a leaving note only at the end of its line; commands are
    // counted without one, since a leaving note may follow them.
    EXPECT_EQ(Count(en, std::regex(" \\(slides out\\)\n")), 6);
    EXPECT_EQ(Count(ru, std::regex(" \\(уходит\\)\n")), 6);
}

TEST(StoryExport, TheRunnerWritesTheAskedLanguage) {
    TempDir dir;
    std::string log;
    const std::filesystem::path file = dir.path / "story.ru.md";
    EXPECT_EQ(RunRunner("--export-story ru '" + file.string() + "'", log), 0) << log;
    EXPECT_EQ(Read(file), Story(Locals::Rus));
}

TEST(StoryExport, AnUnknownLanguageIsRefusedAndWritesNothing) {
    TempDir dir;
    std::string log;
    const std::filesystem::path file = dir.path / "story.de.md";
    EXPECT_NE(RunRunner("--export-story de '" + file.string() + "'", log), 0);
    EXPECT_NE(log.find("unknown language \"de\""), std::string::npos) << log;
    EXPECT_FALSE(std::filesystem::exists(file));
    // Without this the second run's text would be added to the first's.
    log.clear();
    EXPECT_NE(RunRunner("--export-story en", log), 0);
    EXPECT_NE(log.find("needs a value"), std::string::npos) << log;
}

// A write that cannot finish reports why and leaves the earlier export as it was.
TEST(StoryExport, AFailedWriteKeepsTheEarlierFile) {
    TempDir dir;
    const std::filesystem::path file = dir.path / "story.en.md";
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // export starts.
    std::ofstream(file) << "an earlier export";
    std::string error;
    FailingRename disk;
    // The exception from the rename must come back as false with its text in `error`, not escape
    // to the caller.
    EXPECT_FALSE(ExportStory("en", file, error, disk));
    EXPECT_NE(error.find("the disk is full"), std::string::npos) << error;
    EXPECT_EQ(Read(file), "an earlier export");
    // The half-way file is cleaned up too, not just kept from replacing the export.
    EXPECT_FALSE(std::filesystem::exists(TemporaryFileFor(file)));

    // A folder that does not exist: the runner says so and fails.
    std::string log;
    EXPECT_NE(RunRunner("--export-story en '" + (dir.path / "missing" / "story.en.md").string() + "'", log), 0);
    EXPECT_NE(log.find("--export-story"), std::string::npos) << log;
    EXPECT_EQ(Read(file), "an earlier export");
}
