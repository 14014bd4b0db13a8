// Hand-edited saved games: a real file from the middle of the campaign with one number changed,
// put in as the main file beside the unchanged one as the backup. The game must refuse the
// number (and so take up the backup) or mend it, play three turns with nothing wrapping, save at
// every turn, and a new run must take the last file up as it stands.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>

#include "CampaignSeeds.h"
#include "campaign/LevelPlay.h"
#include "frame/flow/GameManager.h"
#include "frame/flow/GameStateGathering.h"
#include "map/WorldManager.h"
#include "map/WorldTime.h"
#include "save/SavedGameFile.h"
#include "support/MainSaveFile.h"

namespace {

// The file the rows change: level 14, with its village, creatures, dens and a counter.
constexpr int kBaseLevel = 14;

template <class Slot>
Slot& FirstActive(std::vector<Slot>& slots) {
    for (Slot& slot : slots)
        if (slot.isActive) return slot;
    throw std::logic_error("the saved game holds no active slot");
}

// The first sector out of the village's ring and its neighbours: one that fogs and changes.
lSector& OuterSector(lGameState& s) {
    for (lSector& sector : s.mapStructure->sectors)
        if (sector.radius > 1) return sector;
    throw std::logic_error("no outer sector");
}

struct Hostile {
    const char* field;
    std::function<int&(lGameState&)> in;
    int value;
    // What the game holds once the file is loaded: the base file's value when the number is
    // refused, the mended value otherwise.
    bool refused = true;
    int mended = 0;
};

lTroll& Finder(lGameState& s) { return *s.trolls->finder; }
lEnemy& Enemy(lGameState& s) { return FirstActive(s.enemies->enemies); }

const std::vector<Hostile>& Rows() {
    static const std::vector<Hostile> rows = {
        {"daySinceBegin", [](lGameState& s) -> int& { return s.daySinceBegin; }, INT_MAX},
        {"daySinceBegin 0", [](lGameState& s) -> int& { return s.daySinceBegin; }, 0},
        // At the last day the clock stops rather than wraps, and the game goes on saving.
        {"daySinceBegin at the last day", [](lGameState& s) -> int& { return s.daySinceBegin; }, WorldTime::kLastDay,
         false, WorldTime::kLastDay},
        {"dayOfWeek", [](lGameState& s) -> int& { return s.dayOfWeek; }, INT_MIN},
        {"level targetValue", [](lGameState& s) -> int& { return s.level->targetValues.at(0); }, INT_MAX},
        {"level targetValue below 0", [](lGameState& s) -> int& { return s.level->targetValues.at(0); }, -5},
        {"level savedVorlins", [](lGameState& s) -> int& { return s.level->savedVorlins; }, INT_MAX},
        {"sector imageNum", [](lGameState& s) -> int& { return OuterSector(s).imageNum; }, INT_MIN},
        {"sector walkPrice", [](lGameState& s) -> int& { return OuterSector(s).walkPrice; }, INT_MAX},
        {"sector walkPrice below 1", [](lGameState& s) -> int& { return OuterSector(s).walkPrice; }, INT_MIN, false, 1},
        {"sector stormLive", [](lGameState& s) -> int& { return OuterSector(s).stormLive; }, INT_MIN},
        {"sector timeWithoutTroll", [](lGameState& s) -> int& { return OuterSector(s).timeWithoutTroll; }, INT_MAX},
        {"sector timeWithoutTroll at the last day", [](lGameState& s) -> int& { return OuterSector(s).timeWithoutTroll; },
         WorldTime::kLastDay, false, WorldTime::kLastDay},
        {"sector stepsTillTerramorph", [](lGameState& s) -> int& { return OuterSector(s).stepsTillTerramorph; }, INT_MIN},
        {"enemy health", [](lGameState& s) -> int& { return Enemy(s).health; }, INT_MAX},
        {"enemy health INT_MIN", [](lGameState& s) -> int& { return Enemy(s).health; }, INT_MIN},
        {"enemy health below 0", [](lGameState& s) -> int& { return Enemy(s).health; }, -5},
        {"enemy power", [](lGameState& s) -> int& { return Enemy(s).power; }, INT_MIN},
        {"enemy power INT_MAX", [](lGameState& s) -> int& { return Enemy(s).power; }, INT_MAX},
        {"enemy changeSectorDelay", [](lGameState& s) -> int& { return Enemy(s).changeSectorDelay; }, INT_MAX},
        {"den health", [](lGameState& s) -> int& { return FirstActive(s.enemies->dens).health; }, INT_MAX},
        {"den health below 0", [](lGameState& s) -> int& { return FirstActive(s.enemies->dens).health; }, -5},
        {"garden growTime", [](lGameState& s) -> int& { return s.gardens->gardens.at(0).growTime; }, INT_MIN},
        {"Vorlin level", [](lGameState& s) -> int& { return Finder(s).level; }, INT_MAX},
        {"Vorlin health", [](lGameState& s) -> int& { return Finder(s).health; }, INT_MAX},
        {"Vorlin health below 0", [](lGameState& s) -> int& { return Finder(s).health; }, -5},
        {"Vorlin power", [](lGameState& s) -> int& { return Finder(s).power; }, INT_MIN},
        {"Vorlin attackPotion", [](lGameState& s) -> int& { return Finder(s).attackPotion; }, INT_MAX},
        {"Vorlin defendPotion", [](lGameState& s) -> int& { return Finder(s).defendPotion; }, INT_MAX},
        {"Vorlin attackBonusTurns", [](lGameState& s) -> int& { return Finder(s).attackBonusTurns; }, INT_MAX},
        {"Vorlin defendBonusTurns", [](lGameState& s) -> int& { return Finder(s).defendBonusTurns; }, INT_MIN},
        {"building level", [](lGameState& s) -> int& { return s.buildings.at(0).level; }, INT_MAX},
        // The weather may be missing altogether, so its countdown is held within the longest
        // a preset sets (Easy's 35) instead of being refused.
        {"weather days", [](lGameState& s) -> int& { return s.weather->days; }, INT_MAX, false, 35},
        {"weather days below 0", [](lGameState& s) -> int& { return s.weather->days; }, INT_MIN, false, 0},
    };
    return rows;
}

class HostileSaves : public test::LevelPlay {
protected:
    lGameState Gathered() {
        lGameState now;
        GatherGameState(now);
        return now;
    }
    void WaitForPlayerTurn() {
        ASSERT_TRUE(engine->RunUntil([] { return GameManager::Instance->gameState == GameStates::PlayerTurn; }, 120))
            << "the turn never came back";
    }
};

TEST_F(HostileSaves, ANumberOutOfReachIsRefusedOrMendedAndPlayGoesOnSaving) {
    const lGameState base = savetest::CampaignSeed(kBaseLevel);
    ASSERT_TRUE(base.level) << "no seed of level " << kBaseLevel;
    for (const Hostile& row : Rows()) {
        SCOPED_TRACE(row.field);
        lGameState hostile = base;
        // Records shared with the base are copied before the change.
        hostile.level = std::make_shared<lSavedLevel>(*base.level);
        hostile.mapStructure = std::make_shared<lMapStructure>(*base.mapStructure);
        hostile.enemies = std::make_shared<lEnemies>(*base.enemies);
        hostile.gardens = std::make_shared<lGardens>(*base.gardens);
        hostile.trolls = std::make_shared<lTrolls>(*base.trolls);
        hostile.weather = std::make_shared<lWeather>(*base.weather);
        row.in(hostile) = row.value;
        lGameState copy = base;
        const int expected = row.refused ? row.in(copy) : row.mended;

        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        Launch();
        test::WriteSaveTree(Main(), hostile);
        test::WriteSaveTree(Backup(), base);
        StartToMainMenu();
        ASSERT_TRUE(GameManager::Instance->isActiveGame);
        lGameState loaded = Gathered();
        EXPECT_EQ(row.in(loaded), expected) << (row.refused ? "the backup's value" : "the mended value");

        ContinueFromMenu();
        const int day = WorldManager::Instance->worldTime.daySinceBegin;
        for (int turn = 0; turn < 3; ++turn) {
            EndTurn();
            WaitForPlayerTurn();
            ASSERT_FALSE(HasFatalFailure());
        }
        // Every turn was saved: the last file is readable and three days on (the clock stops at
        // its last day).
        lGameState written = test::ReadSaveTree(Main());
        EXPECT_NO_THROW(ReadPlainSaveFile(test::ReadSaveXml(Main())));
        EXPECT_EQ(written.daySinceBegin, std::min(day + 3, WorldTime::kLastDay));

        Launch();
        StartToMainMenu();
        ASSERT_TRUE(GameManager::Instance->isActiveGame);
        EXPECT_EQ(FirstDifference(Gathered(), written), "") << "the last file as a new run takes it up";
    }
}

}  // namespace
