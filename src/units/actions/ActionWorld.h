#pragma once
// Everything the actions ask of the rest of the game, in one place: reports to the campaign, the
// message box, delayed sounds, the map screen's buttons, the current level's switches, the
// weather's wish, the quest window, the map-event check and the enemy side's death, pets and
// sounds.
//
// The calls that reach above the actions go through hooks. The unit panel sets its exchange hook;
// the others are for tests, to watch or steer a press. An unset hook falls back to the subsystem's
// own answer (the level's switches, the quest window, the map-event check, the death check) or
// does nothing (the map screen's buttons, camera and marks). Setting a hook to empty restores that,
// and so does the end of the one that set it: a hook never outlives its setter (see ActionHook.h).
#include <string>

#include "campaign/kinds/LevelTargetActions.h"
#include "enemies/kinds/EnemyKinds.h"
#include "frame/base/Sounds.h"
#include "items/kinds/FindKinds.h"
#include "localisation/kinds/LocalStrings.h"
#include "map/kinds/SurfaceTypes.h"
#include "units/actions/ActionHook.h"

class Enemy;
class ITroll;
class IMapWalker;
class Sector;

// The marks a sector view shows under an allowed button.
enum class SelectionMarks : int { Go = 1, Enemy = 2 };

struct ActionHooks {
    // The map screen: close every sector's buttons; show a Vorlin's buttons when it is selected and
    // it is the player's turn; show the buttons of the Vorlin selected in the unit panel.
    ActionHook<void()> closeActions;
    ActionHook<void(ITroll&)> showActionsIfSelected;
    ActionHook<void()> showActionsForCurrentTroll;
    // The map screen: centre the camera on a sector's view; mark a sector for a button in the
    // allowed state (the walk's mark, or the mark of a target).
    ActionHook<void(Sector&)> centerMap;
    ActionHook<void(Sector&, SelectionMarks)> showSelection;
    // The current level: it has weather (unset: the level's own switch); it allows changing a
    // sector's surface now (unset: the level's own cap).
    ActionHook<bool()> isLevelWithWeather;
    ActionHook<bool()> isAvChangingSector;
    // The quest card window for a sector (unset: the sector quests' own window).
    ActionHook<void(Sector&)> openQuestDialog;
    // Half a second later, the map-event window of a sector holding the marker (unset: the map
    // events' own check).
    ActionHook<void(Sector&, ITroll&)> checkMapEvent;
    // Replaces the enemy's own death check (its step machinery's), for tests.
    ActionHook<void(Enemy&)> checkDeath;
    // The unit panel: the giver's bag opens for handing finds to the receiver (stand-in: none).
    ActionHook<void(ITroll& giver, ITroll& receiver)> openExchangeInventory;
};

class ActionWorld {
public:
    static ActionHooks hooks;

    static void Report(LevelTargetActions action);
    // The message box with two keys and no OK action.
    static void Message(LocalStrings header, LocalStrings text, bool isGood);
    static void Message(const std::string& header, const std::string& text, bool isGood);
    static void Play(Sounds sound);
    static void PlayLater(Sounds sound, float delay);

    static void CloseActions();
    static void ShowActionsIfSelected(ITroll& troll);
    static void ShowActionsForCurrentTroll();
    static void CenterMap(Sector& sector);
    static void OpenExchangeInventory(ITroll& giver, ITroll& receiver);
    static void ShowSelection(Sector& sector, SelectionMarks mark);

    // The current level's 0-based number; -1 when none is current.
    static int LevelNum();
    static bool IsLevelWithWeather();
    static bool IsAvChangingSector();
    // The wished find of the evil wizard; `None` when there is none.
    static FindKinds WeatherWish();
    // Days back to the maximum and one step better (storm to clouds, clouds to sun).
    static void ImproveWeather();
    static void OpenQuestDialog(Sector& sector);
    static void CheckMapEvent(Sector& sector, ITroll& troll);

    // The enemy standing on a sector as a walker of any enemy type; none otherwise.
    static Enemy* EnemyOn(const Sector& sector);
    // Dead, but its death has not yet finished (it still stands on its sector).
    static bool IsDying(const Enemy& enemy);
    static void CheckDeath(Enemy& enemy);
    // The death check of whatever stands on the sector after a Vorlin's blow: an enemy's, or a
    // den's or other walker's own.
    static void CheckDeathOf(IMapWalker& walker);
    // Pets of the Vorlins: enemies that are slaves and not peasants.
    static int GetSlavesCount();
    // Removes the first pet in roster order; nothing when there is none.
    static void KillSlaves();
    static Sounds GetEnemySoundEat(EnemyKinds kind);
};
