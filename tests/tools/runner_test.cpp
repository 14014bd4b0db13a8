/*
 * Tests the script runner at two levels. The in-process tests feed script text to
 * eng::ScriptRunner over a small canvas and read back the result, a click counter, the log or the
 * printed tree. The RunnerProgram tests use the game fixture: one walks the live scene inside the
 * test process, the others start the built program on the fixture's data directory and judge its
 * exit status, its output and the files it leaves there.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <vector>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/script_command.h"
#include "engine/script_runner.h"
#include "engine/ui_builder.h"
#include "support/GameFixture.h"

namespace {

// One script and the result expected of it. The line counts from 1 and is 0 when the script
// passes; the fragment only has to occur somewhere in the message, so an empty one accepts any
// message.
struct ScriptCase {
    const char* script;
    bool ok;
    int line;
    const char* fragment;
};

TEST(ScriptRunner, RejectsBadLinesWithTheirNumber) {
    eng::Engine engine;
    auto* canvas = eng::ui::MakeCanvas(engine.scene(), "Menu");
    // The two buttons add different amounts, so one sum shows which were pressed: 1 + 10 = 11
    // means each exactly once.
    int clicks = 0;
    eng::ui::MakeButton(canvas->gameObject(), "Play", {0, 0}, {200, 80}, "", "", 20, [&] { ++clicks; });
    eng::ui::MakeButton(canvas->gameObject(), "Play \"Now\"", {0, 200}, {200, 80}, "", "", 20, [&] { clicks += 10; });
    // The rows share the engine and the buttons, so presses add up over the whole table. Only the
    // first two rows reach a button; a failing row that still tapped would break the sum of 11.
    for (const ScriptCase& c : {
             // Without the C++ escapes the second script ends in a path quoted as "Menu/Play
             // \"Now\"" plus a tab, which covers indentation, escaped quotes and trailing blanks
             // at once. The last row passes although jump is unknown, because quit ends the run
             // before that line is judged.
             ScriptCase{"# a comment\n\nwait 0.5\ntap-object Menu/Play\n", true, 0, ""},
             ScriptCase{"  # an indented comment\ntap-object \"Menu/Play \\\"Now\\\"\"\t\n", true, 0, ""},
             ScriptCase{"tap-object Menu/Play \\\"Now\\\"\n", false, 1, "quote a path with blanks"},
             ScriptCase{"wait 0\ntap-object \"Menu/Play\n", false, 2, "a quote is not closed"},
             ScriptCase{"tap-object \"Menu\"/Play\n", false, 1, "a closing quote must end its word"},
             ScriptCase{"tap-object \"\"\n", false, 1, "has no place on screen"},
             ScriptCase{"wait 0.1\ntap-object Menu/Nothing\n", false, 2, "no object 'Menu/Nothing'"},
             ScriptCase{"wait 0.1\nwait 0.1\njump 3\n", false, 3, "unknown command 'jump'"},
             ScriptCase{"tap 10\n", false, 1, "usage: tap X Y"},
             ScriptCase{"wait soon\n", false, 1, "expected a number"},
             ScriptCase{"wait -1\n", false, 1, "SECONDS"},
             ScriptCase{"quit\njump\n", true, 0, ""},
         }) {
        eng::ScriptRunner runner(engine);
        std::istringstream in(c.script);
        eng::ScriptResult r = runner.Run(in);
        EXPECT_EQ(r.ok, c.ok) << c.script;
        EXPECT_EQ(r.line, c.line) << c.script;
        EXPECT_NE(r.message.find(c.fragment), std::string::npos) << r.message;
    }
    EXPECT_EQ(clicks, 11) << "tap-object taps the object's centre";
}

TEST(ScriptRunner, QuotedWordsReadBackAsWritten) {
    // The words are those that plain splitting would spoil: blanks, a tab, quotes, backslashes, a
    // leading # and the empty word, which must still come back as a word of its own.
    for (const char* word : {"Menu/Play", "Main Camera", "Main Camera/Child", "", "#tag", "say \"hi\"",
                             "back\\slash", "tab\there", "\"", "ends with \\"}) {
        const std::string line = "tap-object " + eng::QuoteScriptWord(word);
        const std::vector<std::string> words = eng::ScriptWords(line);
        // Stops the test here on a wrong count, since the next line reads words[1].
        ASSERT_EQ(words.size(), 2u) << line;
        EXPECT_EQ(words[1], word) << line;
        EXPECT_EQ(eng::ParseScriptLine(line).text, word) << line;
    }
    EXPECT_EQ(eng::QuoteScriptWord("Menu/Play"), "Menu/Play") << "a plain path stays as the tree prints it";
}

TEST(ScriptRunner, SkipsStaleTargetsWhenAskedAndGoesOn) {
    eng::Engine engine;
    auto* canvas = eng::ui::MakeCanvas(engine.scene(), "Menu");
    int clicks = 0;
    eng::ui::MakeButton(canvas->gameObject(), "Play", {0, 0}, {200, 80}, "", "", 20, [&] { ++clicks; });
    // A press of this inactive button would add 100, so it could not hide in the expected sum of
    // 1.
    eng::ui::MakeButton(canvas->gameObject(), "Gone", {0, 200}, {200, 80}, "", "", 20, [&] { clicks += 100; })
        ->gameObject()->SetActive(false);
    const std::string script = "tap-object Menu/Nothing\ntap-object Menu/Gone\ntap-object Menu/Play\n";
    // Clearing first means the Contains checks below can only match lines logged from here on.
    eng::Log::Clear();
    eng::ScriptRunner runner(engine);
    runner.SetSkipStaleTargets(true);
    std::istringstream in(script);
    eng::ScriptResult r = runner.Run(in);
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_EQ(clicks, 1) << "the inactive button is not pressed, the live one after it is";
    EXPECT_TRUE(eng::Log::Contains("skipped tap-object: no object 'Menu/Nothing'"));
    EXPECT_TRUE(eng::Log::Contains("skipped tap-object: object 'Menu/Gone' is not active"));

    // The first stream has been read to its end, so the second runner gets a new one over the same
    // text.
    eng::ScriptRunner strict(engine);
    std::istringstream again(script);
    EXPECT_EQ(strict.Run(again).line, 1) << "without the option the first stale name stops the script";
}

TEST(ScriptRunner, TreeListsPathStateRectangleAndText) {
    eng::Engine engine;
    auto* canvas = eng::ui::MakeCanvas(engine.scene(), "Menu");
    eng::ui::Text(canvas->gameObject(), "Title", {0, 300}, {400, 60}, "Ворлины Vorlins", 30);
    eng::ui::Node(canvas->gameObject(), "Hidden", {0, 0}, {10, 10})->SetActive(false);
    std::string tree = eng::ScriptRunner::Tree(engine.scene());
    // The numbers fit a canvas centre at 640,360, with the offset counted upwards and the printed
    // y downwards: 640 - 400/2 = 440 and 360 - 300 - 60/2 = 30.
    EXPECT_NE(tree.find("Menu/Title\tactive\t440,30,400,60\tВорлины Vorlins\n"), std::string::npos) << tree;
    EXPECT_NE(tree.find("Menu/Hidden\tinactive"), std::string::npos) << tree;
}

// The data directory also serves as the output directory, so a test can read there what a script
// wrote.
class RunnerProgram : public test::GameFixture {
protected:
    // Runs the runner program with `args`; its exit status and everything it printed.
    // `before` goes in front of the program, e.g. "echo quit | " or "VAR=value ".
    std::pair<int, std::string> RunProgram(const std::string& args, const std::string& before = "") {
        // The single quotes keep a directory with blanks as one shell word, and 2>&1 adds the
        // error stream to the text that is read back.
        std::string cmd = before + std::string(VORLINS_RUNNER_PATH) + " --quiet --data '" + dataDir.string() +
                          "' --out '" + dataDir.string() + "' --device-id test-device-1234567890 " + args + " 2>&1";
        FILE* pipe = popen(cmd.c_str(), "r");
        if (!pipe) return {-1, "popen failed"};
        std::string out;
        char buf[512];
        while (fgets(buf, sizeof buf, pipe)) out += buf;
        // pclose waits for the command and returns a wait status, not an exit code, so a caller
        // needs WIFEXITED and WEXITSTATUS to find a code such as 2. In a pipeline the status is
        // that of the last command, the runner.
        return {pclose(pipe), out};
    }
};

// Every object the game's tree lists can be named back to the runner: the quoted path of each
// line leads to that very object (no two siblings share a name), on the menu and in a game.
TEST_F(RunnerProgram, EveryPathTheTreePrintsFindsItsObject) {
    Launch();
    auto checkAll = [&](const char* where) {
        int objects = 0;
        engine->scene().root().Visit([&](eng::GameObject& o) {
            if (&o == &engine->scene().root()) return true;
            ++objects;
            const std::string line = "tap-object " + eng::QuoteScriptWord(o.Path());
            // Compares addresses, not names: if two siblings shared a name, Find could return only
            // one of them and the other would fail here.
            EXPECT_EQ(engine->scene().Find(eng::ParseScriptLine(line).text), &o) << where << ": " << line;
            return true;
        });
        // Keeps the check from passing on a walk that met no objects at all.
        EXPECT_GT(objects, 0) << where;
        EXPECT_NE(eng::ScriptRunner::Tree(engine->scene()).find("Main Camera\t"), std::string::npos) << where;
    };
    StartToMainMenu();
    checkAll("main menu");
    StartNewGameFromMenu();
    checkAll("new game");
    EndTurn();
    ASSERT_TRUE(engine->RunUntil([] { return GameManager::Instance->gameState == GameStates::PlayerTurn; }, 120));
    checkAll("second turn");
}

TEST_F(RunnerProgram, RefusesASeedThatIsNotAWholeNumber) {
    struct SeedCase {
        const char* args;
        const char* env;
        const char* fragment;
    };
    // The limit is 2^64 - 1, so the row ending in 616 is one too large. The '' row relies on the
    // shell to pass an empty argument, and the last row sets the seed through the environment
    // alone.
    for (const SeedCase& c : {
             SeedCase{"--seed abc", "", "--seed wants a whole number from 0 to 18446744073709551615, got 'abc'"},
             SeedCase{"--seed 12abc", "", "got '12abc'"},
             SeedCase{"--seed -1", "", "got '-1'"},
             SeedCase{"--seed ''", "", "got ''"},
             SeedCase{"--seed 18446744073709551616", "", "got '18446744073709551616'"},
             SeedCase{"", "VORLINS_SEED=7x ", "VORLINS_SEED wants a whole number"},
         }) {
        // Piping from true gives the runner an empty input, so it cannot sit waiting on a
        // terminal. The variable lands after the pipe sign and so applies to the runner, not to
        // true.
        auto [status, out] = RunProgram(std::string(c.args) + " -", "true | " + std::string(c.env));
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << c.args << c.env << ": " << out;
        EXPECT_NE(out.find(c.fragment), std::string::npos) << out;
    }
    auto [status, out] = RunProgram("--seed 18446744073709551615 -", "echo quit | ");
    EXPECT_EQ(status, 0) << "the largest seed is taken: " << out;
}

TEST_F(RunnerProgram, PlaysAScriptAgainstTheGameAndFailsOnAMissingObject) {
    auto script = dataDir / "script.txt";
    {
        // The inner scope closes the stream, so the whole script is on disk before the program
        // starts.
        std::ofstream out(script);
        out << "tap-object PreLoad/ButtonLow\nwait 10\ntree tree.txt\ntap-object MainMenu/NoSuchButton\n";
    }
    auto [status, out] = RunProgram("'" + script.string() + "'");
    EXPECT_NE(status, 0);
    EXPECT_NE(out.find("line 4: no object 'MainMenu/NoSuchButton'"), std::string::npos) << out;
    std::ifstream tree(dataDir / "tree.txt");
    std::stringstream t;
    t << tree.rdbuf();
    EXPECT_NE(t.str().find("Canvas/MainMenu\tactive"), std::string::npos) << "the game reached its main menu";
}

// `timeout` must be able to stop a runner: SIGTERM ends it as it ends the game, through the quit
// that closing the window sends, even in the middle of a long wait.
TEST_F(RunnerProgram, EndsOnSigtermInTheMiddleOfAWait) {
    const auto script = dataDir / "script.txt";
    // The script writes this file right before its long wait, so its appearance tells the test
    // when to send the signal.
    const auto started = dataDir / "started.txt";
    {
        std::ofstream out(script);
        out << "wait 0.1\ntree started.txt\nwait 3600\n";
    }
    // argv points into these strings, so they need names that live until the spawn; a temporary's
    // c_str() would dangle.
    const std::string data = dataDir.string(), scriptPath = script.string();
    std::vector<const char*> argv = {VORLINS_RUNNER_PATH, "--quiet", "--data", data.c_str(), "--out", data.c_str(),
                                     "--device-id", "test-device-1234567890", scriptPath.c_str(), nullptr};
    pid_t pid = 0;
    // Spawned directly rather than through RunProgram, because the test needs the runner's own
    // process id to signal it.
    ASSERT_EQ(posix_spawn(&pid, VORLINS_RUNNER_PATH, nullptr, nullptr, const_cast<char* const*>(argv.data()), environ), 0);
    using namespace std::chrono_literals;
    // Polls every 50 ms and asks once more after the deadline, which catches a change during the
    // last sleep. Once done has returned true it is not called again, which matters for waitpid
    // below: a child can be reaped only once.
    const auto waitFor = [](const std::function<bool()>& done, std::chrono::seconds limit) {
        for (auto end = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < end;) {
            if (done()) return true;
            std::this_thread::sleep_for(50ms);
        }
        return done();
    };
    // The result is kept and checked at the end; an ASSERT here would leave the child process
    // running.
    const bool running = waitFor([&] { return std::filesystem::exists(started); }, 120s);
    kill(pid, SIGTERM);
    int status = 0;
    // With WNOHANG waitpid returns 0 while the child still runs and its id once it has ended.
    const bool ended = waitFor([&] { return waitpid(pid, &status, WNOHANG) == pid; }, 60s);
    if (!ended) {
        // SIGKILL cannot be caught, so the blocking waitpid after it returns and no child outlives
        // the test.
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    EXPECT_TRUE(running) << "the runner never reached its long wait";
    ASSERT_TRUE(ended) << "the runner went on after SIGTERM";
    // A process that SIGTERM simply killed would fail WIFEXITED; the runner has to exit by itself
    // with code 0.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

}  // namespace
