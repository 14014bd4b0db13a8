/*
 * Passes a sector's state on to the parts of its view and skips parts that are not there.
 * SetSector hands the sector to the parts and ends in UpdateView, which redraws them and then lets
 * the walk place's waiting action run if fog and web are still. PlayBlast holds the redrawing back
 * for a set time while an explosion plays, and ReleaseBlast catches up. Actions, selections and
 * the two pickers go straight to the part that shows them.
 */
#include "map/screens/SectorView.h"

#include "frame/base/PrefabLoader.h"
#include "frame/ui/Boom.h"
#include "frame/ui/BoomChangeSector.h"
#include "frame/ui/SmoothlyShowControl.h"
#include "map/IWalkPlace.h"
#include "map/Sector.h"
#include "map/screens/SectorActionsPrefab.h"
#include "map/screens/SectorActionsView.h"
#include "map/SectorAssets.h"
#include "map/screens/SectorSelectionView.h"
#include "map/screens/SectorQuestView.h"
#include "map/screens/SectorStormView.h"
#include "map/screens/SectorTerramorphingView.h"
#include "map/screens/SectorViewFind.h"
#include "map/screens/SectorViewFog.h"
#include "map/screens/SectorViewTorch.h"
#include "map/screens/SectorViewWalkPlace.h"
#include "map/screens/SectorViewWeb.h"
#include "map/screens/TrapView.h"
#include "units/ITroll.h"
#include "units/TrollWalker.h"
#include "units/actions/ActionTorch.h"
#include "units/actions/ActionTransform.h"
#include "units/actions/SectorActions.h"

void SectorViewBG::SetupSprite() {
    if (!image || !sector) return;
    image->SetPicture(SectorAssets::Shared().GetImage(sector->surface.surfaceType, sector->surface.imageNum));
}

// The picture's size times this object's own scale; the scales of its parents are not counted.
// Without a picture the size is 0.
float SectorViewBG::GetWidth() const { return image ? image->size().x * gameObject()->localScale().x : 0; }
float SectorViewBG::GetHeight() const { return image ? image->size().y * gameObject()->localScale().y : 0; }

void SectorView::Initialize() {
    if (fog) {
        fog->Initialize();
        // The fog can settle between two updates, so the ground's visibility is worked out again
        // at that moment.
        fog->onSettled = [this] { UpdateCover(); };
    }
    if (find) find->Initialize();
    if (actions) actions->Initialize();
    if (walkPlace) walkPlace->Initialize();
    // The whole view's fade is set up with it but left alone: its reset would make every part,
    // the cleared clouds too, opaque.
    if (smoothlyShowControl) smoothlyShowControl->Initialize();
}

void SectorView::SetSector(Sector* s) {
    sector = s;
    if (bg) bg->sector = s;
    if (fog) fog->Setup(s);
    if (find) find->Setup(s);
    if (actions) actions->Setup(s);
    if (web) web->Setup(s);
    // A sector given here must already have its walkPlace, which is read without a test.
    if (s && s->walkPlace->isTrap) SetupTrap();
    if (storm) storm->Setup(s);
    if (terrmorphView) terrmorphView->Setup(s);
    if (torch) torch->Setup(s);
    if (torchSelect) torchSelect->Setup(s);
    if (quest) quest->Initialize(s);
    UpdateView();
}

void SectorView::UpdateView() {
    if (!sector) return;
    // Nothing is redrawn during a blast, but a waiting action still gets its chance. Changes made
    // meanwhile show when ReleaseBlast updates the view.
    if (isBlastHeld) {
        RunPendingIfStill();
        return;
    }
    if (bg) bg->SetupSprite();
    if (fog) fog->UpdateView();
    if (find) find->UpdateView();
    if (web) web->UpdateView();
    if (storm) storm->UpdateView();
    if (terrmorphView) terrmorphView->UpdateView();
    if (torch) torch->UpdateView();
    if (quest) quest->UpdateView();
    // Comes after the fog's own update, because it asks the fog whether it covers the sector.
    UpdateCover();
    RunPendingIfStill();
}

void SectorView::UpdateCover() {
    // The ground is not drawn while the fog covers it; a view without fog draws it.
    if (bg && bg->image) bg->image->SetEnabled(!(fog && fog->IsCovering()));
}

void SectorView::RunPendingIfStill() {
    // Off screen nothing plays: a web change ends at once, as its frames would end it.
    if (web && web->web && !gameObject()->activeInHierarchy()) web->web->FinishNow();
    bool animating = (fog && fog->IsAnimating()) || (web && web->IsAnimating());
    // The sector is used without a test here, which holds because UpdateView returns early when
    // there is none. While fog or web still moves, the action is left for a later update.
    if (!animating) sector->walkPlace->DoActionAfterAnimation();
}

