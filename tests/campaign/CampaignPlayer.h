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
#include <map>
#include <set>
#include <ostream>
#include <string>
#include <vector>

#include "campaign/LevelPlay.h"
#include "enemies/Den.h"
#include "enemies/EnemiesWalkersManager.h"
#include "enemies/Enemy.h"
#include "engine/random.h"
#include "frame/base/DifKinds.h"
#include "items/Find.h"
#include "items/ICellController.h"
#include "map/WorldManager.h"
#include "units/WalkersManager.h"
#include "units/actions/ActionAttack.h"
#include "units/actions/ActionHill.h"

namespace test {

// How one level went, for the replay log: its turns, deaths and where its finds came from.
struct LevelLog {
    int level = 0;  // 1-based
    int turns = 0;
    int deaths = 0;
    int taken = 0;     // off the map
    int crafted = 0;   // in the workshop
    int bought = 0;    // at the market
    int grown = 0;     // on the farm
    int rewarded = 0;  // events, quest sectors, the book, the level's own script and the magic shelf
    // Finds put into play by the test itself. The player earns everything, so any is a fault.
    int handed = 0;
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
    using LevelPlay::IsOpenGround;
    using LevelPlay::IsNextTo;
    using LevelPlay::WalkNextTo;
    using LevelPlay::WalkOnto;

    static constexpr int kLevels = 34;
    // The levels through which the player earns every find. The later ones still have what the
    // player cannot yet earn put into the village's store, counted as handed over.
    static constexpr int kEarnedThrough = 16;
    // The most turns a level may take before the run counts as stuck.
    static constexpr int kMaxTurnsPerLevel = 120;
    // The turns after which a level counts as lost: the player earning every find plays long
    // levels, but not this long.
    static constexpr int kTurnCap = 600;

    // The seed the suite's Normal campaign plays on; the corpus of saved games comes from it too.
    static constexpr uint64_t kNormalSeed = 309;
    uint64_t seed = 12;
    DifKinds difficulty = DifKinds::Norm;
    bool reloadEveryTurn = false;
    // Each turn begins as a game started again from its file would: a dialog read, the village
    // reached through the HUD's button, a Vorlin caught in a web cut free. Set by the runs that
    // compare a straight run with one started again at every turn.
    bool playsWholeTurns = false;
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
    // An event's cards dealt by a step are played at once: a window left open over the end of
    // a turn would not come back in a game started again from its file.
    void AfterPress() override {
        if (Current() <= kEarnedThrough) TurnCards();
        Settle();
    }
    // Beaten enemies and dens leave the map after their pictures: the next choice waits for
    // that, so it is the same whether the map's pictures play or not.
    void Settle();
    // On the difficulty that brings the dead back only at a cost, each dead Vorlin brought back
    // through its house's dialog.
    void ReviveThroughHouses();
    void UseVillageButton();
    void FreeTheWebbed();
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

    // ---- the economy: every find earned as the player earns it ----

    // `count` finds of `kind` lie in the HUD's cells (the village's store), the missing ones
    // earned: out of a bag, off the map, crafted in the workshop, bought at the market or taken
    // from the magic shelf, whichever the band can do now. Each earned find stays reserved for
    // the caller until `Release` or until it is used. False when no way is open.
    bool Earn(FindKinds kind, int count = 1);
    // Whether `Earn` could find a way now, without doing anything.
    bool CanEarn(FindKinds kind, int depth = 0);
    // The Vorlin carries `count` finds of the kind: earned, then dragged from the store into its bag.
    // False when it cannot be earned or the bag has no room.
    bool EarnInto(TrollTypes kind, FindKinds find, int count = 1);
    // A free cell in the Vorlin's bag, what it does not use dragged into the store first.
    void MakeRoom(TrollTypes kind);
    // Only when the village can make or buy it as it stands: no building is raised for it.
    bool EarnIfCan(TrollTypes kind, FindKinds find);
    // The nearest reachable sector holding the kind, uncovered ones first, none with a walker.
    bool NearestFind(FindKinds kind, SectorCoord& out);
    // The reservations of finished plans given up.
    void Release() { reserved_.clear(); }
    // The player makes no find: one the test puts into play itself counts as handed over.
    bool GiveFind(ITroll& t, FindKinds kind) {
        ++Entry().handed;
        return LevelPlay::GiveFind(t, kind);
    }

    // ---- the cells the player drags between ----

    std::vector<ICellController*> StoreCells();
    int InStore(FindKinds kind);
    // Unreserved finds of the kind in the store.
    int FreeInStore(FindKinds kind);
    // A whole drag: lift, then release over `to`. True when `to` took the find.
    bool Drag(ICellController& from, ICellController& to);
    // The village screen, from wherever the player is.
    void OpenVillage();
    // A building's dialog, opened by its figure on the village screen, its first-opening box
    // closed. Null when the building is not on the village screen yet.
    DialogScreen* OpenBuilding(BuildingTypes type);
    // The map's unit panel with the Vorlin's card selected and its bag open.
    bool OpenBag(TrollTypes kind);
    // The finds of the Vorlin's bag that it does not fight or work with, dragged into the store.
    void Unload(TrollTypes kind);
    // The finds of the bag that `which` picks, dragged into the store.
    void Unload(TrollTypes kind, const std::function<bool(const ::Find&)>& which);

