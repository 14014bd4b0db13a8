#pragma once
// The map screen: the 127 sector views around the village, the Vorlins' figures on them, and the
// action buttons of the selected Vorlin. Its views hang under a world object of their own, shown
// while the screen is open. Other subsystems reach it to show or close the buttons and to centre
// the map.
#include <functional>
#include <optional>

#include "engine/handle.h"
#include "engine/math.h"
#include "frame/ui/DialogScreen.h"
#include "units/kinds/FightCloudTypes.h"

class FightCloud;
class ITroll;
class Sector;
class SectorsView;
class SwipeController;
class TrollPanel;

class MapScreen : public DialogScreen {
public:
    SectorsView* sectors = nullptr;
    // The world object the sector views and figures hang under.
    eng::GameObject* world = nullptr;
    eng::GameObject* figures = nullptr;
    // The camera hub: drag, wheel and pinch zoom, taps on the map, and the glide. Made with the
    // first Initialize that has the scene's camera; it lives in the world object, so it works
    // only while the screen is open.
    SwipeController* swipeController = nullptr;
    // Objects on this layer with a touch processor take the hub's taps first.
    static constexpr int kTouchLayer = 9;
    FightCloud* fightCloud = nullptr;
    // The unit panel: a card per Vorlin; its selected card is the current Vorlin.
    TrollPanel* trollPanel = nullptr;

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
    ITroll* GetCurTroll() const;
    void SelectTroll(ITroll& troll);
    TrollPanel* GetTrollPanel() const { return trollPanel; }
    void UpdateTrollPanel();
    // The fight cloud at a point of the map (the sector views' space).
    void ShowFightCloud(eng::Vec3 at, FightCloudTypes type);
    // Midway between two sectors' views (over the one, when both are the same).
    void ShowFightCloud(const Sector& a, const Sector& b, FightCloudTypes type);
    void CenterMap(eng::Vec3 target, std::function<void()> AfterCenter, bool dontStop = false);
    void CenterMap(eng::GameObject* go, std::function<void()> AfterCenter);
    bool IsOpened() const { return gameObject()->activeSelf(); }

    // The screen's objects under the interface canvas and its world object at the scene root.
    static MapScreen* Build(eng::GameObject* canvas);

private:
    void MakeWorld();
    void MakeSwipeController();
    // The drag keeps the view within the map and a margin of about one sector around it.
    void FitBorders();
    // The part of the view the HUD and the unit cards leave clear, where the camera brings what
    // it centres on and which the borders keep over the map.
    void FitClearView();
    void MakeFigures();
    void PlaceFigures();
    void SetActionHooks();
    // Where a centring asked for while the screen was closed goes on its next opening.
    std::optional<eng::Vec3> centreOnOpen;
    // The Vorlin last selected when the screen has no unit panel (the Finder at first).
    ITroll* curTroll = nullptr;
};
