// Saved games with a record missing or a value out of range, loaded by the real game at start-up:
// the records that may be absent leave their owner as start-up made it, a difficulty number out of
// range selects Norm, and a Vorlin without a record starts fresh while the rest of the file loads.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include <sys/stat.h>

#include <pugixml.hpp>

#include "frame/flow/GameManager.h"
#include "frame/services/DifficultManager.h"
#include "frame/services/DonateManager.h"
#include "map/QuestManager.h"
#include "map/WeatherManager.h"
#include "map/WorldManager.h"
#include "save/SaveProcessor.h"
#include "support/GameFixture.h"
#include "support/MainSaveFile.h"
#include "units/TrollsFactory.h"
#include "units/TrollsManager.h"

namespace {

// Plays and saves a game, changes its files on disk and starts again. The levels noted at the save
// are what a loaded troll is compared with.
class SavedGameCases : public test::GameFixture {
protected:
    std::filesystem::path Main() { return dataDir / "lbmeiwwc"; }
    std::filesystem::path Backup() { return dataDir / "lbmeiwwc1"; }

    // A game on day 2 whose every optional record differs from a fresh start's.
    void PlayAndSave() {
        Launch();
        StartToNewGame();
        // Hard differs both from Easy, the fresh start's choice, and from Norm, the choice for a
        // number out of range, so the checks can tell the three apart.
        DifficultManager::Instance->Select(DifKinds::Hard);
        DifficultManager::Instance->isCheckVorlinsTurns = false;
        auto weather = std::make_shared<lWeather>();
        weather->Setup(FindKinds::Wood, WeatherTypes::Sun, 5);
        WeatherManager::Instance->Setup(weather);
        auto quests = std::make_shared<lQuests>();
        quests->sectorType = static_cast<int>(SurfaceTypes::QuestHole);
        quests->mapEvents[0] = static_cast<int>(MapEventTypes::FindPearl);
        QuestManager::Instance->mapQuests.Setup(quests);
        TrollsManager::Instance->finder->SetLevel(2);
        TrollsManager::Instance->warrior->SetLevel(3);
        // Ending the turn writes the files, so every change has to come before it: the backup
        // keeps day 1 and the main file gets day 2.
        EndTurn();
        // Kept in the fixture because the restart replaces the managers' state.
        finderLevel = TrollsManager::Instance->finder->GetSaveStructure().level;
        warriorLevel = TrollsManager::Instance->warrior->GetSaveStructure().level;
    }

    // The main file edited as XML, the backup gone: only the edited file can give day 2.
    void EditMainFile(const std::function<void(pugi::xml_node root)>& edit) {
        std::string xml = test::ReadSaveXml(Main());
        pugi::xml_document doc;
        // A failed ASSERT leaves only this function, and the test that called it runs on.
        ASSERT_TRUE(doc.load_string(xml.c_str()));
        edit(doc.child("GameState"));
        std::ostringstream out;
        doc.save(out, "", pugi::format_raw);
        // Enciphered again, so the game reads the edited file by its usual path. The temporary
        // stream closes at the end of the statement, before any restart.
        std::ofstream(Main(), std::ios::binary | std::ios::trunc) << SaveProcessor::EncryptData(out.str());
        std::filesystem::remove(Backup());
    }

