#pragma once
// The fog over a sector: a few clouds that drift to their places and fade in, or drift apart and
// fade out. The end of an animated change makes the walk place run its pending callback once.
#include <functional>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/sprite.h"

class Sector;
class SectorViewFog;
class SectorViewFogAnimations;

class FogViewCloud : public eng::Component {
public:
    eng::Handle<eng::SpriteRenderer> image;
    eng::Vec3 posFog, posNoFog;
    SectorViewFogAnimations* controller = nullptr;
    static constexpr float speedMove = 1;
    static constexpr float speedAlfaChange = 1;
    int alfaChangeDir = 1;
    eng::Vec3 targetPos;
    float targetAlfa = 1;
    bool isMove = false;
    bool isAlfaChange = false;

    void Initialize(SectorViewFogAnimations* owner);
    void Play(bool isFog, bool isShowAnim);
    // Position and opacity at their targets at once; nothing is reported.
    void FinishNow();
    bool IsRunning() const { return isMove || isAlfaChange; }
    void Update(float dt) override;
};

class SectorViewFogAnimations : public eng::Component {
public:
    std::vector<FogViewCloud*> clouds;
    SectorViewFog* fog = nullptr;
    bool isAnim = false;
    bool isFog = true;

    void Initialize(SectorViewFog* owner);
    void SetState(bool fogged, bool isShowAnim);
    // Only the first cloud to finish reaches the model.
    void NotifyAnimEnded();
};

class SectorViewFog : public eng::Component {
public:
    SectorViewFogAnimations* animations = nullptr;
    eng::Handle<Sector> sector;
    bool isFog = true;

    void Initialize();
    void Setup(Sector* s) { sector = s; }
    // Animates to the walk place's fog state when it differs from the one shown. A view that is
    // not on screen jumps there, as no frame would ever play the animation.
    void UpdateView();
    bool IsNeedChange() const;
    void UpdateInMoment();
    void NotifyAnimEnded();
    bool IsAnimating() const { return animations && animations->isAnim; }
    // The clouds stand still and fully hide the sector.
    bool IsCovering() const;
    // Run when the clouds settle, so the view stops drawing what they hide.
    std::function<void()> onSettled;
};
