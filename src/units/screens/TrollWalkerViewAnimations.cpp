/*
 * Plays the figure's death and governs its set of animations, so that a new walk, blow or death
 * takes over from a movement under way. `StopAnimations` ends the set when the figure hides, and
 * `IsMoving` tells the figure whether it may be put in a new place. The death holds its caller's
 * callback until `Stop`, which hands it over whether or not anything could be shown.
 */
#include "units/screens/TrollWalkerViewAnimations.h"

#include "engine/handle.h"
#include "frame/services/SoundManager.h"
#include "units/ITroll.h"
#include "units/screens/TrollWalkerView.h"
#include "units/screens/TrollWalkerViewAnimationWiggle.h"
#include "units/screens/TrollWalkerViewMoves.h"
#include "units/screens/VorlinBomb.h"

// ---- death

void TrollWalkerViewAnimationDeath::Initialize() {
    moving_ = false;
    if (animator) {
        eng::Handle<TrollWalkerViewAnimationDeath> self(this);
        // The callback stays with the animator, so it holds a handle and does nothing once this
        // death object is gone.
        animator->OnStateExit(kState, [self] {
            if (auto* d = self.get()) TrollDeathBeh::OnStateExit(*d);
        });
    }
    if (deathObject) deathObject->SetActive(false);
}

// A webbed or frozen Vorlin takes two passes: the first call only asks for its release, and the
// second, made from the release's callback, shows the death. If this object is gone by then,
// `ended` still runs.
void TrollWalkerViewAnimationDeath::Play(std::function<void()> ended) {
    ITroll* troll = walker ? walker->troll : nullptr;
    if (troll && (troll->parameters.isWeb || troll->parameters.isFrozen)) {
        // The cocoon goes first; the death plays once it has retracted.
        eng::Handle<TrollWalkerViewAnimationDeath> self(this);
        troll->parameters.FreeFromWeb([self, ended = std::move(ended)]() mutable {
            if (auto* d = self.get())
                d->Play(std::move(ended));
            else if (ended)
                ended();
        });
        return;
    }
    ended_ = std::move(ended);
    // Set before the checks below, because `Stop` calls `ended` only when `moving_` was true;
    // without it a hidden figure's death would never report its end.
    moving_ = true;
    isMove = true;
    if (!walker || !walker->CanPlay() || !animator || !deathObject) {
        Stop();
        return;
    }
    PlaySound(Sounds::TrollDeath);
    if (figureImage) figureImage->gameObject()->SetActive(false);
    deathObject->SetActive(true);
    animator->Play(kState);
}

void TrollWalkerViewAnimationDeath::Stop() {
    const bool was = moving_;
    // Cleared before the objects are switched and the callback runs, so a nested `Stop` returns
    // early and `ended` is called once.
    moving_ = false;
    isMove = false;
    if (deathObject) deathObject->SetActive(false);
    if (!was) return;
    if (figureImage) figureImage->gameObject()->SetActive(true);
    auto ended = std::move(ended_);
    ended_ = nullptr;
    if (ended) ended();
}

// ---- the set

void TrollWalkerViewAnimations::Initialize(TrollWalkerView* view) {
    trollView = view;
    goToSector->Initialize(view);
    attackEnemy->Initialize(view);
    moveToCenter->Initialize(view);
    attackEnemyBow->Initialize(view);
    attackEnemyWand->Initialize(view);
    wiggle->Initialize();
    death->Initialize();
}

// Clears the way for a new movement or a death. The rocking and a running death are not touched
// here.
void TrollWalkerViewAnimations::BreakGoAnimations() {
    attackEnemy->Break();
    goToSector->Break();
    moveToCenter->Break();
    attackEnemyBow->Break();
    attackEnemyWand->Break();
}

void TrollWalkerViewAnimations::PlayGoToSector(bool isChangeLook, std::function<void()> arrived) {
    BreakGoAnimations();
    goToSector->Play(isChangeLook, std::move(arrived));
}

void TrollWalkerViewAnimations::PlayMoveToCenter() {
    // A walk under way ends on the same centre and runs its arrival there: cut short, it would
    // bring the buttons back before the action that started it has closed them.
    if (attackEnemy->isMove || attackEnemyBow->isMove || goToSector->isMove) return;
    moveToCenter->Play();
}

void TrollWalkerViewAnimations::PlayAttackEnemy(Sector& sector, std::function<void()> landed) {
    BreakGoAnimations();
    attackEnemy->Play(sector, std::move(landed));
}

void TrollWalkerViewAnimations::PlayAttackEnemyBow(Sector& sector, std::function<void()> landed) {
    BreakGoAnimations();
    attackEnemyBow->Play(sector, std::move(landed));
}

void TrollWalkerViewAnimations::PlayAttackEnemyWand(Sector& sector, std::function<void()> landed) {
    BreakGoAnimations();
    attackEnemyWand->Play(sector, std::move(landed));
}

void TrollWalkerViewAnimations::PlayDeath(std::function<void()> ended) {
    BreakGoAnimations();
    death->Play(std::move(ended));
}

void TrollWalkerViewAnimations::PlayWiggle(int dir) { wiggle->Play(dir); }

void TrollWalkerViewAnimations::PlayBomb(Sector& from, Sector& to, std::function<void()> after) {
    if (bomb)
        bomb->Play(trollView->gameObject(), from, to, std::move(after));
    else if (after)
        after();
}

// Unlike `BreakGoAnimations` this also ends the rocking and the death, so a death cut short here
// still calls back.
void TrollWalkerViewAnimations::StopAnimations() {
    attackEnemy->Stop();
    goToSector->Stop();
    moveToCenter->Stop();
    attackEnemyBow->Stop();
    attackEnemyWand->Stop();
    wiggle->Stop();
    death->Stop();
}

// The slide to the centre and the rocking are left out, so `UpdateView` and `Place` may still move
// the figure to a new sector during them.
bool TrollWalkerViewAnimations::IsMoving() const {
    return goToSector->isMove || attackEnemy->isMove || attackEnemyBow->isMove || attackEnemyWand->isMove || death->isMove;
}
