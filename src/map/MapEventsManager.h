#pragma once
// The map events: the table, the marker laid on a fogged sector three to five rings out, the
// check half a second after a Vorlin steps onto it, and the two-card window. Made once at
// start-up and kept for every game of the run, so every delayed step first checks that its
// sector and Vorlin are still in play.
#include <memory>
#include <string>

#include "engine/handle.h"
#include "engine/routine.h"
#include "frame/base/IManager.h"
#include "map/IMapEventWindow.h"
#include "map/MapEventsDictionary.h"
#include "map/MapEventsProcessor.h"

class MapEventsManager : public ManagerInstance<MapEventsManager> {
public:
    static constexpr float kCheckDelay = 0.5f;
    static constexpr int kMinRing = 3, kMaxRing = 5;

    std::unique_ptr<MapEventsDictionary> mapEventsDictionary;
    std::unique_ptr<MapEventsProcessor> mapEventsProcessor;
    // The two-card window is open: map and HUD taps wait.
    bool isDialog = false;
    static constexpr const char* kDialogTemplate = "MapEvents/MapEventDialog";
    std::string dialogPath = kDialogTemplate;
    // The HUD's place for the window; empty headless.
    static inline eng::Handle<eng::GameObject> parentRootForDialog;

    void Initialize() override;
    // The marker's turn, in the world's turn.
    void ProcessTurn();
    // Starts the check of a Vorlin's move onto the sector.
    void CheckMapEvent(Sector& sector, ITroll& troll);
    std::vector<MapEventTypes> GetAvMapEvents(SurfaceTypes surface, const ILevelRules* level, Sector& sector,
                                              ITroll& troll);
    // Without a window to show (headless) the first card's event runs at once.
    void OpenMapEventsDialog(MapEventTypes type1, MapEventTypes type2, ITroll& troll, Sector& sector);
    // Nullptr when the template cannot be made. Made with the screens (screens/MapManagersWindows.cpp).
    IMapEventWindow* GetDialog(eng::GameObject* parent);
    // The window's object goes; taps act again.
    void CloseDialog(eng::GameObject* view);
    // Runs a chosen event, unless its sector has left the map or its Vorlin has died meanwhile.
    void MakeEvent(MapEventTypes type, Sector* sector, ITroll* troll);

    bool IsMapEventsOnMap() const;
    void CreateMapEventOnMap();
    Sector* GetSectorForEvent() const;
    void CreateEvent(Sector& sector);
    static bool IsQuestSector(const Sector& sector);
    // The sector is still one of the map's, and the Vorlin is alive.
    static bool IsStillInPlay(const Sector* sector, const ITroll* troll);

private:
    eng::Routine CheckLater(eng::Handle<Sector> sector, ITroll* troll);
};
