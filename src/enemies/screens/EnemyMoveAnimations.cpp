/*
 * Slides an enemy's figure across the map for walks and attacks. A Play method takes the callback
 * through Begin, works out a target in the parent's local space and calls StartMove; Update then
 * steps the figure until Arrive runs OnArrive and the callback, in that order. A figure that
 * cannot play goes straight to Arrive, so the waiting step continues either way. playId_ grows
 * with each Begin, which lets a lunge delayed by the camera notice that another movement has
 * replaced it.
 */
#include "enemies/screens/EnemyMoveAnimations.h"

#include <utility>

#include "enemies/Enemy.h"
#include "enemies/screens/EnemyAnimations.h"
#include "enemies/screens/EnemyFigurePlace.h"
#include "frame/base/Settings.h"
#include "frame/ui/ScreenManager.h"
#include "map/screens/MapScreen.h"

namespace {
// The lunge and the run stop this far from their target.
constexpr float kBlowDistance = 1.0f;
// Used for the walk, which should end on its place; attacks stop at kBlowDistance instead.
constexpr float kArriveDistance = 0.001f;
constexpr float kFastFactor = 10.0f;

void ShowSwordsCloud(const Sector* a, const Sector* b) {
    auto* sm = ScreenManager::Instance;
    if (sm && sm->mapScreen && a && b) sm->mapScreen->ShowFightCloud(*a, *b, FightCloudTypes::Swords);
}
}  // namespace

// Without a screen or a sector there is no glide to wait for, so the callback runs before this
// returns. Callers must have their state ready before calling.
void EnemyCamera::CenterOn(const Sector* sector, std::function<void()> AfterCenter) {
    auto* sm = ScreenManager::Instance;
    if (!sm || !sm->mapScreen || !sector) {
        if (AfterCenter) AfterCenter();
        return;
    }
    sm->mapScreen->CenterMap(EnemyFigurePlace::MapPositionOf(sector), std::move(AfterCenter));
}

void EnemyMoveAnimation::Initialize(Enemy& owner, EnemyAnimations& animations) {
    enemy = &owner;
    hub = &animations;
    _transform = owner.gameObject();
    speed = Settings::trollWalkSpeed;
    isMove = false;
}

bool EnemyMoveAnimation::Begin(Done done) {
    ++playId_;
    isMove = false;
    // The new callback is stored before the old one runs, so code called by the old one sees the
    // new movement as current. CanPlay is asked last, because that callback may have changed the
    // figure's state.
    Done replaced = std::move(done_);
    done_ = std::move(done);
    if (replaced) replaced();
    return CanPlay();
}

// Needs a figure that can be shown and an existing place for the walker on its current sector.
bool EnemyMoveAnimation::CanPlay() const {
    return enemy && _transform && EnemyFigurePlace::CanShow(*_transform) &&
           EnemyFigurePlace::PlaceOf(enemy->walker.GetSector(), enemy->walker) != nullptr;
}

void EnemyMoveAnimation::StartMove(eng::Vec3 target, float stopDistance) {
    targetPosition = target;
    stopDistance_ = stopDistance;
    isMove = true;
}

eng::Vec3 EnemyMoveAnimation::LocalTarget(eng::Vec3 world) const {
    eng::GameObject* parent = _transform->parent();
    eng::Vec3 target = parent ? parent->InverseTransformPoint(world) : world;
    // The figure's own z replaces the converted one, so the slide keeps its depth and the distance
    // left is measured in x and y only.
    target.z = _transform->localPosition().z;
    return target;
}

void EnemyMoveAnimation::Update(float dt) {
    if (!isMove || !_transform) return;
    const eng::Vec3 p = eng::MoveTowards(_transform->localPosition(), targetPosition, speed * dt);
    _transform->SetLocalPosition(p);
    // The test is strict and comes after the step. With a stop distance of 1, a figure at 1.2 that
    // steps 0.3 ends at 0.9 from the target, so the gap can be a little under one unit.
    if ((targetPosition - p).Length() < stopDistance_) Arrive();
}

void EnemyMoveAnimation::Arrive() {
    isMove = false;
    OnArrive();
    // The callback is taken out of done_ before it runs, so it may begin the next movement on this
    // component without its new callback being wiped.
    auto done = std::move(done_);
    done_ = nullptr;
    if (done) done();
}

void EnemyMoveAnimation::Stop() {
    // An idle movement has neither flag nor callback, so switching the figure off does not run
    // OnArrive for a movement that never began.
    if (isMove || done_) Arrive();
}

void EnemyMoveAnimation::OnDestroy() {
    // The figure is going: no redraw, only the waiting step goes on.
    isMove = false;
    auto done = std::move(done_);
    done_ = nullptr;
    if (done) done();
}

