// Random play from the first screen on: taps (most of them on the buttons the screen shows),
// drags, the wheel, the back key and waits, checked after every command: no error logged, the
// enemies' turn handed back, the scene bounded, every find object held once, every save loading
// back equal. Odd seeds start from a prepared game in full swing (every building up, finds in the
// HUD's cells and the bags) and carry finds between cells more often than chance would. A failing
// run prints its seed and the shortest script found that still fails (commands removed while it
// keeps failing), to play again with vorlins-run (a run from the prepared game replays only here,
// by its seed).
//   VORLINS_MONKEY_RUNS (default 2), VORLINS_MONKEY_COMMANDS (default 150), VORLINS_MONKEY_SEED
//   (first seed; default a new one). scripts/monkey.sh RUNS runs more.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <sstream>

#include "engine/log.h"
#include "engine/screen_rect.h"
#include "engine/script_command.h"
#include "engine/script_runner.h"
#include "frame/flow/GameManager.h"
#include "items/Find.h"
#include "items/ICellController.h"
#include "save/SaveCipher.h"
#include "save/SaveFiles.h"
#include "save/SaveProcessor.h"
#include "save/SavedGameFile.h"
#include "save/lGameState.h"
#include "support/FindLedger.h"
#include "support/GameFixture.h"
#include "support/MainSaveFile.h"

namespace {

int EnvInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v ? std::atoi(v) : fallback;
}

// Frames an enemy turn may take before the turn must be the player's again.
constexpr int kTurnFrames = 60 * 60;
// Far above what any screen builds: a count past it means objects are never destroyed.
constexpr size_t kMaxObjects = 30000;

class Monkey : public test::GameFixture {
protected:
    // Where the active objects with a T show on screen.
    template <class T>
    std::vector<eng::Rect> OnScreen() {
        std::vector<eng::Rect> out;
        engine->scene().root().Visit([&](eng::GameObject& o) {
            if (!o.activeInHierarchy()) return false;
            if (o.GetComponent<T>())
                if (auto r = eng::ScreenRectOf(o); r && r->w > 0 && r->h > 0) out.push_back(*r);
            return true;
        });
        return out;
    }

    // One random command for the screen as it is now.
    std::string NextCommand(std::mt19937& random) {
        const eng::Vec2 size{static_cast<float>(engine->options().width), static_cast<float>(engine->options().height)};
        std::uniform_real_distribution<float> x(0, size.x), y(0, size.y);
        const int pick = std::uniform_int_distribution<int>(0, 99)(random);
        std::ostringstream c;
        if (pick < 25) {
            // A find carried to a cell: the moves that may lose or double a find. A press turns
            // into a carry only once it has stayed on the find a fifth of a second, so the pointer
            // moves slowly enough to be on the find that long.
            const std::vector<eng::Rect> finds = OnScreen<::Find>(), cells = OnScreen<ICellController>();
            if (!finds.empty() && !cells.empty()) {
                const eng::Rect from = finds[std::uniform_int_distribution<size_t>(0, finds.size() - 1)(random)];
                const eng::Rect to = cells[std::uniform_int_distribution<size_t>(0, cells.size() - 1)(random)];
                const eng::Vec2 a = from.Center(), b = to.Center();
                const float distance = std::hypot(b.x - a.x, b.y - a.y);
                const float half = std::max(4.0f, std::min(from.w, from.h) / 2);
                c << "drag " << a.x << ' ' << a.y << ' ' << b.x << ' ' << b.y << ' '
                  << std::clamp(0.3f * distance / half, 0.4f, 8.0f);
                return c.str();
            }
        }
        if (pick < 60) {
            std::vector<std::string> buttons;
            engine->scene().root().Visit([&](eng::GameObject& o) {
                // The exit button ends a run at once, so random play leaves it alone.
                if (o.activeInHierarchy() && o.GetComponent<eng::Button>() && eng::ScreenRectOf(o) &&
                    o.name() != "ButtonExit")
                    buttons.push_back(o.Path());
                return o.activeInHierarchy();
            });
            if (!buttons.empty()) {
                c << "tap-object "
                  << eng::QuoteScriptWord(buttons[std::uniform_int_distribution<size_t>(0, buttons.size() - 1)(random)]);
                return c.str();
            }
        }
        if (pick < 70)
            c << "tap " << x(random) << ' ' << y(random);
        else if (pick < 78)
            c << "drag " << x(random) << ' ' << y(random) << ' ' << x(random) << ' ' << y(random) << " 0.3";
        else if (pick < 83)
            c << "wheel " << std::uniform_int_distribution<int>(-3, 3)(random);
        else if (pick < 87)
            c << "key Escape";
        else
            c << "wait " << std::uniform_real_distribution<float>(0.05f, 3)(random);
        return c.str();
    }

