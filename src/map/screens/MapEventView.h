#pragma once
// The two-card window of a map-event marker: two cards face down; the one the player taps turns
// over and shows its event, and a further tap closes the window, after which that event runs for
// the Vorlin. The close runs once, whatever is tapped after it began.
#include "engine/handle.h"
#include "engine/object.h"
#include "map/screens/MapWindow.h"
#include "map/IMapEventWindow.h"
#include "map/MapEventAssets.h"

class CardFace;
class ITroll;
class MapEventView;
class Sector;
class SmoothlyShowControl;
class Turn;

class MapEventCardView : public eng::Component {
public:
    eng::Handle<CardFace> face;
    MapEventView* dialog = nullptr;
    eng::Handle<Turn> turn;
    // Degrees per second of each half-turn.
    float turnSpeed = 360;
    MapEventTypes mapEventType = MapEventTypes::None;
    const MapEventAssets* assets = nullptr;

    void Setup(MapEventTypes type, const MapEventAssets& pictures);
    // Face down, empty, the back shown.
    void Reset();
    // On its edge: the event's name, text and face, its sound, then the rest of the turn.
    void ShowEvent();
    void OnClick();
    void Hide() { gameObject()->SetActive(false); }
};

class MapEventView : public eng::Component, public IMapEventWindow {
public:
    eng::Handle<SmoothlyShowControl> smoothlyShowControl;
    eng::Handle<MapEventCardView> card1, card2;
    MapEventAssets assets;
    bool isCardChoised = false;
    bool isCardShowed = false;
    ITroll* troll = nullptr;
    eng::Handle<Sector> sector;
    MapEventTypes eventType = MapEventTypes::None;

    void Initialize(MapEventTypes e1, MapEventTypes e2, ITroll& who, Sector& where) override;
    void Show() override;
    void OnCardChoised(MapEventTypes type);
    void OnCardShowed() { isCardShowed = true; }
    void BGPress();
    // Starts the fade-out once; later calls do nothing.
    void Hide();
    // The fade-out has ended: the chosen event runs and the window goes.
    void SwitchOff();
    void CheckFog();
    // A window taken away unclosed (a new game, the scene going) still frees the map's taps.
    void OnDestroy() override;

    static eng::GameObject* MakeTemplate(eng::Scene& scene, eng::GameObject* parent);

private:
    WindowClose close_;
};