    void Restart() {
        // Reaching the main menu is enough, as the saved game is loaded on the way there; the
        // tests never press Continue.
        Launch();
        StartToMainMenu();
    }

public:
    // Any kind but FINDER gets the warrior's level, so only these two may be asked for. Public,
    // because the check functions reach it from outside the class.
    int LevelOf(TrollTypes kind) const { return kind == TrollTypes::FINDER ? finderLevel : warriorLevel; }
    int finderLevel = 0, warriorLevel = 0;
};

// A newly made troll's record, the standard for what a missing record must give.
const lTroll Fresh(TrollTypes kind) { return TrollsFactory::CreateNewTroll(kind); }

// The Vorlin without a record starts fresh and alive; `other` keeps the level the file gave it.
std::function<void(SavedGameCases&)> FreshVorlin(TrollTypes missing, TrollTypes other) {
    // Both kinds are captured by value, since the check runs long after this function has
    // returned.
    return [missing, other](SavedGameCases& t) {
        ITroll& v = *TrollsManager::Instance->GetTroll(missing);
        EXPECT_EQ(v.GetSaveStructure().level, Fresh(missing).level);
        EXPECT_EQ(v.parameters.health, Fresh(missing).health);
        EXPECT_FALSE(v.parameters.IsDead());
        EXPECT_EQ(TrollsManager::Instance->GetTroll(other)->GetSaveStructure().level, t.LevelOf(other));
    };
}

TEST_F(SavedGameCases, EachLoadsWithItsRule) {
    auto remove = [](const char* path) {
        // Keeps only the pointer to the path, which is enough for the string literals passed
        // below.
        return [path](pugi::xml_node root) {
            pugi::xml_node n = root.first_element_by_path(path);
            // A path that matches nothing fails the case; otherwise the file would stay whole and
            // the case would test nothing.
            ASSERT_TRUE(n) << path;
            n.parent().remove_child(n);
        };
    };
    auto difLevel = [](const char* value) {
        return [value](pugi::xml_node root) {
            pugi::xml_node n = root.first_element_by_path("difSettings/difLevel");
            ASSERT_TRUE(n);
            n.text().set(value);
        };
    };
    struct Case {
        const char* name;
        std::function<void(pugi::xml_node)> edit;
        std::function<void(SavedGameCases&)> check;
    };
    // The weather expected without a record: a default one, with the wish set to None.
    const lWeather freshWeather = [] {
        lWeather w;
        w.wish = static_cast<int>(FindKinds::None);
        return w;
    }();
    const std::vector<Case> cases = {
        {"no Weather", remove("Weather"),
         [&](SavedGameCases&) {
             lWeather w;
             WeatherManager::Instance->FillSaveStructure(w);
             EXPECT_EQ(w, freshWeather);
         }},
        {"no donate", remove("donate"),
         [](SavedGameCases&) {
             for (const DonatedFind& f : DonateManager::Instance->donatedFinds->finds) EXPECT_FALSE(f.isReceived);
         }},
        {"no difSettings", remove("difSettings"),
         [](SavedGameCases&) {
             EXPECT_EQ(DifficultManager::Instance->current, DifKinds::Easy);
             EXPECT_TRUE(DifficultManager::Instance->isCheckVorlinsTurns);
         }},
        {"no Quests", remove("Quests"),
         [](SavedGameCases&) { EXPECT_EQ(*QuestManager::Instance->mapQuests.GetSaveStructure(), lQuests{}); }},
        {"difLevel 7", difLevel("7"),
         [](SavedGameCases&) {
             // The file held Hard before the edit, and a fresh start has Easy, so Norm can come
             // only from the rule for numbers out of range.
             EXPECT_EQ(DifficultManager::Instance->current, DifKinds::Norm);
             EXPECT_FALSE(DifficultManager::Instance->isCheckVorlinsTurns) << "the option still comes from the file";
         }},
        {"difLevel -1", difLevel("-1"),
         [](SavedGameCases&) { EXPECT_EQ(DifficultManager::Instance->current, DifKinds::Norm); }},
        {"no Finder", remove("trolls/finder"), FreshVorlin(TrollTypes::FINDER, TrollTypes::WARRIOR)},
        {"no Warrior", remove("trolls/warrior"), FreshVorlin(TrollTypes::WARRIOR, TrollTypes::FINDER)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayAndSave();
        // If a saved level equalled the fresh one, the checks could not tell a loaded troll from a
        // new one.
        ASSERT_NE(finderLevel, Fresh(TrollTypes::FINDER).level);
        ASSERT_NE(warriorLevel, Fresh(TrollTypes::WARRIOR).level);
        EditMainFile(c.edit);
        Restart();
        ASSERT_TRUE(GameManager::Instance->isActiveGame) << "the file was refused";
        EXPECT_EQ(WorldManager::Instance->worldTime.daySinceBegin, 2);
        c.check(*this);
        // What was loaded saves and loads back: the next start finds the same day.
        GameManager::Instance->Save();
        // The second start reads what the game itself has just written, no longer the edited file.
        Restart();
        EXPECT_EQ(WorldManager::Instance->worldTime.daySinceBegin, 2);
        // The next case must begin without a saved game, in a folder that exists.
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
    }
}

// Opening a pipe for reading normally waits until someone opens it for writing, and nobody does
// here, so a plain open at start-up would hang this test instead of failing it.
TEST_F(SavedGameCases, APipeInPlaceOfASaveFileNeverStallsTheStart) {
    for (const char* name : {"lbmeiwwc", "lbmeiwwc1", "save.xml"}) {
        SCOPED_TRACE(name);
        PlayAndSave();
        // With both ciphered files gone, neither can supply the game before save.xml is tried.
        if (std::string(name) == "save.xml") {
            std::filesystem::remove(Main());
            std::filesystem::remove(Backup());
        }
        // mkfifo refuses a path that already exists, so the real file goes first; removing one
        // that is not there does no harm.
        std::filesystem::remove(dataDir / name);
        ASSERT_EQ(::mkfifo((dataDir / name).c_str(), 0600), 0);
        Restart();
        EXPECT_TRUE(IsOpen("Canvas/MainMenu"));
        // Only in this case is the main file untouched, so only here is day 2 certain.
        if (std::string(name) == "lbmeiwwc1") {
            EXPECT_TRUE(GameManager::Instance->isActiveGame) << "the main file is read as ever";
            EXPECT_EQ(WorldManager::Instance->worldTime.daySinceBegin, 2);
        }
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
    }
}

TEST_F(SavedGameCases, TemporaryFilesOfAnUnfinishedSaveAreRemovedAtTheStart) {
    PlayAndSave();
    for (const char* name : {"lbmeiwwc.tmp", "lbmeiwwc1.tmp", "save.xml.tmp"})
        std::ofstream(dataDir / name) << "half a save";
    Restart();
    for (const char* name : {"lbmeiwwc.tmp", "lbmeiwwc1.tmp", "save.xml.tmp"})
        EXPECT_FALSE(std::filesystem::exists(dataDir / name)) << name;
    // The leftovers hold no valid save, and day 2 shows that the real main file was loaded beside
    // them.
    EXPECT_TRUE(GameManager::Instance->isActiveGame);
    EXPECT_EQ(WorldManager::Instance->worldTime.daySinceBegin, 2);
}

}  // namespace
