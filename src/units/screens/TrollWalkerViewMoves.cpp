/*
 * Moves a Vorlin's figure frame by frame, in the local space where its own sector's centre is the
 * origin. Play stores the continuation and the target and switches the component on; Update steps
 * the figure and calls Stop once it is close enough. The walk and the attacks clear their moving
 * flag and switch off before they run the continuation, so a repeated Stop does nothing more and
 * the continuation may start a new movement. The bow and wand variants change only the stopping
 * distance and the kind of fight cloud.
 */
#include "units/screens/TrollWalkerViewMoves.h"

#include "frame/base/Settings.h"
#include "map/IWalkPlace.h"
#include "map/Sector.h"
#include "map/screens/SectorView.h"
#include "units/screens/TrollWalkerView.h"
#include "units/screens/TrollWalkerViewAnimationWiggle.h"
#include "units/screens/TrollWalkerViewAnimations.h"
#include "units/screens/VorlinBomb.h"

namespace {
// The walking figure is drawn in front of what stands on the sectors.
constexpr float kWalkDepth = -0.2f;
constexpr float kArrived = 0.01f;

// The callback is moved out and the slot emptied before the call, so a callback that stores a new
// one here does not have it wiped afterwards.
void RunOnce(std::function<void()>& pending) {
    auto f = std::move(pending);
    pending = nullptr;
    if (f) f();
}

TrollWalkerViewAnimationWiggle* WiggleOf(TrollWalkerView* v) {
    return v && v->animations ? v->animations->wiggle : nullptr;
}

// A sector without a view counts as standing at the origin.
eng::Vec3 WorldOf(Sector* s) {
    SectorView* v = TrollWalkerView::ViewOf(s);
    return v ? v->gameObject()->position() : eng::Vec3{};
}

eng::Vec3 LocalOf(Sector* s) {
    SectorView* v = TrollWalkerView::ViewOf(s);
    return v ? v->GetLocalPosition() : eng::Vec3{};
}

// The sector must have a walk place; one with no walker on it gives false.
bool HasMovingWalker(Sector& s) {
    IMapWalker* w = s.walkPlace->walker.get();
    return w && w->IsCanMove();
}
}  // namespace

// ---- walk

void TrollWalkerViewAnimationGoToSector::Initialize(TrollWalkerView* view) {
    trollView = view;
    _transform = view->gameObject();
    moving_ = false;
    Switch(false);
}

void TrollWalkerViewAnimationGoToSector::Play(bool isChangeLook, std::function<void()> arrived) {
    // Both components move the same object, so the plain step has to end first. Its Break also
    // stops the wiggle, which is why this comes before the wiggle is started below.
    if (trollView->animations->moveToCenter) trollView->animations->moveToCenter->Break();
    arrived_ = std::move(arrived);
    moving_ = true;
    const int look = GetLookDir(_transform->localPosition());
    if (auto* w = WiggleOf(trollView)) w->Play(look);
    if (isChangeLook) trollView->LookDir(look);
    Switch(true);
    isMove = true;
}

bool TrollWalkerViewAnimationGoToSector::StepToCentre(float dt) {
    const eng::Vec3 next = eng::MoveTowards(_transform->localPosition(), {0, 0, 0}, Settings::trollWalkSpeed * dt);
    // Depth is left out of the test because the walking figure is held at kWalkDepth and would
    // never come within kArrived of the centre in three dimensions. On arrival the position is not
    // written here: Stop puts the figure exactly on the centre and takes its depth back to 0.
    if (eng::Vec3{next.x, next.y, 0}.Length() < kArrived) return true;
    _transform->SetLocalPosition({next.x, next.y, kWalkDepth});
    return false;
}

void TrollWalkerViewAnimationGoToSector::Update(float dt) {
    if (!moving_ || StepToCentre(dt)) Stop();
}

void TrollWalkerViewAnimationGoToSector::Break() {
    // Cut short where it stands; the arrival still runs, the walker checks it is still due.
    moving_ = false;
    if (auto* w = WiggleOf(trollView)) w->Stop();
    Switch(false);
    RunOnce(arrived_);
}

void TrollWalkerViewAnimationGoToSector::Stop() {
    // Remembers whether a walk was under way: an idle Stop still switches off, but neither moves
    // the figure nor runs the arrival.
    const bool was = moving_;
    moving_ = false;
    if (auto* w = WiggleOf(trollView)) w->Stop();
    Switch(false);
    if (!was) return;
    _transform->SetLocalPosition({0, 0, 0});
    RunOnce(arrived_);
}

// ---- step to the centre

void TrollWalkerViewAnimationMoveToCenter::Play() {
    // There is no arrival here, so the inherited Break finds nothing to run.
    arrived_ = nullptr;
    moving_ = true;
    Switch(true);
    isMove = true;
}

