/*
 * Routes each request for an enemy figure to the part that animates it, after making the other
 * movements give way. A callback is passed on to that part; where the part is absent the hub runs
 * it at once, so whoever waits for it still goes on. The picture's frames run beside the movement,
 * through imageAnimations. The trader's hub adds a sway to this, and the witch's builds on the
 * trader's with a blast at her death. Initialize comes first, as it gives the parts their enemy.
 */
#include "enemies/screens/EnemyAnimations.h"

#include <utility>

#include "enemies/EnemiesWalkersManager.h"
#include "enemies/Enemy.h"
#include "enemies/screens/EnemyGrenade.h"
#include "enemies/screens/EnemyImageAnimationController.h"
#include "enemies/screens/EnemyMoveAnimations.h"
#include "frame/services/SoundManager.h"
#include "map/MapManager.h"

void EnemyWiggle::Play(int dir_) {
    dir = dir_ >= 0 ? 1 : -1;
    isPlay = true;
}

void EnemyWiggle::Stop() {
    isPlay = false;
    angle = angleNorm;
    gameObject()->SetLocalEulerAngles({gameObject()->localEulerAngles().x, gameObject()->localEulerAngles().y, angle});
}

// Swings the angle and turns round at either limit. The clamp matters at the default speed: from 0
// with a dt of 0.016 the step is 200 * 0.016 = 3.2 degrees, cut to 1 and turned; the next step
// reaches -2.2, cut to -1 and turned again.
void EnemyWiggle::Update(float dt) {
    if (!isPlay) return;
    angle += speed * static_cast<float>(dir) * dt;
    if (angle >= angleMax) {
        angle = angleMax;
        dir = -1;
    } else if (angle <= -angleMax) {
        angle = -angleMax;
        dir = 1;
    }
    const eng::Vec3 a = gameObject()->localEulerAngles();
    gameObject()->SetLocalEulerAngles({a.x, a.y, angle});
}

void EnemyAnimations::Initialize(Enemy& owner) {
    enemy = &owner;
    if (goToSector) goToSector->Initialize(owner, *this);
    if (attackTroll) attackTroll->Initialize(owner, *this);
    if (attackVillage) attackVillage->Initialize(owner, *this);
    if (grenade) grenade->Initialize(owner, *this);
    if (imageAnimations) imageAnimations->Initialize(owner);
}

// Runs before the new movement starts, so the callbacks of the stopped ones come before it. A null
// `keep` spares nothing, which is how Stop uses it.
void EnemyAnimations::StopMovesBut(const eng::Component* keep) {
    for (EnemyMoveAnimation* m : std::initializer_list<EnemyMoveAnimation*>{goToSector, attackTroll, attackVillage})
        if (m && m != keep) m->Stop();
    if (grenade && grenade != keep) grenade->Stop();
}

void EnemyAnimations::PlayGoToSector(bool isChangeLook, bool isFast, Done arrived) {
    StopMovesBut(goToSector);
    if (imageAnimations) imageAnimations->PlayMove();
    if (goToSector) goToSector->Play(isChangeLook, false, isFast, std::move(arrived));
    else if (arrived) arrived();
}

// Differs from the plain walk only in the second flag given to goToSector, which marks the way
// back after an attack.
void EnemyAnimations::PlayGoToSectorAfterAttack(Done arrived) {
    StopMovesBut(goToSector);
    if (imageAnimations) imageAnimations->PlayMove();
    if (goToSector) goToSector->Play(false, true, false, std::move(arrived));
    else if (arrived) arrived();
}

void EnemyAnimations::PlayAttackWalker(Sector* target, Done reached) { PlayAttackWalker(target, false, std::move(reached)); }

void EnemyAnimations::PlayAttackWalker(Sector* target, bool isNeedToCenterOnOpponent, Done reached) {
    PlayAttackWalker(target, isNeedToCenterOnOpponent, nullptr, std::move(reached));
}

