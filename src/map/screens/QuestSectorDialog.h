#pragma once
// The quest window: one face-down card per event left in the sector quest, in a row. The card the
// player taps glides to the centre, grows and turns to show the quest's next event; a further tap
// (or one on another card, even while the first still moves) closes the window, and then that
// event runs for the Vorlin on the quest sector. The close runs once.
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "map/screens/MapWindow.h"
#include "frame/ui/TurnToCenter.h"
#include "map/IQuestWindow.h"
#include "map/MapEventAssets.h"
#include "map/kinds/MapEventTypes.h"

class CardFace;
class ITroll;
class QuestSectorDialog;
class Sector;
class SmoothlyShowControl;

class QuestSectorCardDescription : public eng::Component {
public:
    eng::Handle<CardFace> face;
    const MapEventAssets* assets = nullptr;

    void Initialize(const MapEventAssets& pictures) { assets = &pictures; }
    // The event's name, its text for that Vorlin and its kind's face.
    void Show(MapEventTypes mapEventType, ITroll* troll);
    void Reset();
};

class QuestSectorDialogCard : public eng::Component, public ITurnToCenterCard {
public:
    eng::Vec3 startPosition{};
    eng::Vec3 startScale{0.62f, 0.62f, 1};
    eng::Handle<TurnToCenter> turn;
    eng::Handle<QuestSectorCardDescription> description;
    QuestSectorDialog* dialog = nullptr;
    eng::Handle<Sector> sector;

    void Initialize(QuestSectorDialog& owner, Sector& where);
    void SetupStartPosition(eng::Vec3 position);
    void Reset();
    void Switch(bool on) { gameObject()->SetActive(on); }
    void OnClick();
    void ShowCard();
    void ShowDescription() override;
    void OnFinishShow() override;
};

class QuestSectorDialogCards : public eng::Component {
public:
    std::vector<eng::Handle<QuestSectorDialogCard>> cards;
    QuestSectorDialog* dialog = nullptr;
    eng::Handle<Sector> sector;
    // Half the distance between neighbouring cards.
    float step = 150;

    void Initialize(QuestSectorDialog& owner, Sector& where);
    void SetupCards(int count);
    void SetupVisOfCards(int count);
    // Card i at x = step * (2i + 1 - count): one row centred on 0.
    void SetupPositions(int count);
};

class QuestSectorDialog : public eng::Component, public IQuestWindow {
public:
    eng::Handle<SmoothlyShowControl> smoothlyShowControl;
    MapEventAssets assets;
    eng::Handle<QuestSectorDialogCards> cards;
    eng::Handle<Sector> sector;
    bool isCardChoised = false;
    bool isCardShowed = false;

    void Initialize(Sector& where) override;
    void Show() override;
    void Hide();
    void OnCardChoised() { isCardChoised = true; }
    void BGPress();
    void SwitchOff();
    void MakeEvent();
    void OnDestroy() override;

    static eng::GameObject* MakeTemplate(eng::Scene& scene, eng::GameObject* parent);

private:
    WindowClose close_;
};
