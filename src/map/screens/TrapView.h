#pragma once
// The trap set on a sector: set-up, catch, and a disappearing end after which its animation
// object goes; the next trap makes a fresh one.
#include <functional>
#include <string>

#include "engine/animator.h"
#include "engine/handle.h"
#include "engine/object.h"

class TrapViewAnimPrefab : public eng::Component {
public:
    eng::Handle<eng::Animator> animator;
    std::function<void()> AfterCatch;

    // 0 initial, 1 set up, 2 catch.
    void SetState(int state);
    void PlaySetup() { SetState(1); }
    void PlayCatch(std::function<void()> after);
    void OnCatchFinished();

    static eng::GameObject* MakeTemplate(eng::Scene& scene, eng::GameObject* parent);
};

class TrapView : public eng::Component {
public:
    std::function<void()> AfterCatch;
    eng::Handle<TrapViewAnimPrefab> animPrefab;
    std::string prefabPath;

    void Show();
    void Catch(std::function<void()> after);
    void AfterImageHide();
};
