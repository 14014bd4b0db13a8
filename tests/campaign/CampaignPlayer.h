#pragma once
// Plays the campaign from a new game to the end titles as the player does: the difficulty dialog,
// the scene dialog's taps, the HUD's dialog button, the message box's OK, the action buttons'
// own calls, the upgrade cells and the clock. The game's random source is seeded again at the
// start of every turn from the run's seed and the day, so a run that starts the game again from
// its file at every turn must play exactly as one that does not.
//
// In a run that starts again at every turn the whole game is destroyed at each ended turn: the
// level plays hold a Vorlin's kind, a sector's position, an enemy's kind or a building's type
// across a turn, never a pointer or a reference, and look them up again.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "campaign/LevelPlay.h"
#include "enemies/Den.h"
#include "enemies/EnemiesWalkersManager.h"
#include "enemies/Enemy.h"
#include "engine/random.h"
#include "frame/base/DifKinds.h"
#include "map/WorldManager.h"
#include "units/WalkersManager.h"
#include "units/actions/ActionAttack.h"
#include "units/actions/ActionHill.h"

namespace test {

// How one level went, for the replay log.
struct LevelLog {
    int level = 0;  // 1-based
    int turns = 0;
    int deaths = 0;
    int findsTaken = 0;
    // Finds a level needs that the player would gather, craft or buy first, given straight into
    // a bag instead.
    int findsHandedOver = 0;
};

class CampaignPlayer : public LevelPlay {
public:
    // What the level plays reach of the game, the fixture's and the level helper's own.
    using GameFixture::engine;
    using GameFixture::IsOpen;
    using GameFixture::Click;
    using GameFixture::Find;
    using CampaignGame::Levels;
    using CampaignGame::Hud;
    using CampaignGame::TaskShown;
    using CampaignGame::TaskHeader;
    using CampaignGame::Main;
    using LevelPlay::Map;
    using LevelPlay::Of;
    using LevelPlay::LevelNum;
    using LevelPlay::Panel;
    using LevelPlay::PressIfAllowed;
    using LevelPlay::MoveOrScoutOnce;
    using LevelPlay::Distances;
    using LevelPlay::IsNextTo;
    using LevelPlay::WalkNextTo;
    using LevelPlay::WalkOnto;

    static constexpr int kLevels = 34;
    // The most turns a level may take before the run counts as stuck.
    static constexpr int kMaxTurnsPerLevel = 120;

    uint64_t seed = 20261228;
    DifKinds difficulty = DifKinds::Norm;
    bool reloadEveryTurn = false;
    // Called with the main file's text after every ended turn, once the run has gone on from it.
    std::function<void(int day, const std::string& file)> onTurnSaved;

    std::vector<LevelLog> log;

    // ---- the run ----

    // From the first screen: the main menu's new game on this run's difficulty, the first dialog
    // read, the first turn's seed.
    void StartCampaign();
    // Every level from the current one to the end titles, and on to the main menu.
    void PlayToTheEnd();
    // The levels from the current one to `last` (1-based) finished, or the end reached.
    void PlayThrough(int last);
    // The game is over: the titles roll or no game runs.
    bool IsOver();
    // The replay log, a line per level.
    void PrintLog(std::ostream& out) const;

    // ---- what every level play uses ----

    // The clock; the enemies' turn handed back, the file written, the game started again from it
    // when the run asks, the next turn's seed, and the turn's messages closed.
    void EndTurnAndWait();
    void NextTurn() override { EndTurnAndWait(); }
    void AfterPress() override { Settle(); }
    // Beaten enemies and dens leave the map after their pictures: the next choice waits for
    // that, so it is the same whether the map's pictures play or not.
    void Settle();
    // On the difficulty that brings the dead back only at a cost, each dead Vorlin brought back
    // through its house's dialog.
    void ReviveThroughHouses();
    int Day() { return WorldManager::Instance->worldTime.daySinceBegin; }
    // The current level's number, 1-based (the one being played).
    int Current() { return LevelNum() + 1; }

