/*
 * Plays an enemy's picture frames as a routine and carries its death through to removal. The Play
 * methods choose frames and pace and pass them to Show, which ends through EndFrames whether the
 * frames ran out or could not start. A death goes from PlayDie through Show to AfterDie, then
 * through the fade to DestroyEnemy. framesDone_ holds the callback of the current frames and
 * dieDone_ that of the death; a filled dieDone_ is also the sign that the enemy is dying.
 */
#include "enemies/screens/EnemyImageAnimationController.h"

#include <utility>

#include "enemies/EnemiesWalkersManager.h"
#include "enemies/Enemy.h"
#include "enemies/screens/EnemyFigurePlace.h"
#include "engine/sprite.h"
#include "frame/base/ITurnFlow.h"
#include "frame/services/SoundManager.h"
#include "frame/ui/ScreenManager.h"
#include "frame/ui/SmoothlyShowControl.h"
#include "map/MapManager.h"
#include "map/screens/MapScreen.h"
#include "units/TrollsManager.h"
#include "units/actions/ActionWorld.h"

namespace {
// Null when the map manager or its walkers manager does not exist; PlayDie then goes on without a
// death sound.
const EnemiesWalkersManager* Roster() {
    return MapManager::Instance && MapManager::Instance->walkersManager ? MapManager::Instance->walkersManager->GetEnemyManager()
                                                                        : nullptr;
}

// The slot is cleared before the call, so a callback that stops or restarts the animation cannot
// run itself again.
void RunOnce(std::function<void()>& slot) {
    auto f = std::move(slot);
    slot = nullptr;
    if (f) f();
}
}  // namespace

void EnemyImageAnimationController::Initialize(Enemy& owner) {
    enemy = &owner;
    if (smoothlyShowControl) smoothlyShowControl->Initialize();
}

bool EnemyImageAnimationController::CanShow() const {
    return gameObject()->activeInHierarchy() && enemy && enemy->gameObject() && EnemyFigurePlace::CanShow(*enemy->gameObject());
}

void EnemyImageAnimationController::PlayMove() {
    if (!enemy || !enemy->localAssets) return;
    // At 0.06 s a frame, a list of four frames takes 0.24 s for one cycle and 0.48 s for two.
    const int cycles = enemy->properties.kind == EnemyKinds::Bee ? 1 : 2;
    Show(cycles, speedVisMove, enemy->localAssets->GetMoveSprites(), nullptr);
}

void EnemyImageAnimationController::PlayAttack() {
    if (enemy && enemy->localAssets) Show(1, speedVisMove, enemy->localAssets->GetMoveSprites(), nullptr);
}

void EnemyImageAnimationController::PlayRange() {
    if (enemy && enemy->localAssets) Show(1, speedVisSlow, enemy->localAssets->GetRangeSprites(), nullptr);
}

void EnemyImageAnimationController::PlayWin() {
    if (enemy && enemy->localAssets) Show(1, speedVisSlow, enemy->localAssets->GetWinSprites(), nullptr);
}

void EnemyImageAnimationController::PlayWinAfterAttack(Done AfterAttack) {
    // Without local assets the empty list still goes through Show, so AfterAttack runs at once and
    // is not lost.
    static const std::vector<std::string> kNone;
    Show(1, speedVisSlow, enemy && enemy->localAssets ? enemy->localAssets->GetWinSprites() : kNone, std::move(AfterAttack));
}

void EnemyImageAnimationController::Show(int cycles, float timeBetweenFrames, const std::vector<std::string>& frames,
                                         Done after) {
    // The frames playing give way; their callback still runs, once.
    StopRoutine("Frames");
    // The old callback is held aside until the new one is stored and its routine started. If it
    // calls Show itself, it then replaces a complete state, not a half-built one.
    Done replaced = std::move(framesDone_);
    framesDone_ = std::move(after);
    if (frames.empty() || cycles <= 0 || !CanShow()) {
        if (replaced) replaced();
        EndFrames();
        return;
    }
    StartRoutine("Frames", Frames(cycles, timeBetweenFrames, frames));
    if (replaced) replaced();
}

