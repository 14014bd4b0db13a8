#pragma once
// The movements of a Vorlin's figure: the walk to its place's centre (with the arrival step at
// its end), the same step without arrival, and the runs of the melee, the shot and the spell
// (with the blow at their end). Each keeps the step waiting on it and runs it exactly once: at
// its end, at once on a stop, and also on a break, which only cuts the movement short.
#include <functional>

#include "engine/handle.h"
#include "engine/math.h"
#include "units/kinds/FightCloudTypes.h"
#include "units/screens/IWalkerViewAnimation.h"

class Sector;
class TrollWalkerView;

class TrollWalkerViewAnimationGoToSector : public IWalkerViewAnimation {
public:
    TrollWalkerView* trollView = nullptr;

    void Initialize(TrollWalkerView* view);
    // `arrived` runs when the figure stands at the centre.
    void Play(bool isChangeLook, std::function<void()> arrived);
    void Break() override;
    void Stop() override;
    void Update(float dt) override;

protected:
    // One frame's step toward the centre; true once it is there.
    bool StepToCentre(float dt);
    eng::GameObject* _transform = nullptr;
    bool moving_ = false;
    std::function<void()> arrived_;
};

// The step to the centre with no arrival: the village puts its figures on their places so.
class TrollWalkerViewAnimationMoveToCenter : public TrollWalkerViewAnimationGoToSector {
public:
    void Play() override;
    void Stop() override;
    void Update(float dt) override;
};

class TrollWalkerViewAnimationAttackEnemy : public IWalkerViewAnimation {
public:
    TrollWalkerView* trollView = nullptr;
    eng::Handle<Sector> trollSector;
    eng::Vec3 targetPosition{};
    FightCloudTypes fightCloudType = FightCloudTypes::Swords;
    eng::Handle<Sector> eSector;
    float minDistance = 1;

    virtual void Initialize(TrollWalkerView* view);
    // `landed` runs when the blow lands.
    void Play(Sector& sector, std::function<void()> landed);
    void Break() override;
    void Stop() override;
    void Update(float dt) override;
    virtual void SelectMinDistance(Sector& sector);
    virtual void ShowFightCloud(Sector& sector);

protected:
    void Land();
    eng::GameObject* _transform = nullptr;
    bool moving_ = false;
    std::function<void()> landed_;
};

// The shot: stops 1.5 short of a neighbour, 3.7 short of a farther sector (at once when closer).
class TrollWalkerViewAnimationAttackEnemyBow : public TrollWalkerViewAnimationAttackEnemy {
public:
    void Initialize(TrollWalkerView* view) override;
    void SelectMinDistance(Sector& sector) override;
};

// The spell: stops 1.8 short; over a storm (no walker) its cloud stands on the target.
class TrollWalkerViewAnimationAttackEnemyWand : public TrollWalkerViewAnimationAttackEnemy {
public:
    void Initialize(TrollWalkerView* view) override;
    void SelectMinDistance(Sector& sector) override;
};

// A tap's selection has no movement of its own.
class TrollWalkerViewAnimationSelectTroll : public IWalkerViewAnimation {};