    // The message box's OK, pressed while one is shown; an event's cards turned first.
    void PressOk();
    // The cards of an event met on the map turned and closed, when their window is open.
    void TurnCards();
    // A window of cards played as the player does: `card` tapped, its face waited for, then the
    // window's background tapped, which runs the card and closes the window once `closed()`.
    // False when the card did not turn up.
    bool PlayCard(const std::string& window, const std::string& card, const std::function<bool()>& faceUp,
                  const std::function<bool()>& closed);
    // The map event's window: its first card played.
    bool PlayMapEventCard();
    // A quest sector's window: its first card played.
    bool PlayQuestCard();
    // Whether the card window `window` (a `Window` component) shows its card's face.
    template <class Window>
    std::function<bool()> FaceUp(std::string window) {
        return [this, window] {
            const eng::GameObject* o = Find(window);
            const Window* w = o ? o->GetComponent<Window>() : nullptr;
            return w && w->isCardShowed;
        };
    }
    // The scene dialog on screen, or the one the HUD's button opens, tapped through to its end,
    // its task closed and its after-dialog step run. False when there was none to read.
    bool ReadDialog();
    // The open dialog tapped through; `onLine(k)` after line k (1-based) has shown and its script
    // time passed; then its task closed and its after-dialog step run.
    void ReadDialogLines(const std::function<void(int)>& onLine);

    // The day, the band and the dens, for a failure's message.
    std::string Describe();
    ITroll& Vorlin(TrollTypes kind) { return Of(kind); }
    bool IsDown(TrollTypes kind);
    // The first of these kinds neither dead nor held by a web or frost.
    bool FirstFree(std::initializer_list<TrollTypes> kinds, TrollTypes& out);
    Sector* At(SectorCoord c) { return Map().GetSector(c.x, c.y); }
    Sector& Village() { return *Map().GetCentralSector(); }
    EnemiesWalkersManager& Roster() { return *MapManager::Instance->walkersManager->GetEnemyManager(); }
    Building& Bld(BuildingTypes type) { return WorldManager::Instance->village.GetBuilding(type); }
    // The sector of the first den or free enemy of the kind, or null.
    Sector* DenOf(EnemyKinds kind);
    Sector* EnemyOf(EnemyKinds kind);

    // A find the level needs, given into the bag (counted in the log).
    void Hand(TrollTypes kind, FindKinds find);
    void HandIfMissing(TrollTypes kind, FindKinds find) {
        if (!Of(kind).inventory.HasFind(find)) Hand(kind, find);
    }

    template <class T>
    bool Press(SectorCoord c, TrollTypes kind) {
        Sector* s = At(c);
        return s && PressIfAllowed<T>(*s, Of(kind));
    }
    // A blow at what stands on the sector: the attack button, or walking into its fog, which
    // strikes at an enemy found there. The clock is not run.
    bool Strike(Sector& s, ITroll& t);
    // The Warrior back to full health through the healing stone's button (handed over when
    // missing), resting turns when the steps run out; the others have no such button.
    void Heal(TrollTypes kind);
    // The first weapon handed over when the Vorlin carries none.
    void Arm(TrollTypes kind);
    // The band, armed, strikes at what stands on `target()` until `done()`: each living Vorlin walks up
    // and strikes while its steps allow, then the turn ends.
    void FightUntil(const std::function<Sector*()>& target, const std::function<bool()>& done, int turns = 30);
    // Every den and enemy on the map fought, nearest first, until `done()` or none is left.
    void ClearMap(const std::function<bool()>& done, int turns = kMaxTurnsPerLevel);
    // Turns ended until `done()`; false when the level's turn budget ran out first.
    bool EndTurnsUntil(const std::function<bool()>& done, int turns = kMaxTurnsPerLevel);
    // The building's next step, its three finds (handed over) dropped into its upgrade cells.
    void Upgrade(BuildingTypes type);

private:
    void AfterLaunch();
    void Reseed();
    void Reseed(int day);
    void CountDeaths();
    LevelLog& Entry();

    std::array<bool, 4> wasDead_{};
};

// The plays of each level, one file per stretch of the campaign. Each is called with its level
// current and its opening dialog read, and ends when the level is finished (or fails the test).
void PlayLevels1To9(CampaignPlayer& p, int level);
void PlayLevels10To19(CampaignPlayer& p, int level);
void PlayLevels20To27(CampaignPlayer& p, int level);
void PlayLevels28To34(CampaignPlayer& p, int level);

}  // namespace test
