#pragma once
// A figure's animations and the rule between them: one movement at a time. Starting a walk, a
// blow or the death first breaks the others (`BreakGoAnimations`); closing the map stops them
// all at once, each with its end (`StopAnimations`). Also the death, played by its animator.
#include <functional>

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "units/screens/IWalkerViewAnimation.h"
#include "units/TrollWalker.h"

class Sector;
class TrollWalkerView;
class TrollWalkerViewAnimationAttackEnemy;
class TrollWalkerViewAnimationAttackEnemyBow;
class TrollWalkerViewAnimationAttackEnemyWand;
class TrollWalkerViewAnimationGoToSector;
class TrollWalkerViewAnimationMoveToCenter;
class TrollWalkerViewAnimationWiggle;
class VorlinBomb;

// The death: the Vorlin first sheds its cocoon, then its frames play; it ends when the animator
// leaves the death state, or at once when the figure cannot play it.
class TrollWalkerViewAnimationDeath : public IWalkerViewAnimation {
public:
    static constexpr const char* kState = "Death";
    eng::SpriteRenderer* figureImage = nullptr;
    TrollWalkerView* walker = nullptr;
    // The death's own object, with its picture and animator.
    eng::GameObject* deathObject = nullptr;
    eng::Animator* animator = nullptr;

    void Initialize() override;
    void Play(std::function<void()> ended);
    void Stop() override;
    void Break() override { Stop(); }

private:
    bool moving_ = false;
    std::function<void()> ended_;
};

// What sits on the death's state: leaving it ends the death.
class TrollDeathBeh {
public:
    static void OnStateExit(TrollWalkerViewAnimationDeath& death) { death.Stop(); }
};

class TrollWalkerViewAnimations : public eng::Component {
public:
    TrollWalkerViewAnimationGoToSector* goToSector = nullptr;
    TrollWalkerViewAnimationAttackEnemy* attackEnemy = nullptr;
    TrollWalkerViewAnimationAttackEnemyBow* attackEnemyBow = nullptr;
    TrollWalkerViewAnimationAttackEnemyWand* attackEnemyWand = nullptr;
    TrollWalkerViewAnimationMoveToCenter* moveToCenter = nullptr;
    TrollWalkerViewAnimationWiggle* wiggle = nullptr;
    TrollWalkerViewAnimationDeath* death = nullptr;
    VorlinBomb* bomb = nullptr;
    TrollWalkerView* trollView = nullptr;

    void Initialize(TrollWalkerView* view);
    void BreakGoAnimations();
    void PlayGoToSector(bool isChangeLook, std::function<void()> arrived);
    // Never cuts a running melee, shot or walk short.
    void PlayMoveToCenter();
    void PlayAttackEnemy(Sector& sector, std::function<void()> landed);
    void PlayAttackEnemyBow(Sector& sector, std::function<void()> landed);
    void PlayAttackEnemyWand(Sector& sector, std::function<void()> landed);
    void PlayDeath(std::function<void()> ended);
    void PlayWiggle(int dir);
    void PlayBomb(Sector& from, Sector& to, std::function<void()> after);
    void StopAnimations();
    // A walk, a blow or the death is under way (the village's step to a spot does not count).
    bool IsMoving() const;
};
