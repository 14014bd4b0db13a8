/*
 * Plays a walker's steps on the map and reports their end through callbacks. `sector` remembers
 * where the figure stands while the walker holds where its Vorlin belongs; `UpdateView` and
 * `Place` bring the two together unless a movement is running. Requests to walk, strike or throw
 * first ask `CanPlay`: a shown figure passes them to `animations`, and a hidden one calls back at
 * once, after jumping to its place if it was to walk.
 */
#include "units/screens/TrollWalkerView.h"

#include "frame/base/ITurnFlow.h"
#include "frame/services/SoundManager.h"
#include "frame/ui/Interface.h"
#include "frame/ui/ScreenManager.h"
#include "map/screens/MapScreen.h"
#include "map/Sector.h"
#include "map/screens/SectorView.h"
#include "map/screens/SectorsView.h"
#include "units/ITroll.h"
#include "units/screens/TrollWalkerFind.h"
#include "units/screens/TrollWalkerViewAnimations.h"
#include "units/screens/TrollWalkerViewCocoon.h"
#include "units/screens/TrollWalkerViewMoves.h"
#include "units/actions/ActionWorld.h"
#include "village/Building.h"

namespace {
Sounds VoiceOf(TrollTypes kind) {
    switch (kind) {
        case TrollTypes::WARRIOR: return Sounds::TrollVoicePressWarrior;
        case TrollTypes::SCOUT: return Sounds::TrollVoicePressScout;
        case TrollTypes::PRINCESS: return Sounds::TrollPressPrincess;
        default: return Sounds::TrollVoicePressFinder;
    }
}

void Mirror(eng::GameObject* o, int dir) {
    if (!o) return;
    o->SetLocalEulerAngles(dir < 0 ? eng::Vec3{0, static_cast<float>(dir) * 180.0f, o->localEulerAngles().z}
                                   : eng::Vec3{0, 0, o->localEulerAngles().z});
    if (auto* sprite = o->GetComponent<eng::SpriteRenderer>()) sprite->SetFlip(dir < 0, false);
}
}  // namespace

// ---- picture

void TrollWalkerViewImage::Initialize(ITroll& t) {
    troll = &t;
    UpdateImage();
}

void TrollWalkerViewImage::UpdateImage() {
    if (assets) SetImage(assets->GetImage());
}

void TrollWalkerViewImage::SetImage(const std::string& sprite) {
    if (image) image->SetPicture(sprite);
}

void TrollWalkerViewImage::LookDir(int dir) {
    lookDir = dir < 0 ? -1 : 1;
    Mirror(image ? image->gameObject() : nullptr, dir);
    Mirror(deathTransform, dir);
}

// ---- figure

void TrollWalkerView::Initialize(TrollWalker& walker, ITroll& t) {
    // `image`, `animations` and `cocoon` must be set before this call. `find` may stay unset, and
    // `MoveFind` then calls back at once.
    trollWalker = &walker;
    troll = &t;
    image->Initialize(t);
    animations->Initialize(this);
    cocoon->HideInMoment();
}

SectorView* TrollWalkerView::ViewOf(Sector* s) { return s ? SectorsView::ViewOf(*s) : nullptr; }

SectorView* TrollWalkerView::OwnView() const { return ViewOf(sector.get()); }

TrollWalkerView* TrollWalkerView::Of(const ITroll& t) {
    // Null when the Vorlin has no walker, when the walker's figure is gone, or when the figure is
    // some other kind of `ITrollFigure`.
    return t.walker ? dynamic_cast<TrollWalkerView*>(t.walker->figure.get()) : nullptr;
}

void TrollWalkerView::ShowFightCloud(eng::Vec3 at, FightCloudTypes type) {
    if (auto* sm = ScreenManager::Instance; sm && sm->mapScreen) sm->mapScreen->ShowFightCloud(at, type);
}

bool TrollWalkerView::ShouldShow() const {
    // The village's selection hides a figure only while it stands in the village: a Vorlin that
    // has died elsewhere belongs to the village at once, but its figure falls where it stood.
    if (!trollWalker || !trollWalker->isShown) return false;
    if (!isActive && trollWalker->IsAtVillage() && sector.get() == trollWalker->GetSector()) return false;
    const Building* house = troll ? troll->GetBuilding() : nullptr;
    return (!house || house->isOn) && OwnView();
}

void TrollWalkerView::Show() {
    isActive = true;
    UpdateView();
}

void TrollWalkerView::Hide() {
    isActive = false;
    UpdateView();
}

void TrollWalkerView::UpdateView() {
    // A running walk, blow or death is left alone: `sector` keeps its old value, and an update
    // after the end picks up the difference.
    if (trollWalker && trollWalker->GetSector() != sector.get() && !animations->IsMoving()) {
        // Moved without a walk: it stands at its new place's centre.
        animations->moveToCenter->Stop();
        SetSector(trollWalker->GetSector());
        MoveToStartPositionInMoment();
    }
    gameObject()->SetActive(ShouldShow());
    image->UpdateView();
}

void TrollWalkerView::UpdateUnitPanel() {
    if (auto* sm = ScreenManager::Instance; sm && sm->mapScreen) sm->mapScreen->UpdateTrollPanel();
}

void TrollWalkerView::UpdateAfterSetup() {
    if (!troll) return;
    if (troll->parameters.IsDead()) {
        cocoon->HideInMoment();
        UpdateView();
        return;
    }
    Place();
    if (troll->parameters.isWeb)
        cocoon->ShowWeb();
    else if (troll->parameters.isFrozen)
        cocoon->ShowIce();
    else
        cocoon->HideInMoment();
}

