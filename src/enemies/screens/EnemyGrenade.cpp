/*
 * Throws a grenade from an enemy to a sector and reports the impact through callbacks.
 * EnemyAnimationGrenade::Play turns the figure, centres the camera on the thrower and only then
 * calls Throw, which hands the flight to GrenadeView. The view moves the grenade in Update, bursts
 * it, puts it back under baseParent and calls back. playId_ ties the late callbacks of camera and
 * flight to the throw that made them. EnemyAnimationBoom is separate and fires its blast once.
 */
#include "enemies/screens/EnemyGrenade.h"

#include <utility>

#include "enemies/Enemy.h"
#include "enemies/screens/EnemyAnimations.h"
#include "enemies/screens/EnemyFigurePlace.h"
#include "enemies/screens/EnemyMoveAnimations.h"
#include "frame/ui/Boom.h"
#include "map/Sector.h"
#include "map/screens/SectorView.h"
#include "map/screens/SectorsView.h"

namespace {
constexpr float kArriveDistance = 0.001f;
// The grenade lands a little below the sector's centre.
constexpr float kLandBelow = 0.3f;

// The slot is emptied before the call, so a callback that re-enters this code finds nothing to run
// twice and may store a new callback there.
void RunOnce(std::function<void()>& slot) {
    auto f = std::move(slot);
    slot = nullptr;
    if (f) f();
}
}  // namespace

void GrenadeView::Initialize() {
    baseParent = gameObject()->parent();
    Reset();
}

void GrenadeView::Reset() {
    isMove = false;
    if (baseParent && gameObject()->parent() != baseParent) gameObject()->SetParent(baseParent, false);
    gameObject()->SetLocalPosition({0, 0, 0});
    gameObject()->SetLocalEulerAngles({0, 0, 0});
    gameObject()->SetLocalScale({1, 1, 1});
    gameObject()->SetActive(false);
}

// A flight still under way gives up its callback first, then the grenade returns to its parent so
// that the new flight starts from the hand. Without a view for the sector or an active parent it
// lands at once, which still runs `after`.
void GrenadeView::MoveTo(const Sector* s, std::function<void()> after) {
    RunOnce(AfterBoom);
    AfterBoom = std::move(after);
    Reset();
    SectorView* view = s ? SectorsView::ViewOf(*s) : nullptr;
    eng::GameObject* views = view ? view->gameObject()->parent() : nullptr;
    if (!view || !views || !baseParent || !baseParent->activeInHierarchy()) {
        Land();
        return;
    }
    gameObject()->SetParent(views, true);
    const eng::Vec3 at = view->GetLocalPosition();
    // It flies at the depth it left the thrower's hand.
    target = {at.x, at.y - kLandBelow, gameObject()->localPosition().z};
    isMove = true;
    gameObject()->SetActive(true);
}

void GrenadeView::Update(float dt) {
    if (!isMove) return;
    // The step is speed * dt: at speed 5 and dt 0.1 it is 0.5 units, and MoveTowards does not pass
    // the target, so the distance does fall below kArriveDistance.
    const eng::Vec3 p = eng::MoveTowards(gameObject()->localPosition(), target, speed * dt);
    gameObject()->SetLocalPosition(p);
    const eng::Vec3 a = gameObject()->localEulerAngles();
    gameObject()->SetLocalEulerAngles({a.x, a.y, a.z + speedRotation * dt});
    if ((target - p).Length() < kArriveDistance) Boom();
}

void GrenadeView::Boom() {
    isMove = false;
    ::Boom::PlayAt(kBoomGrenadeTemplate, gameObject());
    Land();
}

void GrenadeView::Land() {
    isMove = false;
    // The callback leaves the field before Reset and runs last, so it sees the grenade at rest and
    // may start another throw. isMove is already false, so switching the object off in Reset does
    // not land it again through OnDisable.
    auto after = std::move(AfterBoom);
    AfterBoom = nullptr;
    Reset();
    if (after) after();
}

void GrenadeView::OnDisable() {
    // Switched off in flight (the map closed): it lands at once, unseen.
    if (isMove) Land();
}

void GrenadeView::OnDestroy() {
    isMove = false;
    RunOnce(AfterBoom);
}

void EnemyAnimationGrenade::Initialize(Enemy& owner, EnemyAnimations& animations) {
    enemy = &owner;
    hub = &animations;
    auto found = owner.gameObject()->GetComponentsInChildren<GrenadeView>(true);
    grenade = found.empty() ? nullptr : found.front();
    if (grenade) grenade->Initialize();
}

void EnemyAnimationGrenade::Play(const Sector* to, std::function<void()> landed) {
    // The new number makes callbacks of the earlier throw stale before the earlier `landed` runs
    // below.
    ++playId_;
    sector = to;
    RunOnce(landed_);
    landed_ = std::move(landed);
    if (!grenade || !enemy || !EnemyFigurePlace::CanShow(*gameObject())) {
        RunOnce(landed_);
        return;
    }
    if (hub)
        hub->Look(EnemyMoveAnimation::GetLookDir(EnemyFigurePlace::MapPositionOf(enemy->walker.GetSector()),
                                                 EnemyFigurePlace::MapPositionOf(to)));
    const unsigned id = playId_;
    // The camera may finish after this component is gone, so the callback holds a handle and
    // checks it instead of capturing `this`.
    eng::Handle<EnemyAnimationGrenade> self(this);
    EnemyCamera::CenterOn(enemy->walker.GetSector(), [self, id] {
        if (auto* g = self.get()) g->Throw(id);
    });
}

void EnemyAnimationGrenade::Throw(unsigned id) {
    // A throw that was replaced has another id, and a stopped one has no callback left; neither
    // may launch the grenade.
    if (id != playId_ || !landed_) return;
    eng::Handle<EnemyAnimationGrenade> self(this);
    grenade->MoveTo(sector, [self, id] {
        if (auto* g = self.get(); g && g->playId_ == id) RunOnce(g->landed_);
    });
}

void EnemyAnimationGrenade::Stop() {
    ++playId_;
    // Reset ends the flight without a burst. AfterBoom is then dropped, and landed_ is run from
    // here so the waiting step still goes on.
    if (grenade && grenade->isMove) grenade->Reset();
    if (grenade) grenade->AfterBoom = nullptr;
    RunOnce(landed_);
}

void EnemyAnimationGrenade::OnDestroy() {
    // A grenade in flight hangs under the sector views: it goes with its thrower.
    if (grenade && grenade->gameObject()->parent() != grenade->baseParent) eng::Destroy(grenade->gameObject());
    RunOnce(landed_);
}

void EnemyAnimationBoom::Play() {
    if (!boom) return;
    ::Boom* b = boom;
    boom = nullptr;
    b->Play();
}
