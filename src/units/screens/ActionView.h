#pragma once
// An action button on a sector's panel: shows its action's picture for the state, hides when the
// action does not apply, tilts on a press that cannot run, and wobbles and fades out when its
// action runs. The press itself goes through the one entry point of the actions.
#include <functional>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/pointer.h"
#include "engine/sprite.h"

class IAction;
class ITroll;
class Sector;
class ActionView;

class ActionViewAnimation : public eng::Component {
public:
    float angleLeft = 20;
    float angleRight = -20;
    float speed = 200;
    float alfaSpeed = 1.5f;
    // Kept across wobbles: a later one starts where the last stopped.
    float zRot = 0;
    bool isMove = false;
    int dir = 1;
    int step = 0;
    static constexpr int stepMax = 2;
    float angleTarget = 0;
    ActionView* view = nullptr;
    eng::Handle<eng::SpriteRenderer> image;

    void Initialize();
    void Reset();
    void Press();
    void Do();
    void Stop();
    void Update(float dt) override;
};

class ActionView : public eng::Component, public eng::PointerHandler {
public:
    Sector* sector = nullptr;
    IAction* action = nullptr;
    ITroll* troll = nullptr;
    eng::Handle<eng::SpriteRenderer> image;
    ActionViewAnimation* animation = nullptr;
    bool isPressed = false;
    // Run after an allowed press has run its action (the panel opens a choice the action left open).
    std::function<void(IAction&)> afterDo;

    virtual ~ActionView() = default;
    virtual void ShowNoInstrumet();

    // `a` is the panel's action this button draws.
    void Initialize(IAction* a);
    void Setup(Sector* s);
    // The action's state is already set for the Vorlin (by the panel's actions).
    void ShowActionForTroll(ITroll* t);
    void UpdateView();
    void UpdateSprite();
    void UpdateVisibility();
    void Hide();
    void Show();
    void Reset();
    void DoAction();
    void PlayAction();
    bool IsWobbling() const { return animation && animation->isMove; }
    void OnTap(const eng::PointerEvent&) override { DoAction(); }

private:
    void Do();
};

// The torch button: a missing instrument means the map holds all the torches it may.
class ActionViewTorch : public ActionView {
public:
    void ShowNoInstrumet() override;
};

// A background part of a button; inert.
class ActionViewBG : public eng::Component {
public:
    eng::Handle<eng::SpriteRenderer> image;
    IAction* action = nullptr;
    eng::Color colorNorm{1, 1, 1, 1}, colorNoInstrument{1, 0, 0, 1}, colorNotAlowed{0.3f, 0.3f, 0.3f, 1};
    void Initialize(IAction* a) { action = a; }
    void UpdateView() {}
};
