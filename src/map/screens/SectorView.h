#pragma once
// The view that draws one sector: the ground picture and, stacked on it, the find, the web, the
// torch, the trap, the walkers' place, the storm, the fog, the surface-change countdown, the
// selection mark and the action buttons. It never owns game state: every redraw reads the
// sector. Parts a template lacks are skipped.
#include <functional>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/sprite.h"
#include "map/ISectorView.h"
#include "map/screens/SelectionView.h"
#include "units/kinds/ActionTypes.h"

class ActionTorch;
class ActionTransform;
class IMapWalker;
class ISectorViewWalkPlace;
class ITroll;
class Sector;
class SectorActionsView;
class SectorQuestView;
class SectorSelectionView;
class SectorStormView;
class SectorTerramorphingView;
class SectorTorchView;
class SectorViewFind;
class SectorViewFog;
class SectorViewTorch;
class SectorViewWeb;
class SmoothlyShowControl;
class TrapView;

class SectorViewBG : public eng::Component {
public:
    eng::Handle<eng::SpriteRenderer> image;
    Sector* sector = nullptr;

    void SetupSprite();
    void UpdateView() { SetupSprite(); }
    float GetWidth() const;
    float GetHeight() const;
};

class SectorView : public eng::Component, public ISectorView {
public:
    SectorViewWeb* web = nullptr;
    SectorViewBG* bg = nullptr;
    SectorViewFog* fog = nullptr;
    SectorViewFind* find = nullptr;
    SectorActionsView* actions = nullptr;
    SectorSelectionView* selection = nullptr;
    ISectorViewWalkPlace* walkPlace = nullptr;
    TrapView* trap = nullptr;
    SectorViewTorch* torch = nullptr;
    SectorTorchView* torchSelect = nullptr;
    SectorStormView* storm = nullptr;
    SectorTerramorphingView* terrmorphView = nullptr;
    SectorQuestView* quest = nullptr;
    SmoothlyShowControl* smoothlyShowControl = nullptr;

    eng::Handle<Sector> sector;
    // Set when the view's object is being destroyed, which takes effect only at the frame's end.
    bool isDestr = false;
    // Under a blast the old picture stays until the blast's change moment.
    bool isBlastHeld = false;

    void Initialize();
    void SetSector(Sector* s) override;
    void UpdateView() override;
    void SetupTrap() override;
    void CatchInTrap() override;
    void PlayCollect(std::function<void()> AfterCollect) override { CollectResource(std::move(AfterCollect)); }
    eng::Vec3 MapPosition() const override { return GetLocalPosition(); }
    bool PlayChangeSector(std::function<void()> change) override;
    bool PlayBlast(const char* effect, float changeAfter) override;

    void CollectResource(std::function<void()> AfterCollect);
    eng::Vec3 GetLocalPosition() const { return gameObject()->localPosition(); }
    eng::GameObject* GetParentPlaceForWalker(const IMapWalker& walker) const;
    void ShowActions(ITroll& troll);
    void ShowActions(ITroll& troll, ActionTypes actionType);
    void CloseActions();
    void ShowSelection(SectorViewSelectionTypes type);
    void HideSelection();
    // The pickers; `chooser` is the action whose choice they make (else the panel's own).
    void ShowSelectTorchDialog(ActionTorch* chooser = nullptr);
    void ShowSelectSurfaceDialog(ActionTransform* chooser = nullptr);
    void UpdateFogInMoment() override;
    SectorViewBG* GetBG() const { return bg; }
    // The action of that class on the panel this view holds now; none without a panel.
    template <class T>
    T* GetAction() const;
    // Attaches this view to `s` (or detaches it, with null).
    void AttachTo(Sector* s);
    // The whole view's fade over the parts drawn opaque now, so a cleared cloud or a hidden
    // shadow stays unseen through the fade out and in. None without the fade.
    SmoothlyShowControl* WholeFade();

private:
    // The ground under settled fog is hidden by it: it is not drawn (the software renderer pays
    // for every covered pixel).
    void UpdateCover();
    // A fog or web change whose redraw started no animation leaves no callback waiting.
    void RunPendingIfStill();
    eng::Routine ReleaseBlast(float changeAfter);
};
