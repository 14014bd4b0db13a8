#pragma once
// The find lying on a sector: its picture, the half-second pick-up animation (down and small),
// and the message a tap on it opens.
#include <functional>

#include "engine/collider.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/pointer.h"
#include "engine/sprite.h"

class Sector;
class SmoothlyShowControl;

class SectorNewFindAnimation : public eng::Component {
public:
    float yCollect = -0.82f;
    float ySpeed = 1;
    float scaleCollect = 0.1f;
    float scaleNorm = 0.6f;
    float scaleSpeed = 1;
    bool isMove = false;
    std::function<void()> ActionAfterCollect;
    eng::GameObject* _transform = nullptr;

    void Collect(std::function<void()> after);
    void Reset();
    void Finish();
    void Update(float dt) override;
};

class SectorViewFind : public eng::Component {
public:
    eng::Handle<eng::SpriteRenderer> image;
    SectorNewFindAnimation* animation = nullptr;
    SmoothlyShowControl* smoothlyShowControl = nullptr;
    eng::Handle<eng::BoxCollider2D> collider;
    Sector* sector = nullptr;
    std::function<void()> AfterCollect;

    void Initialize();
    void Setup(Sector* s) { sector = s; }
    void UpdateView();
    void UpdateVis();
    void SetColliderAv();
    void Collect(std::function<void()> after);
    void FinishCollect();
    void ShowSlow();
};

// A tap on the find's picture explains what it is and what picking it up takes.
class SectorViewFindPressProcessor : public eng::Component, public eng::PointerHandler {
public:
    SectorViewFind* find = nullptr;

    void ShowFindInfo();
    void OnTap(const eng::PointerEvent&) override { ShowFindInfo(); }
};
