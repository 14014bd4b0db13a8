#pragma once
// The hub of an enemy figure's animations: the walk, the lunge, the run into the village, the
// grenade and the frames. The trader and the witch sway while they walk; the witch's death sets
// off her blast.
#include "enemies/IEnemyView.h"

class EnemyAnimationAttackTroll;
class EnemyAnimationAttackVillage;
class EnemyAnimationBoom;
class EnemyAnimationGoToSector;
class EnemyAnimationGrenade;
class EnemyImageAnimationController;

// A sway of the picture between +1 and -1 degrees while a figure walks; it comes to rest at
// `angleNorm` when it stops.
class EnemyWiggle : public eng::Component {
public:
    float angleMax = 1;
    // Degrees per second.
    float speed = 200;
    float angleNorm = 0;
    bool isPlay = false;
    int dir = 1;
    float angle = 0;

    void Initialize() { Stop(); }
    void Play(int dir);
    void Stop();
    void Update(float dt) override;
};

class EnemyAnimations : public IEnemyAnimations {
public:
    Enemy* enemy = nullptr;
    EnemyAnimationGoToSector* goToSector = nullptr;
    EnemyAnimationAttackTroll* attackTroll = nullptr;
    EnemyAnimationAttackVillage* attackVillage = nullptr;
    // Only on figures that throw.
    EnemyAnimationGrenade* grenade = nullptr;
    EnemyImageAnimationController* imageAnimations = nullptr;
    float winSoundDelay = 0.5f;

    void Initialize(Enemy& owner) override;
    void PlayGoToSector(bool isChangeLook, bool isFast, Done arrived) override;
    void PlayGoToSectorAfterAttack(Done arrived) override;
    void PlayAttackWalker(Sector* target, Done reached) override;
    void PlayAttackWalker(Sector* target, bool isNeedToCenterOnOpponent, Done reached) override;
    void PlayAttackWalker(Sector* target, bool isNeedToCenterOnOpponent, Done met, Done reached) override;
    void ThrowGrenade(Sector* target, Done landed) override;
    void PlayAttackVillage(Sector* village, Done reached) override;
    void PlayWin() override;
    void PlayDie(Done fadedOut) override;
    bool IsMoving() const override;
    void PlayImageAttack();
    void PlayWinAfterAttack();
    // Every movement and the frames stop; their callbacks run.
    virtual void Stop();

    // The figure's look, through its view.
    void Look(int dir);
    // A walk starts or ends: the swaying figures sway meanwhile.
    virtual void OnMoveStarted(int /*dir*/) {}
    virtual void OnMoveEnded() {}

protected:
    // A figure makes one movement at a time: the others give way (their callbacks run).
    void StopMovesBut(const eng::Component* keep);
};

class TraderAnimations : public EnemyAnimations {
public:
    EnemyWiggle* wiggle = nullptr;

    void Initialize(Enemy& owner) override;
    void PlayWiggle(int dir);
    void Stop() override;
    void OnMoveStarted(int dir) override { PlayWiggle(dir); }
    void OnMoveEnded() override;
};

class WinterellaAnimations : public TraderAnimations {
public:
    // May be absent.
    EnemyAnimationBoom* boom = nullptr;

    void Initialize(Enemy& owner) override;
    // The blast and the death frames together.
    void PlayDie(Done fadedOut) override;
    void PlayBoom();
};