// The list is taken by value because the coroutine outlives the call to Show; a reference could
// dangle after the first wait.
eng::Routine EnemyImageAnimationController::Frames(int cycles, float timeBetweenFrames, std::vector<std::string> frames) {
    for (int c = 0; c < cycles; ++c)
        for (const std::string& f : frames) {
            SetPicture(f);
            // The wait follows each picture, the last one included, so that one also stays up for
            // its full time before EndFrames.
            co_await eng::Wait(timeBetweenFrames);
        }
    EndFrames();
}

void EnemyImageAnimationController::EndFrames() {
    // A living figure goes back to its still picture; a dying one keeps its last frame.
    if (!dieDone_ && enemy) enemy->UpdateView();
    RunOnce(framesDone_);
}

void EnemyImageAnimationController::SetPicture(const std::string& picture) {
    if (auto* s = gameObject()->GetComponent<eng::SpriteRenderer>()) s->SetPicture(picture);
}

void EnemyImageAnimationController::PlayDie(Done fadedOut) {
    // A second death replaces the first, which still ends, once.
    RunOnce(dieDone_);
    dieDone_ = std::move(fadedOut);
    // The killer is noted now, since the current troll or the turn can change before the frames
    // and the fade are over.
    ciller = TrollTypes::NONE;
    if (TurnFlow::IsPlayerTurn())
        if (auto* sm = ScreenManager::Instance; sm && sm->mapScreen && sm->mapScreen->GetCurTroll())
            ciller = sm->mapScreen->GetCurTroll()->trollType;
    if (const EnemiesWalkersManager* roster = Roster(); roster && enemy && SoundManager::Instance)
        SoundManager::Instance->Play(roster->GetEnemySoundDeath(enemy->properties.kind), deathSoundDelay);
    static const std::vector<std::string> kNone;
    eng::Handle<EnemyImageAnimationController> self(this);
    // AfterDie hangs on the frames' callback, so replacing or stopping the death frames moves the
    // death on to its next step and does not leave it waiting.
    Show(1, speedVisSlow, enemy && enemy->localAssets ? enemy->localAssets->GetDieSprites() : kNone, [self] {
        if (auto* c = self.get()) c->AfterDie();
    });
}

void EnemyImageAnimationController::AfterDie() {
    // An empty dieDone_ means the death has already been completed, so there is nothing left to
    // fade.
    if (!dieDone_) return;
    if (!smoothlyShowControl || !CanShow()) {
        DestroyEnemy();
        return;
    }
    // Everything below the figure fades, the badge's digits drawn since it was set up too.
    smoothlyShowControl->Initialize();
    eng::Handle<EnemyImageAnimationController> self(this);
    smoothlyShowControl->Hide([self] {
        if (auto* c = self.get()) c->DestroyEnemy();
    });
}

// Both the end of the fade and Stop lead here. Whichever comes first empties dieDone_, and the
// later call returns at the first line.
void EnemyImageAnimationController::DestroyEnemy() {
    if (!dieDone_) return;
    // Copied to a local because dieDone_ may take this component away with the enemy; no member is
    // read after that call.
    const TrollTypes killer = ciller;
    // The enemy's own end: finally dead, its turn closed, off the map.
    RunOnce(dieDone_);
    if (killer == TrollTypes::NONE || !TurnFlow::IsPlayerTurn() || !TrollsManager::Instance) return;
    if (ITroll* t = TrollsManager::Instance->GetTroll(killer)) ActionWorld::ShowActionsIfSelected(*t);
}

// During a death, EndFrames runs AfterDie, which may start a fade. DestroyEnemy then finishes the
// death without waiting for it, and the fade's own late call finds dieDone_ empty.
void EnemyImageAnimationController::Stop() {
    StopRoutine("Frames");
    EndFrames();
    DestroyEnemy();
}

void EnemyImageAnimationController::OnDisable() { Stop(); }

void EnemyImageAnimationController::OnDestroy() {
    // The figure is going: nothing is redrawn, the waiting steps go on.
    StopRoutine("Frames");
    RunOnce(framesDone_);
    RunOnce(dieDone_);
}
