#pragma once
// A Vorlin's figure on the map: it stands under the walk place of its sector's view, walks,
// rocks, runs at foes, wraps itself in a cocoon, dies, shows a find flying off, throws a bomb and
// selects its Vorlin when tapped. It is the walker's `ITrollFigure`; whatever it cannot play
// (hidden, switched off, destroyed) ends at once, so no step of the game waits on it.
#include <functional>
#include <string>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/pointer.h"
#include "engine/sprite.h"
#include "units/kinds/FightCloudTypes.h"
#include "units/TrollWalker.h"

class ITroll;
class Sector;
class SectorView;
class TrollWalkerFind;
class TrollWalkerViewAnimations;
class TrollWalkerViewCocoon;

// The figure's picture (the same for any state) and its look direction.
class WalkerAssets : public eng::Component {
public:
    std::string imageMain;
    const std::string& GetImage(int /*state*/ = 0) const { return imageMain; }
};

class TrollWalkerViewImage : public eng::Component {
public:
    eng::SpriteRenderer* image = nullptr;
    // The death's frames, mirrored with the figure.
    eng::GameObject* deathTransform = nullptr;
    ITroll* troll = nullptr;
    WalkerAssets* assets = nullptr;

    void Initialize(ITroll& t);
    void UpdateImage();
    void UpdateView() { UpdateImage(); }
    void SetImage(const std::string& sprite);
    // Below 0 the figure faces left (mirrored), else right.
    void LookDir(int dir);
    int lookDir = 1;
};

class TrollWalkerView : public eng::Component, public ITrollFigure, public eng::PointerHandler {
public:
    ITroll* troll = nullptr;
    TrollWalker* trollWalker = nullptr;
    eng::Handle<Sector> sector;
    TrollWalkerViewImage* image = nullptr;
    TrollWalkerViewAnimations* animations = nullptr;
    TrollWalkerViewCocoon* cocoon = nullptr;
    TrollWalkerFind* find = nullptr;
    // Shown when set and its house is switched on; the village hides all but the selected one
    // (the flag counts only in the village).
    bool isActive = true;

    void Initialize(TrollWalker& walker, ITroll& t);
    void Show();
    void Hide();
    void SetSector(Sector* s);
    // Under `place`, keeping its place in the world.
    void SetWalkPlace(eng::GameObject* place);
    void MoveToStartPositionInMoment() { gameObject()->SetLocalPosition({0, 0, 0}); }
    void MoveToStartPosition();
    void MoveToStartPositionNoStep();
    void LookDir(int dir);
    // Under its sector's view at its place's centre, unless a movement is under way; shown or
    // hidden as it should be.
    void Place();
    // The figure can play: it is shown on an open map.
    bool CanPlay() const { return gameObject()->activeInHierarchy(); }
    // Its sector's view, and any sector's view; none while the map has no views.
    SectorView* OwnView() const;
    static SectorView* ViewOf(Sector* s);
    static TrollWalkerView* Of(const ITroll& t);
    // The map screen's fight cloud at a point of the map.
    static void ShowFightCloud(eng::Vec3 at, FightCloudTypes type);

    // ITrollFigure
    void WalkToStartPosition(std::function<void()> arrived) override;
    void WalkBack(std::function<void()> arrived) override;
    void PlayAttack(Sector& target, FigureBlows blow, std::function<void()> landed) override;
    void PlayDeath(std::function<void()> ended) override;
    void PlayBomb(Sector& from, Sector& to, std::function<void()> after) override;
    void MoveFind(eng::Vec3 start, eng::Vec3 finish, std::function<void()> after) override;
    void ShowCocoon() override;
    void HideCocoon(std::function<void()> after) override;
    void PutAtStartPosition() override;
    void UpdateView() override;
    void UpdateAfterSetup() override;
    void UpdateUnitPanel() override;
    void CloseAnimations() override;

    // A tap during the player's turn: the Vorlin's voice, and it becomes the selected unit.
    void ProcessSelectionOnMap();
    void OnTap(const eng::PointerEvent&) override { ProcessSelectionOnMap(); }
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Walk(bool isChangeLook, std::function<void()> arrived);
    bool ShouldShow() const;
};