    template <class T>
    bool Press(SectorCoord c, TrollTypes kind) {
        Sector* s = At(c);
        return s && PressIfAllowed<T>(*s, Of(kind));
    }
    // A blow at what stands on the sector: the attack button, or walking into its fog, which
    // strikes at an enemy found there. The clock is not run.
    bool Strike(Sector& s, ITroll& t);
    // The Warrior back to full health through the healing stone's button when it carries one
    // (earned when the workshop can make it), else by resting at home; the others have no button.
    void Heal(TrollTypes kind);
    // Every wounded Vorlin healed: the Warrior as above, the others resting at home.
    void HealBand();
    void Rest(std::initializer_list<TrollTypes> kinds);
    bool IsArmed(TrollTypes kind);
    static ActionTypes FightAction(TrollTypes kind);
    // The Vorlin's first weapon it can earn now, when it carries none.
    void Arm(TrollTypes kind);
    // Better gear than the Vorlin carries, when the village can make or buy it as it stands.
    void Equip(TrollTypes kind);
    // The band, armed, strikes at what stands on `target()` until `done()`: each living Vorlin walks up
    // and strikes while its steps allow, then the turn ends.
    void FightUntil(const std::function<Sector*()>& target, const std::function<bool()>& done, int turns = 30);
    // Every den and enemy on the map fought, nearest first, until `done()` or none is left.
    void ClearMap(const std::function<bool()>& done, int turns = kMaxTurnsPerLevel);
    // Turns ended until `done()`; false when the level's turn budget ran out first.
    bool EndTurnsUntil(const std::function<bool()>& done, int turns = kMaxTurnsPerLevel);
    // The building's next step: its three finds earned and dragged from the store into its
    // upgrade cells on its dialog's upgrade page.
    void Upgrade(BuildingTypes type);

private:
    // The ways `Earn` takes, each for one find into the store.
    bool TakeOffMap(FindKinds kind);
    bool Craft(FindKinds kind);
    bool Buy(FindKinds kind);
    bool TakeFromShelf(FindKinds kind);
    // Ways that are open now.
    bool CanTake(FindKinds kind, int depth);
    bool CanCraft(FindKinds kind, int depth);
    bool CanBuy(FindKinds kind);
    bool CanTakeFromShelf(FindKinds kind);
    // A find none of which lies on the map: one may grow there again, and is waited for.
    bool CanGrow(FindKinds kind, int depth);
    bool WaitForGrowth(FindKinds kind);
    static constexpr int kGrowthTurns = 20;
    // Ways a building's next step opens: a recipe of the workshop's next level, a good of the
    // market's next level.
    bool CanUpgrade(BuildingTypes type, int depth);
    bool CanUpgradeTo(BuildingTypes type, int level, int depth);
    bool CanCraftAfterUpgrade(FindKinds kind, int depth);
    bool CanBuyAfterUpgrade(FindKinds kind, int depth);
    bool UpgradeFor(BuildingTypes type);
public:
    // The workshop and the market, and with `houses` the Vorlins' houses too, built up again to the
    // highest levels they stood at, when an assault cost them one.
    void Rebuild(bool houses = false);
private:
    // Which Vorlin would take the find off the map, and the tool it needs for it (None for none).
    bool IsGuarded(const Sector& s);
    // An enemy standing next to the Vorlin, which keeps it from walking off; null for none.
    Sector* FoeNextTo(TrollTypes kind);
    // The band fights the enemies next to the Vorlin until none is left there.
    void FightOffFoes(TrollTypes kind);
    bool Gatherer(FindKinds kind, TrollTypes& who, FindKinds& tool, SectorCoord* at = nullptr);
    // The same over the sectors `holds` picks.
    bool Gatherer(FindKinds kind, TrollTypes& who, FindKinds& tool, SectorCoord* at,
                  const std::function<bool(const Sector&)>& holds);
    // Two unreserved finds of the store whose worth reaches `cost`, cheapest pair first, earning
    // cheap finds off the map when the store has too little.
    bool Payment(int cost, std::vector<FindKinds>& out);
    bool IsSpendable(FindKinds kind);
    void Reserve(FindKinds kind) { ++reserved_[kind]; }
    void Unreserve(FindKinds kind);
    // A free cell of the store, a surplus find sold or stored away to make one when needed.
    ICellController* FreeStoreCell();
    ICellController* StoreCellWith(FindKinds kind);
    // An empty cell of the store as it stands, or null.
    ICellController* EmptyStoreCell();
    // The store's finds counted for the log's rewarded column around a step of the level's own.
    int Holdings();

    std::map<FindKinds, int> reserved_;
    std::set<BuildingTypes> upgrading_;
    std::set<std::pair<int, int>> skipped_;
    // Whether the plans may raise a building to open a way.
    bool allowUpgrades_ = true;
    // The highest levels the workshop and the market have stood at, kept by the player.
    std::map<BuildingTypes, int> builtLevel_;
    int earnDepth_ = 0;
    // Whether what is being earned is only worth having (better gear, a healing stone).
    bool optional_ = false;

    void AfterLaunch();
    void Reseed();
    void Reseed(int day);
    void CountDeaths();
    LevelLog& Entry();

    std::array<bool, 4> wasDead_{};
    static constexpr int kFirstEquippedLevel = 14;
    static constexpr int kRebuildPause = 14;
    std::map<BuildingTypes, int> rebuildPausedUntil_;
    // The level on which each Vorlin was last equipped.
    std::map<TrollTypes, int> equippedOn_;
};

// The plays of each level, one file per stretch of the campaign. Each is called with its level
// current and its opening dialog read, and ends when the level is finished (or fails the test).
void PlayLevels1To9(CampaignPlayer& p, int level);
void PlayLevels10To19(CampaignPlayer& p, int level);
void PlayLevels20To27(CampaignPlayer& p, int level);
void PlayLevels28To34(CampaignPlayer& p, int level);

}  // namespace test