void TrollWalkerViewAnimationMoveToCenter::Update(float dt) {
    if (!moving_ || StepToCentre(dt)) Stop();
}

void TrollWalkerViewAnimationMoveToCenter::Stop() {
    if (moving_) _transform->SetLocalPosition({0, 0, 0});
    moving_ = false;
    Switch(false);
    if (auto* w = WiggleOf(trollView)) w->Stop();
}

// ---- melee

void TrollWalkerViewAnimationAttackEnemy::Initialize(TrollWalkerView* view) {
    trollView = view;
    _transform = view->gameObject();
    moving_ = false;
    fightCloudType = FightCloudTypes::Swords;
    Switch(false);
}

void TrollWalkerViewAnimationAttackEnemy::Play(Sector& sector, std::function<void()> landed) {
    landed_ = std::move(landed);
    eSector = &sector;
    // Virtual, so the bow and the wand put in their own distance before the first Update compares
    // against it.
    SelectMinDistance(sector);
    if (auto* w = WiggleOf(trollView)) w->Play(GetLookDir(_transform->localPosition()));
    Sector* own = trollView->sector.get();
    trollView->LookDir(GetLookDir(WorldOf(own), WorldOf(&sector)));
    ShowFightCloud(sector);
    trollSector = &sector;
    // The figure's own centre is its local origin, so the difference between the two sectors'
    // world positions serves as a local target. This holds while the figure's parent is neither
    // scaled nor turned.
    targetPosition = WorldOf(&sector) - WorldOf(own);
    moving_ = true;
    Switch(true);
    isMove = true;
}

void TrollWalkerViewAnimationAttackEnemy::Update(float dt) {
    if (!moving_) {
        Stop();
        return;
    }
    const eng::Vec3 next = eng::MoveTowards(_transform->localPosition(), targetPosition, Settings::trollWalkSpeed * dt);
    // Checked before the step, so a figure already that close does not move at all.
    if ((_transform->localPosition() - targetPosition).Length() < minDistance) {
        Stop();
        return;
    }
    _transform->SetLocalPosition(next);
    // Tested again after the step, so the blow lands in the frame that brings the figure within
    // reach and not one frame later.
    if ((next - targetPosition).Length() < minDistance) Stop();
}

void TrollWalkerViewAnimationAttackEnemy::Land() {
    // Only a run still under way lands its blow, so a Stop that follows a Break cannot land it
    // twice.
    const bool was = moving_;
    moving_ = false;
    Switch(false);
    if (was) RunOnce(landed_);
}

void TrollWalkerViewAnimationAttackEnemy::Stop() {
    if (auto* w = WiggleOf(trollView)) w->Stop();
    Land();
}

void TrollWalkerViewAnimationAttackEnemy::Break() {
    // The run is cut short; the blow still lands (the walker checks its foe is still there).
    Stop();
}

void TrollWalkerViewAnimationAttackEnemy::SelectMinDistance(Sector& sector) {
    // Against a walker that can move the figure halts 1.0 away; anything else on the sector lets
    // it come as near as 0.5.
    minDistance = HasMovingWalker(sector) ? 1.0f : 0.5f;
}

void TrollWalkerViewAnimationAttackEnemy::ShowFightCloud(Sector& sector) {
    // Halfway between the two sectors against a walker that can move: from (0, 0) to (2, 0) the
    // cloud stands at (1, 0). Otherwise it covers the target. It is shown as the run starts, not
    // when the blow lands.
    const eng::Vec3 at = HasMovingWalker(sector) ? (LocalOf(trollView->sector.get()) + LocalOf(&sector)) * 0.5f
                                                 : LocalOf(&sector);
    TrollWalkerView::ShowFightCloud(at, fightCloudType);
}

// ---- shot and spell

void TrollWalkerViewAnimationAttackEnemyBow::Initialize(TrollWalkerView* view) {
    TrollWalkerViewAnimationAttackEnemy::Initialize(view);
    // Set after the base call, which puts Swords here.
    fightCloudType = FightCloudTypes::Bow;
}

void TrollWalkerViewAnimationAttackEnemyBow::SelectMinDistance(Sector& sector) {
    const float apart = (LocalOf(trollView->sector.get()) - LocalOf(&sector)).Length();
    // From its own centre, a figure 1.9 away from the target runs a little over 0.4 before it
    // shoots. At 2.0 or more the limit is 3.7, so a target 3 away is already in reach and the shot
    // lands on the first Update without a step.
    minDistance = apart < 2.0f ? 1.5f : 3.7f;
}

void TrollWalkerViewAnimationAttackEnemyWand::Initialize(TrollWalkerView* view) {
    TrollWalkerViewAnimationAttackEnemy::Initialize(view);
    fightCloudType = FightCloudTypes::Wand;
}

void TrollWalkerViewAnimationAttackEnemyWand::SelectMinDistance(Sector&) { minDistance = 1.8f; }