    // Empty when every check holds after the command, else what went wrong.
    std::string Check() {
        for (const eng::LogLine& l : eng::Log::Lines())
            if (l.level == eng::LogLevel::Error) return "error logged: " + l.text;
        eng::Log::Clear();
        if (GameManager::Instance && GameManager::Instance->gameState == GameStates::EnemyTurn) {
            int frames = 0;
            while (GameManager::Instance->gameState == GameStates::EnemyTurn && frames++ < kTurnFrames) engine->Step();
            if (frames > kTurnFrames) return "the enemies' turn did not hand the turn back";
        }
        size_t objects = 0;
        engine->scene().root().Visit([&](eng::GameObject&) { return ++objects, true; });
        if (objects > kMaxObjects) return "the scene holds " + std::to_string(objects) + " objects";
        const test::FindLedger finds = test::CheckFindLedger(engine->scene());
        findsChecked += finds.finds;
        if (!finds.faults.empty())
            return "finds out of place (" + std::to_string(finds.faults.size()) + "): " + finds.faults.front();
        // The tree the processor wrote last must be what its file reads back as.
        std::filesystem::path newest;
        std::filesystem::file_time_type newestTime{};
        for (const char* name : {"lbmeiwwc", "lbmeiwwc1"}) {
            std::error_code ec;
            const auto written = std::filesystem::last_write_time(dataDir / name, ec);
            if (!ec && written > lastSave && written > newestTime) {
                newest = dataDir / name;
                newestTime = written;
            }
        }
        if (!newest.empty() && GameManager::Instance) {
            lastSave = newestTime;
            try {
                auto loaded = ReadCipheredSaveFile(ReadWholeFile(newest, kMaxSaveFileBytes), SaveKeyText(kDeviceId));
                if (!(*loaded == GameManager::Instance->saveProcessor->lGS()))
                    return newest.filename().string() + " does not load back equal to what was saved";
            } catch (const std::exception& e) {
                return newest.filename().string() + " does not load: " + e.what();
            }
        }
        return {};
    }

    // A saved game well into play, made from a new game's: every building up, the HUD's cells
    // and every bag holding finds, the clock and the book on, so random play starts among the
    // holders finds move between, which it seldom reaches from the first screen.
    void PrepareVillage() {
        Launch();
        StartToNewGame();
        FinishSceneDialog();
        GameManager::Instance->Save();
        const std::filesystem::path file = dataDir / "lbmeiwwc";
        lGameState tree = test::ReadSaveTree(file);
        ASSERT_TRUE(tree.level && tree.villageCells && tree.trolls);
        tree.level->isAvButtonClock = true;
        tree.level->isAvButtonRecipes = true;
        for (lSavedBuilding& b : tree.buildings) {
            b.isAvailable = true;
            b.level = std::max(b.level, 1);
        }
        // Food, tools, weapons, a potion, an acorn and goods to sell or craft with.
        const std::vector<FindKinds> kinds = {FindKinds::Blueberry, FindKinds::Pickax,       FindKinds::Wood,
                                              FindKinds::Stone,     FindKinds::Bow,          FindKinds::Acorn,
                                              FindKinds::PotionHealth, FindKinds::Fish,      FindKinds::GoldenCoin,
                                              FindKinds::Rope,      FindKinds::SwordSteel,   FindKinds::Torch};
        size_t next = 0;
        for (int& cell : tree.villageCells->inventory) cell = static_cast<int>(kinds[next++ % kinds.size()]);
        for (std::optional<lTroll>* troll : {&tree.trolls->finder, &tree.trolls->warrior, &tree.trolls->scout, &tree.trolls->princess})
            if (*troll)
                for (size_t i = 0; i < (*troll)->inventory.size() && i < 3; ++i)
                    (*troll)->inventory[i] = static_cast<int>(kinds[next++ % kinds.size()]);
        test::WriteSaveTree(file, tree);
        std::filesystem::remove(dataDir / "lbmeiwwc1");
        engine.reset();
    }

