#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/engine.h"
#include "engine/script_runner.h"
#include "engine/ui_builder.h"
#include "support/GameFixture.h"

namespace {

struct ScriptCase {
    const char* script;
    bool ok;
    int line;
    const char* fragment;
};

TEST(ScriptRunner, RejectsBadLinesWithTheirNumber) {
    eng::Engine engine;
    auto* canvas = eng::ui::MakeCanvas(engine.scene(), "Menu");
    int clicks = 0;
    eng::ui::MakeButton(canvas->gameObject(), "Play", {0, 0}, {200, 80}, "", "", 20, [&] { ++clicks; });
    for (const ScriptCase& c : {
             ScriptCase{"# a comment\n\nwait 0.5\ntap-object Menu/Play\n", true, 0, ""},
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
    EXPECT_EQ(clicks, 1) << "tap-object taps the object's centre";
}

TEST(ScriptRunner, TreeListsPathStateRectangleAndText) {
    eng::Engine engine;
    auto* canvas = eng::ui::MakeCanvas(engine.scene(), "Menu");
    eng::ui::Text(canvas->gameObject(), "Title", {0, 300}, {400, 60}, "Ворлины Vorlins", 30);
    eng::ui::Node(canvas->gameObject(), "Hidden", {0, 0}, {10, 10})->SetActive(false);
    std::string tree = eng::ScriptRunner::Tree(engine.scene());
    EXPECT_NE(tree.find("Menu/Title\tactive\t440,30,400,60\tВорлины Vorlins\n"), std::string::npos) << tree;
    EXPECT_NE(tree.find("Menu/Hidden\tinactive"), std::string::npos) << tree;
}

class RunnerProgram : public test::GameFixture {};

TEST_F(RunnerProgram, PlaysAScriptAgainstTheGameAndFailsOnAMissingObject) {
    auto script = dataDir / "script.txt";
    {
        std::ofstream out(script);
        out << "tap-object PreLoad/ButtonLow\nwait 10\ntree tree.txt\ntap-object MainMenu/NoSuchButton\n";
    }
    std::string cmd = std::string(VORLINS_RUNNER_PATH) + " --quiet --data '" + dataDir.string() + "' --out '" +
                      dataDir.string() + "' --device-id test-device-1234567890 '" + script.string() + "' 2>&1";
    FILE* pipe = popen(cmd.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buf[512];
    while (fgets(buf, sizeof buf, pipe)) out += buf;
    int status = pclose(pipe);
    EXPECT_NE(status, 0);
    EXPECT_NE(out.find("line 4: no object 'MainMenu/NoSuchButton'"), std::string::npos) << out;
    std::ifstream tree(dataDir / "tree.txt");
    std::stringstream t;
    t << tree.rdbuf();
    EXPECT_NE(t.str().find("Canvas/MainMenu\tactive"), std::string::npos) << "the game reached its main menu";
}

}  // namespace
