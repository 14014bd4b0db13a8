#pragma once
// The storm over a sector: an animated object made when a storm first needs drawing, one
// animation state per life left, a dying state, and removal when dying ends.
#include <string>

#include "engine/animator.h"
#include "engine/handle.h"
#include "map/Sector.h"
#include "engine/object.h"
#include "engine/pointer.h"
#include "engine/sprite.h"

class Sector;
class StormViewPrefab;

class StormViewCloud : public eng::Component {
public:
    eng::Handle<eng::SpriteRenderer> image;
    std::function<void()> After;
    void Initialize() {}
    void Show() {
        if (image) image->SetEnabled(true);
    }
    void SwitchOff() {
        if (image) image->SetEnabled(false);
        if (After) After();
    }
    void Hide(std::function<void()> after) { After = std::move(after); }
    bool IsActive() const { return image && image->enabled(); }
};

class StormViewAnimation : public eng::Component {
public:
    // 0 stopped, 1 appearing, 2 to 4 three to one lives, 5 dying.
    int state = 0;
    eng::Handle<Sector> sector;
    StormViewPrefab* viewPrefab = nullptr;
    StormViewCloud *cloud1 = nullptr, *cloud2 = nullptr, *cloud3 = nullptr;
    eng::Handle<eng::Animator> animator;

    void Initialize(Sector* s, StormViewPrefab* prefab) {
        sector = s;
        viewPrefab = prefab;
    }
    void UpdateState();
    void UpdateCloudsVis();
    void UpdateView() { UpdateCloudsVis(); }
    void PlayOpening() {
        state = 1;
        UpdateState();
    }
    void Stop() {
        state = 0;
        UpdateState();
    }
    eng::Animator* GetAnimator();
    void AfterDeath();
    void PlayThunder() {}
    // Sets the state again when the state machine moved it on its own.
    void Update(float dt) override;
};

class StormViewPrefab : public eng::Component, public eng::PointerHandler {
public:
    StormViewAnimation* animation = nullptr;
    eng::Handle<Sector> sector;

    void Initialize(Sector* s);
    void PlayShow() { animation->PlayOpening(); }
    void PlayStop() { animation->Stop(); }
    void UpdateView() { animation->UpdateCloudsVis(); }
    void DestroyStorm();
    void OnClick();
    void OnTap(const eng::PointerEvent&) override { OnClick(); }
    void Show() { gameObject()->SetActive(true); }
    void Hide() { gameObject()->SetActive(false); }
    void PlayThunder() {}

    static eng::GameObject* MakeTemplate(eng::Scene& scene, eng::GameObject* parent);
};

class SectorStormView : public eng::Component {
public:
    eng::Handle<Sector> sector;
    eng::Handle<StormViewPrefab> prefab;
    std::string prefabPath;

    void Setup(Sector* s) { sector = s; }
    void UpdateView();
    void InitPrefab();
    void DestroyStorm();
};