void TrollWalkerView::SetSector(Sector* s) {
    // Stored even when the map has no view for it; the figure then keeps its old parent. A change
    // of parent keeps the world position, so a caller that wants the figure at the centre must
    // call `MoveToStartPositionInMoment` next.
    sector = s;
    SectorView* view = ViewOf(s);
    if (view && trollWalker) SetWalkPlace(view->GetParentPlaceForWalker(*trollWalker));
}

void TrollWalkerView::SetWalkPlace(eng::GameObject* place) {
    if (place && gameObject()->parent() != place) gameObject()->SetParent(place, true);
}

void TrollWalkerView::MoveToStartPosition() { Walk(true, nullptr); }

void TrollWalkerView::MoveToStartPositionNoStep() {
    if (!CanPlay()) {
        MoveToStartPositionInMoment();
        return;
    }
    animations->PlayMoveToCenter();
}

void TrollWalkerView::LookDir(int dir) { image->LookDir(dir); }

void TrollWalkerView::Place() {
    if (!trollWalker) return;
    if (!animations->IsMoving()) {
        // `IsMoving` does not count the slide to the centre, so the slide is stopped here before
        // the figure is put there.
        animations->moveToCenter->Stop();
        SetSector(trollWalker->GetSector());
        MoveToStartPositionInMoment();
    }
    UpdateView();
}

void TrollWalkerView::Walk(bool isChangeLook, std::function<void()> arrived) {
    // The handle covers a figure destroyed before the walk ends: `arrived` is still called, and
    // only the return of the buttons is skipped.
    eng::Handle<TrollWalkerView> self(this);
    // After the arrival the selected Vorlin's buttons come back.
    auto done = [self, arrived = std::move(arrived)] {
        if (arrived) arrived();
        if (TrollWalkerView* v = self.get(); v && v->troll) ActionWorld::ShowActionsIfSelected(*v->troll);
    };
    if (!CanPlay()) {
        MoveToStartPositionInMoment();
        // This runs before `Walk` returns, so a caller must not count on the arrival coming later.
        done();
        return;
    }
    animations->PlayGoToSector(isChangeLook, std::move(done));
}

void TrollWalkerView::WalkToStartPosition(std::function<void()> arrived) {
    // A walk brings the figure out of the village's selection.
    isActive = true;
    // The order matters: `ShouldShow` needs the new sector to find its view, and `Walk` needs the
    // object switched on for `CanPlay`. The new parent keeps the world position, so the walk
    // starts from where the figure stood.
    SetSector(trollWalker ? trollWalker->GetSector() : nullptr);
    gameObject()->SetActive(ShouldShow());
    Walk(true, std::move(arrived));
}

void TrollWalkerView::WalkBack(std::function<void()> arrived) { Walk(false, std::move(arrived)); }

void TrollWalkerView::PlayAttack(Sector& target, FigureBlows blow, std::function<void()> landed) {
    // A hidden figure's blow still lands, so the step that waits for it goes on. `landed` is
    // called without a test and must not be empty.
    if (!CanPlay()) {
        landed();
        return;
    }
    switch (blow) {
        case FigureBlows::Bow: animations->PlayAttackEnemyBow(target, std::move(landed)); break;
        case FigureBlows::Wand: animations->PlayAttackEnemyWand(target, std::move(landed)); break;
        default: animations->PlayAttackEnemy(target, std::move(landed)); break;
    }
}

// There is no `CanPlay` test here because the death animation makes it itself and then ends at
// once.
void TrollWalkerView::PlayDeath(std::function<void()> ended) { animations->PlayDeath(std::move(ended)); }

void TrollWalkerView::PlayBomb(Sector& from, Sector& to, std::function<void()> after) {
    if (!CanPlay()) {
        after();
        return;
    }
    animations->PlayBomb(from, to, std::move(after));
}

void TrollWalkerView::MoveFind(eng::Vec3 start, eng::Vec3 finish, std::function<void()> after) {
    if (!find) {
        after();
        return;
    }
    find->Move(start, finish, std::move(after));
}

void TrollWalkerView::ShowCocoon() {
    if (!troll) return;
    if (troll->parameters.isWeb)
        cocoon->ShowWeb();
    else if (troll->parameters.isFrozen)
        cocoon->ShowIce();
}

void TrollWalkerView::HideCocoon(std::function<void()> after) { cocoon->Hide(std::move(after)); }

void TrollWalkerView::PutAtStartPosition() {
    if (!trollWalker) return;
    SetSector(trollWalker->GetSector());
    MoveToStartPositionInMoment();
}

void TrollWalkerView::CloseAnimations() {
    animations->StopAnimations();
    // The cocoon shows a state of the Vorlin and not just a movement, so it stays while the Vorlin
    // is webbed or frozen.
    if (troll && !troll->parameters.isWeb && !troll->parameters.isFrozen) cocoon->HideInMoment();
}

void TrollWalkerView::ProcessSelectionOnMap() {
    auto* sm = ScreenManager::Instance;
    if (!troll || !sm || !sm->mapScreen || !TurnFlow::IsPlayerTurn()) return;
    if (sm->interfaceBlock && !sm->interfaceBlock->IsActiveInterface()) return;
    // The voice comes after all the tests, so a refused tap makes no sound. The Vorlin is selected
    // before its actions are asked for, because that call names no Vorlin and works on the current
    // one.
    PlaySound(VoiceOf(troll->trollType));
    sm->mapScreen->SelectTroll(*troll);
    sm->mapScreen->ShowActionsForCurrentTroll();
}

void TrollWalkerView::OnDisable() {
    // A figure that stops showing finishes what it was playing.
    if (animations) animations->StopAnimations();
}

// Destruction is treated like hiding, so a callback that a running death still holds is called
// rather than lost.
void TrollWalkerView::OnDestroy() { OnDisable(); }
