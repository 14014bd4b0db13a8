#pragma once
// The map screen: the 127 sector views around the village, the Vorlins' figures on them, and the
// action buttons of the selected Vorlin. Its views hang under a world object of their own, shown
// while the screen is open. Other subsystems reach it to show or close the buttons and to centre
// the map.
#include <functional>

#include "engine/handle.h"
#include "engine/math.h"
#include "frame/ui/DialogScreen.h"

class ITroll;
class SectorsView;

class MapScreen : public DialogScreen {
public:
    SectorsView* sectors = nullptr;
    // The world object the sector views and figures hang under.
    eng::GameObject* world = nullptr;
    eng::GameObject* figures = nullptr;
    // The camera's glide to a map point. Until the map's camera control exists it jumps there at
    // once; the camera control takes this over.
    std::function<void(eng::Vec3 target, std::function<void()> AfterCenter, bool dontStop)> glide;

    void Open(DialogScreen* from) override;
    void Close() override;
    void Initialize() override;
    void UpdateView() override;
    void ProcessBackButton() override;

    void GenerateMap();
    void ProcessTurn();
    void CloseActions();
    void ShowActionsForCurrentTroll();
    void CloseActionsIfSelected(ITroll& troll);
    void ShowActionsIfSelected(ITroll& troll);
    ITroll* GetCurTroll() const { return curTroll; }
    void SelectTroll(ITroll& troll);
    void CenterMap(eng::Vec3 target, std::function<void()> AfterCenter, bool dontStop = false);
    void CenterMap(eng::GameObject* go, std::function<void()> AfterCenter);
    bool IsOpened() const { return gameObject()->activeSelf(); }

    // The screen's objects under the interface canvas and its world object at the scene root.
    static MapScreen* Build(eng::GameObject* canvas);

private:
    void MakeWorld();
    void MakeFigures();
    void PlaceFigures();
    void SetActionHooks();
    // The Vorlin of the unit panel's current card; until the panel comes, the one last selected
    // on the map (the Finder at first).
    ITroll* curTroll = nullptr;
};