// The shorter forms end here, with no `met`, hence the null checks below. Unlike the walk, the
// lunge starts no frames; PlayImageAttack does that separately.
void EnemyAnimations::PlayAttackWalker(Sector* target, bool isNeedToCenterOnOpponent, Done met, Done reached) {
    StopMovesBut(attackTroll);
    if (attackTroll) {
        attackTroll->Play(target, isNeedToCenterOnOpponent, std::move(met), std::move(reached));
        return;
    }
    // Without the part both moments fall together, but `met` still comes before `reached`.
    if (met) met();
    if (reached) reached();
}

void EnemyAnimations::ThrowGrenade(Sector* target, Done landed) {
    StopMovesBut(grenade);
    if (imageAnimations) imageAnimations->PlayRange();
    if (grenade) grenade->Play(target, std::move(landed));
    else if (landed) landed();
}

void EnemyAnimations::PlayAttackVillage(Sector* village, Done reached) {
    StopMovesBut(attackVillage);
    if (imageAnimations) imageAnimations->PlayMove();
    if (attackVillage) attackVillage->Play(village, std::move(reached));
    else if (reached) reached();
}

void EnemyAnimations::PlayWin() {
    const EnemiesWalkersManager* roster =
        MapManager::Instance && MapManager::Instance->walkersManager ? MapManager::Instance->walkersManager->GetEnemyManager() : nullptr;
    // The sound needs the roster and the enemy's kind; the winning frames play without them.
    if (roster && enemy && SoundManager::Instance)
        SoundManager::Instance->Play(roster->GetEnemySoundWin(enemy->properties.kind), winSoundDelay);
    if (imageAnimations) imageAnimations->PlayWin();
}

void EnemyAnimations::PlayWinAfterAttack() {
    if (!imageAnimations) return;
    // The figure may be gone by the time the frames end, so the callback holds a handle. The walk
    // is asked of the enemy, not of this hub.
    eng::Handle<EnemyAnimations> self(this);
    imageAnimations->PlayWinAfterAttack([self] {
        if (EnemyAnimations* a = self.get(); a && a->enemy) a->enemy->PlayGoToSector(false, false);
    });
}

void EnemyAnimations::PlayImageAttack() {
    if (imageAnimations) imageAnimations->PlayAttack();
}

void EnemyAnimations::PlayDie(Done fadedOut) {
    if (imageAnimations) imageAnimations->PlayDie(std::move(fadedOut));
    else if (fadedOut) fadedOut();
}

// Covers the three movements only: a grenade in flight does not count as moving.
bool EnemyAnimations::IsMoving() const {
    for (const EnemyMoveAnimation* m : std::initializer_list<const EnemyMoveAnimation*>{goToSector, attackTroll, attackVillage})
        if (m && m->isMove) return true;
    return false;
}

void EnemyAnimations::Stop() {
    StopMovesBut(nullptr);
    if (imageAnimations) imageAnimations->Stop();
}

void EnemyAnimations::Look(int dir) {
    if (IEnemyView* v = enemy ? enemy->view.get() : nullptr) v->Look(dir);
}

// The sway is set to its resting angle before the parts are initialised.
void TraderAnimations::Initialize(Enemy& owner) {
    if (wiggle) wiggle->Initialize();
    EnemyAnimations::Initialize(owner);
}

void TraderAnimations::PlayWiggle(int dir) {
    if (wiggle) wiggle->Play(dir);
}

// The sway is stopped directly as well, so the picture comes to rest even if no walk was under way
// to report its end.
void TraderAnimations::Stop() {
    EnemyAnimations::Stop();
    if (wiggle) wiggle->Stop();
}

void TraderAnimations::OnMoveEnded() {
    if (wiggle) wiggle->Stop();
}

void WinterellaAnimations::Initialize(Enemy& owner) {
    TraderAnimations::Initialize(owner);
    if (boom) boom->Initialize();
}

// The blast only accompanies the death; `fadedOut` depends on the frames alone, so a figure
// without a blast still ends.
void WinterellaAnimations::PlayDie(Done fadedOut) {
    PlayBoom();
    EnemyAnimations::PlayDie(std::move(fadedOut));
}

void WinterellaAnimations::PlayBoom() {
    if (boom) boom->Play();
}