void EnemyAnimationGoToSector::Play(bool isChangeLook, bool isAfterAttack_, bool isFast, Done arrived) {
    isAfterAttack = isAfterAttack_;
    speed = Settings::trollWalkSpeed * (isFast ? kFastFactor : 1.0f);
    if (IEnemyView* v = enemy ? enemy->view.get() : nullptr) v->HideInfo();
    // Arrive also runs on this failed start: OnArrive shows the badge again and puts the walker at
    // its zero position, as after a real walk.
    if (!Begin(std::move(arrived))) {
        Arrive();
        return;
    }
    // The figure already belongs to its new sector: it walks from where it stands to the place.
    if (IEnemyView* v = enemy->view.get()) v->PlaceAt(enemy->walker.GetSector(), true);
    if (isChangeLook) hub->Look(GetLookDir(_transform->localPosition()));
    hub->OnMoveStarted(GetLookDir(_transform->localPosition()));
    const eng::Vec3 p = _transform->localPosition();
    // The target is the local origin of the new place. A figure standing at local x = 2 therefore
    // has to go left, and GetLookDir gives -1.
    StartMove({0, 0, p.z}, kArriveDistance);
    // A figure already on the origin finishes here, without waiting for the next Update.
    if ((eng::Vec3{0, 0, p.z} - p).Length() < kArriveDistance) Arrive();
}

void EnemyAnimationGoToSector::OnArrive() {
    if (!enemy) return;
    if (hub) hub->OnMoveEnded();
    if (IEnemyView* v = enemy->view.get()) v->ShowInfo();
    enemy->walker.PlaceToZeroPosition();
}

bool EnemyMoveAnimation::BeginToward(Sector* sector, Done done) {
    if (IEnemyView* v = enemy ? enemy->view.get() : nullptr) v->HideInfo();
    // Begin comes first so that the callback is stored by the time Arrive has to run it. The
    // target sector must also have a place for this walker, or there is nowhere to strike.
    if (!Begin(std::move(done)) || !EnemyFigurePlace::PlaceOf(sector, enemy->walker)) {
        Arrive();
        return false;
    }
    hub->Look(GetLookDir(EnemyFigurePlace::WorldPositionOf(enemy->walker.GetSector()),
                         EnemyFigurePlace::WorldPositionOf(sector)));
    return true;
}

void EnemyAnimationAttackTroll::Play(Sector* sector, bool isNeedToCenterOnOpponent, Done met, Done reached) {
    // A slide replaced before it started still lets its opponent answer first.
    Meet();
    met_ = std::move(met);
    opponentSector = sector;
    isNeedToCallOpponentAttack = isNeedToCenterOnOpponent;
    if (!BeginToward(sector, std::move(reached))) return;
    // Read after BeginToward, because Begin inside it has just raised the number.
    const unsigned id = playId_;
    if (!isNeedToCenterOnOpponent) {
        BeginLunge(id);
        return;
    }
    // However the glide ends (arrived, replaced, refused, reset) the lunge goes on.
    eng::Handle<EnemyAnimationAttackTroll> self(this);
    EnemyCamera::CenterOn(sector, [self, id] {
        if (auto* a = self.get()) a->BeginLunge(id);
    });
}

void EnemyAnimationAttackTroll::BeginLunge(unsigned id) {
    // A later movement has taken over, or this one was stopped meanwhile.
    if (id != playId_ || !done_) return;
    // Checked again because the figure or the opponent's place may have gone while the camera was
    // gliding.
    if (!CanPlay() || !EnemyFigurePlace::PlaceOf(opponentSector, enemy->walker)) {
        Arrive();
        return;
    }
    // The enemy's own blow shows the fight; its answer to a Vorlin's blow leaves the cloud to it.
    if (isNeedToCallOpponentAttack) ShowSwordsCloud(enemy->walker.GetSector(), opponentSector);
    // The opponent is told before the slide starts, so its answer can play alongside the lunge.
    Meet();
    if (hub) hub->PlayImageAttack();
    StartMove(LocalTarget(EnemyFigurePlace::PlaceWorldPosition(opponentSector, enemy->walker)), kBlowDistance);
}

void EnemyAnimationAttackTroll::OnArrive() {
    // Does nothing after a lunge that started, since BeginLunge has emptied met_. For one that
    // never started, this keeps `met` ahead of `reached`.
    Meet();
    if (IEnemyView* v = enemy ? enemy->view.get() : nullptr) v->ShowInfo();
}

void EnemyAnimationAttackTroll::OnDestroy() {
    Meet();
    EnemyMoveAnimation::OnDestroy();
}

void EnemyAnimationAttackTroll::Meet() {
    Done met = std::move(met_);
    met_ = nullptr;
    if (met) met();
}

void EnemyAnimationAttackVillage::Play(Sector* sector, Done reached) {
    targetSector = sector;
    if (!BeginToward(sector, std::move(reached))) return;
    // The village run has no second fighter's sector, so the cloud gets the same sector for both
    // ends.
    ShowSwordsCloud(sector, sector);
    // Aims at the sector's own position, whereas the lunge at a troll aims at a walk place on the
    // sector.
    StartMove(LocalTarget(EnemyFigurePlace::WorldPositionOf(sector)), kBlowDistance);
}