    // A fresh data folder and game from the first screen (or, `inVillage`, the prepared game
    // continued from the menu), then `commands` played in turn; with `random`, `length` new
    // commands are made up as the screens come instead. What went wrong, or an empty text;
    // `commands` ends at the one after which it showed.
    std::string Play(std::vector<std::string>& commands, bool inVillage, std::mt19937* random = nullptr, int length = 0) {
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        lastSave = {};
        if (inVillage) {
            PrepareVillage();
            if (HasFatalFailure()) return "the prepared game could not be made";
            lastSave = std::filesystem::last_write_time(dataDir / "lbmeiwwc");
        }
        Launch();
        if (inVillage) {
            StartToMainMenu();
            ContinueFromMenu();
            if (!engine->RunUntil([] { return GameManager::Instance->isActiveGame; }, 10))
                return "the prepared game did not continue";
            const std::string why = Check();
            if (!why.empty()) return "as the prepared game continued: " + why;
        }
        eng::Log::Clear();
        eng::ScriptRunner runner(*engine);
        runner.SetSkipStaleTargets(true);
        runner.SetOutputFolder(dataDir);
        const size_t count = random ? static_cast<size_t>(length) : commands.size();
        for (size_t i = 0; i < count; ++i) {
            if (random) commands.push_back(NextCommand(*random));
            std::string why;
            try {
                runner.Execute(commands[i]);
                why = Check();
            } catch (const std::exception& e) {
                why = std::string("the command failed: ") + e.what();
            }
            if (!why.empty()) {
                commands.resize(i + 1);
                return why;
            }
            if (runner.quit()) break;
        }
        return {};
    }

    // Removes commands, halves first and then one at a time, while the run still fails.
    std::vector<std::string> Shrink(std::vector<std::string> commands, bool inVillage) {
        for (size_t chunk = commands.size() / 2; chunk >= 1; chunk /= 2) {
            for (size_t start = 0; start + chunk <= commands.size();) {
                std::vector<std::string> fewer(commands.begin(), commands.begin() + start);
                fewer.insert(fewer.end(), commands.begin() + start + chunk, commands.end());
                if (!Play(fewer, inVillage).empty())
                    commands = std::move(fewer);
                else
                    start += chunk;
            }
        }
        return commands;
    }

    std::filesystem::file_time_type lastSave{};
    // Find objects seen by the checks, summed over every check.
    long findsChecked = 0;
};

TEST_F(Monkey, RandomPlayKeepsTheGameWhole) {
    const int runs = EnvInt("VORLINS_MONKEY_RUNS", 2), length = EnvInt("VORLINS_MONKEY_COMMANDS", 150);
    const char* firstSeed = std::getenv("VORLINS_MONKEY_SEED");
    const unsigned first = firstSeed ? static_cast<unsigned>(std::strtoul(firstSeed, nullptr, 10)) : std::random_device{}();
    long played = 0;
    int run = 0;
    for (; run < runs; ++run) {
        const unsigned seed = first + static_cast<unsigned>(run);
        std::mt19937 random(seed);
        // Odd seeds start in the prepared village.
        const bool inVillage = seed % 2 == 1;
        // A crash ends the process before any report: the seed playing is already on record.
        std::fprintf(stderr, "monkey: playing VORLINS_MONKEY_SEED=%u\n", seed);
        std::vector<std::string> commands;
        const std::string why = Play(commands, inVillage, &random, length);
        played += static_cast<long>(commands.size());
        if (!why.empty()) {
            std::string script;
            for (const std::string& c : Shrink(commands, inVillage)) script += c + "\n";
            ADD_FAILURE() << "VORLINS_MONKEY_SEED=" << seed << (inVillage ? " (from the prepared village)" : "") << ": "
                          << why << "\nshortest script that fails:\n" << script;
            ++run;
            break;
        }
    }
    std::printf("monkey: %d runs, %ld commands played, %ld find placements checked\n", run, played, findsChecked);
}

}  // namespace