bool SectorView::PlayBlast(const char* effect, float changeAfter) {
    // A false return, here or when the effect cannot be loaded, means that nothing is held and no
    // later redraw will come from this call.
    if (!sector || isDestr || !gameObject()->activeInHierarchy()) return false;
    eng::GameObject* o = PrefabLoader::GetPrefab(effect);
    if (!o) return false;
    o->SetParent(gameObject(), false);
    o->SetLocalPosition({0, 0, -20});
    if (auto* boom = o->GetComponent<Boom>())
        boom->Play();
    else if (auto* change = o->GetComponent<BoomChangeSector>())
        change->PlayPicture();
    // From here until changeAfter seconds have passed, UpdateView leaves the old picture standing
    // under the explosion.
    isBlastHeld = true;
    StartRoutine("Blast", ReleaseBlast(changeAfter));
    return true;
}

eng::Routine SectorView::ReleaseBlast(float changeAfter) {
    co_await eng::Wait(changeAfter);
    // Only the picture waited: whatever the sector holds now is drawn, a new game's too.
    isBlastHeld = false;
    // The flag has to be cleared first, or this update would return early and draw nothing.
    UpdateView();
}

void SectorView::SetupTrap() {
    if (trap) trap->Show();
}

void SectorView::CatchInTrap() {
    if (trap) trap->Catch(nullptr);
}

void SectorView::CollectResource(std::function<void()> AfterCollect) {
    // Without a find there is nothing to wait for, so AfterCollect runs at once and the caller's
    // sequence goes on.
    if (find)
        find->Collect(std::move(AfterCollect));
    else if (AfterCollect)
        AfterCollect();
}

eng::GameObject* SectorView::GetParentPlaceForWalker(const IMapWalker& walker) const {
    return walkPlace ? walkPlace->GetParentPlaceForWalker(walker) : gameObject();
}

void SectorView::ShowActions(ITroll& troll) {
    if (actions) actions->ShowActions(&troll);
    // The panel can be shown on a sector other than the one the Vorlin stands on; the walk place
    // marks it just on its own.
    if (walkPlace && troll.walker->GetSector() == sector.get()) walkPlace->ShowSelection(troll);
}

void SectorView::ShowActions(ITroll& troll, ActionTypes actionType) {
    if (actions) actions->ShowActions(&troll, actionType);
}

void SectorView::CloseActions() {
    if (actions) actions->CloseActions();
    HideSelection();
}

void SectorView::ShowSelection(SectorViewSelectionTypes type) {
    if (selection) selection->Show(type);
}

void SectorView::HideSelection() {
    if (selection) selection->Hide();
    if (walkPlace) walkPlace->CloseSelection();
}

void SectorView::ShowSelectTorchDialog(ActionTorch* chooser) {
    if (!torchSelect) return;
    // Without a given chooser the action comes from the panel now held, so this can end up null
    // when no panel is open.
    torchSelect->chooser = chooser ? chooser : GetAction<ActionTorch>();
    torchSelect->Show();
}

void SectorView::ShowSelectSurfaceDialog(ActionTransform* chooser) {
    if (!terrmorphView) return;
    // The same fallback as for the torch. If it finds nothing, a tap on a surface closes the
    // picker without starting a change.
    terrmorphView->chooser = chooser ? chooser : GetAction<ActionTransform>();
    terrmorphView->ShowSelectDialog(nullptr);
}

bool SectorView::PlayChangeSector(std::function<void()> change) {
    return terrmorphView && terrmorphView->ChangeSector(std::move(change));
}

SmoothlyShowControl* SectorView::WholeFade() {
    if (!smoothlyShowControl) return nullptr;
    auto& images = smoothlyShowControl->images;
    // The list is built anew on each call, since child pictures come and go. Only fully opaque
    // ones are taken: a cloud cleared to alpha 0 or halfway at 0.5 stays out, so fading back in
    // cannot make it opaque.
    images.clear();
    for (eng::SpriteRenderer* s : gameObject()->GetComponentsInChildren<eng::SpriteRenderer>(true))
        if (s->color().a >= 1) images.emplace_back(s);
    return smoothlyShowControl;
}

void SectorView::UpdateFogInMoment() {
    if (fog) fog->UpdateInMoment();
}

template <class T>
T* SectorView::GetAction() const {
    // Actions are reached through the borrowed panel's model, so the result is null before a panel
    // is borrowed and after it is returned.
    SectorActionsPrefab* panel = actions ? actions->actionsPrefab.get() : nullptr;
    return panel && panel->model ? panel->model->Get<T>() : nullptr;
}
// The template's body is in this source file, so each type that other files ask for must be
// instantiated here, or linking fails.
template ActionTorch* SectorView::GetAction<ActionTorch>() const;
template ActionTransform* SectorView::GetAction<ActionTransform>() const;

void SectorView::AttachTo(Sector* s) {
    if (s) s->SetView(eng::Handle<ISectorView>(this, *this));
}
