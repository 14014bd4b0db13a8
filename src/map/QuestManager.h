#pragma once
// The sector quests: the active quest and the quest window a Vorlin opens by exploring the quest
// sector. Made once at start-up; a quest level or a load sets the quest.
#include <memory>
#include <string>

#include "engine/handle.h"
#include "frame/base/IManager.h"
#include "map/IQuestWindow.h"
#include "map/MapQuests.h"

class Sector;

class QuestManager : public ManagerInstance<QuestManager> {
public:
    MapQuests mapQuests;
    // The same holder under its other name.
    MapQuests& quests = mapQuests;
    // The quest window is open: map and HUD taps wait.
    bool isDialog = false;
    static constexpr const char* kDialogTemplate = "QuestSectors/QuestSectorDialog";
    std::string dialogPath = kDialogTemplate;
    // The HUD's place for the window; empty headless.
    static inline eng::Handle<eng::GameObject> parentRootForDialog;

    void Initialize() override;
    // Without a window to show (headless) the step is taken at once.
    void OpenQuestDialog(Sector& sector);
    // Made with the screens (screens/MapManagersWindows.cpp).
    IQuestWindow* GetDialog(eng::GameObject* parent);
    void CloseDialog(eng::GameObject* dialog);
    // One quest step for the Vorlin standing on the quest sector: its event runs, then it is
    // struck, and the last one reports the quest's end. Nothing when the sector has left the map
    // or nobody stands there.
    void MakeEvent(Sector* sector);
};
