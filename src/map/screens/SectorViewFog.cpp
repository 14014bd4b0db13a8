/*
 * Keeps the clouds in step with the walk place's fog state. SectorViewFog compares that state with
 * its own isFog, the state last shown, and passes a change through SectorViewFogAnimations to each
 * cloud. The end of a fade travels back the same way: cloud, animations, onSettled, then the walk
 * place's pending callback. Jumps without animation skip that callback.
 */
#include "map/screens/SectorViewFog.h"

#include "map/IWalkPlace.h"
#include "map/Sector.h"

void FogViewCloud::Initialize(SectorViewFogAnimations* owner) {
    controller = owner;
    isMove = isAlfaChange = false;
}

void FogViewCloud::Play(bool isFog, bool isShowAnim) {
    targetAlfa = isFog ? 1.0f : 0.0f;
    targetPos = isFog ? posFog : posNoFog;
    alfaChangeDir = isFog ? 1 : -1;
    isMove = isAlfaChange = isShowAnim;
    if (!isShowAnim) FinishNow();
}

void FogViewCloud::FinishNow() {
    gameObject()->SetLocalPosition(targetPos);
    if (image) image->SetAlpha(targetAlfa);
    isMove = isAlfaChange = false;
}

void FogViewCloud::Update(float dt) {
    if (!isMove && !isAlfaChange) return;
    if (isMove) {
        eng::Vec3 p = eng::MoveTowards(gameObject()->localPosition(), targetPos, speedMove * dt);
        if ((targetPos - p).Length() < 0.01f) {
            p = targetPos;
            isMove = false;
        }
        gameObject()->SetLocalPosition(p);
    }
    if (isAlfaChange && image) {
        float a = image->color().a + speedAlfaChange * alfaChangeDir * dt;
        // At speed 1 a full fade takes one second; a cloud already at its target opacity ends on
        // its first frame.
        if (a <= 0 || a >= 1) {
            image->SetAlpha(targetAlfa);
            // The fade's end also ends a drift that has not arrived.
            isAlfaChange = isMove = false;
            if (controller) controller->NotifyAnimEnded();
            return;
        }
        image->SetAlpha(a);
    } else if (isAlfaChange) {
        // Without a picture there is no fade to wait for, so the end is reported at once, while
        // the drift may go on.
        isAlfaChange = false;
        if (controller) controller->NotifyAnimEnded();
    }
}

void SectorViewFogAnimations::Initialize(SectorViewFog* owner) {
    fog = owner;
    for (FogViewCloud* c : clouds) c->Initialize(this);
}

void SectorViewFogAnimations::SetState(bool fogged, bool isShowAnim) {
    isFog = fogged;
    // With no clouds nobody would report the end, and the flag would stay set.
    isAnim = isShowAnim && !clouds.empty();
    for (FogViewCloud* c : clouds) c->Play(fogged, isShowAnim);
}

// Clearing isAnim first lets one report through per change. onSettled still runs for each cloud
// that ends, since the sector counts as covered only once the last one stands still.
void SectorViewFogAnimations::NotifyAnimEnded() {
    bool report = isAnim;
    isAnim = false;
    if (fog && fog->onSettled) fog->onSettled();
    if (report && fog) fog->NotifyAnimEnded();
}

void SectorViewFog::Initialize() {
    if (animations) animations->Initialize(this);
    isFog = true;
}

bool SectorViewFog::IsNeedChange() const {
    if (!sector || sector->surface.surfaceType == SurfaceTypes::Village) return false;
    return sector->walkPlace->IsFog() != isFog;
}

void SectorViewFog::UpdateView() {
    if (!IsNeedChange()) return;
    // Recorded before the clouds start, so a redraw during the animation sees no difference and
    // does not restart it.
    isFog = sector->walkPlace->IsFog();
    bool animate = gameObject()->activeInHierarchy();
    if (animations) animations->SetState(isFog, animate);
    // A jump gets no report from the clouds, so the settling is announced here.
    if (!animate && onSettled) onSettled();
}

void SectorViewFog::UpdateInMoment() {
    if (!sector) return;
    isFog = sector->walkPlace->IsFog();
    if (animations) animations->SetState(isFog, false);
    if (onSettled) onSettled();
}

bool SectorViewFog::IsCovering() const {
    if (!isFog || IsAnimating() || !animations || animations->clouds.empty()) return false;
    for (const FogViewCloud* c : animations->clouds)
        if (c->IsRunning() || !c->image || c->image->color().a < 1) return false;
    return true;
}

void SectorViewFog::NotifyAnimEnded() {
    if (sector) sector->walkPlace->DoActionAfterAnimation();
}
