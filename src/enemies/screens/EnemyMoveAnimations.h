#pragma once
// An enemy figure's movements: the walk onto its sector's place, the lunge at an opponent and
// the run into the village. Each keeps one callback and runs it exactly once: when the movement
// ends, when another movement of the figure replaces it, when it is stopped, or when the figure
// cannot play it (switched off, or no view to walk on). A movement that waits for the camera
// goes on however the glide ends.
#include <functional>

#include "engine/math.h"
#include "engine/object.h"

class Enemy;
class EnemyAnimations;
class Sector;

// The shared slide: the figure's local position moves toward a point at a speed and stops when
// it is closer than `stopDistance`.
class EnemyMoveAnimation : public eng::Component {
public:
    using Done = std::function<void()>;

    Enemy* enemy = nullptr;
    EnemyAnimations* hub = nullptr;
    eng::GameObject* _transform = nullptr;
    // Map units per second.
    float speed = 0;
    bool isMove = false;

    virtual void Initialize(Enemy& owner, EnemyAnimations& animations);
    // Ends the movement where it is; its callback runs.
    virtual void Stop();
    void Update(float dt) override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override;

    // -1 when `from` lies at larger x than the place's origin, else +1.
    static int GetLookDir(eng::Vec3 from) { return from.x > 0 ? -1 : 1; }
    static int GetLookDir(eng::Vec3 from, eng::Vec3 to) { return from.x > to.x ? -1 : 1; }

protected:
    // Takes the callback (a callback still held runs now) and reports whether the figure can play.
    bool Begin(Done done);
    // The start of a blow toward `sector`: the badge hides and the figure looks that way; false
    // (the callback already run) when the figure cannot play it.
    bool BeginToward(Sector* sector, Done done);
    void StartMove(eng::Vec3 target, float stopDistance);
    // A world point in the figure's parent's space, at the figure's own depth.
    eng::Vec3 LocalTarget(eng::Vec3 world) const;
    // What the movement does when it arrives, before its callback.
    virtual void OnArrive() {}
    void Arrive();
    bool CanPlay() const;
    eng::Vec3 targetPosition{};
    float stopDistance_ = 0;
    // Counts the movements started, so a glide's late callback starts only its own.
    unsigned playId_ = 0;
    Done done_;
};

class EnemyAnimationGoToSector : public EnemyMoveAnimation {
public:
    bool isAfterAttack = false;

    // From where the figure stands to its sector's place: ten times faster when asked (fog to
    // fog); looks toward the way when `isChangeLook`.
    virtual void Play(bool isChangeLook, bool isAfterAttack, bool isFast, Done arrived);

protected:
    void OnArrive() override;
};

class EnemyAnimationAttackTroll : public EnemyMoveAnimation {
public:
    Sector* opponentSector = nullptr;
    bool isNeedToCallOpponentAttack = false;

    // Toward the opponent's place, ending one unit short; with `isNeedToCenterOnOpponent` the
    // camera glides there first. `met` runs once as the slide starts, or, when the slide never
    // starts (the figure cannot play, the movement is replaced or stopped), before `reached`.
    void Play(Sector* sector, bool isNeedToCenterOnOpponent, Done met, Done reached);
    void Play(Sector* sector, bool isNeedToCenterOnOpponent, Done reached) {
        Play(sector, isNeedToCenterOnOpponent, nullptr, std::move(reached));
    }

    void OnDestroy() override;

protected:
    void OnArrive() override;

private:
    void BeginLunge(unsigned id);
    void Meet();
    Done met_;
};

class EnemyAnimationAttackVillage : public EnemyMoveAnimation {
public:
    Sector* targetSector = nullptr;

    // Toward the village's centre, ending one unit short.
    void Play(Sector* sector, Done reached);
};

namespace EnemyCamera {
// Glides the map's camera to a sector; `AfterCenter` runs once, whatever becomes of the glide
// (at once without a map screen).
void CenterOn(const Sector* sector, std::function<void()> AfterCenter);
}  // namespace EnemyCamera
