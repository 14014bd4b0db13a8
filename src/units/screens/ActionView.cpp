/*
 * Runs one action button from press to fade-out. A tap goes through DoAction and PlayAction, which
 * choose by the action's state; when the action may run, the button starts its wobble and then
 * passes the press to ActionButtonCalls. The view and its animation share isMove: while it is set,
 * the view refuses to hide, change its picture or start a second wobble. Initialize must come
 * first, since it links the two.
 */
#include "units/screens/ActionView.h"

#include "units/actions/ActionButtonCalls.h"
#include "units/actions/ActionWorld.h"
#include "units/actions/IAction.h"

void ActionViewAnimation::Initialize() {
    view = gameObject()->GetComponent<ActionView>();
    if (!image) image = gameObject()->GetComponent<eng::SpriteRenderer>();
}

void ActionViewAnimation::Reset() {
    isMove = false;
    if (image) image->SetColor(eng::Color::White());
    gameObject()->SetLocalEulerAngles({0, 0, 0});
}

void ActionViewAnimation::Press() { gameObject()->SetLocalEulerAngles({0, 0, angleRight}); }

void ActionViewAnimation::Do() {
    isMove = true;
    dir = 1;
    step = 0;
    angleTarget = angleLeft;
}

void ActionViewAnimation::Stop() {
    // Must be cleared before Hide, which returns at once while the button wobbles.
    isMove = false;
    if (view) view->Hide();
    Reset();
}

void ActionViewAnimation::Update(float dt) {
    if (!isMove) return;
    zRot += speed * dt * static_cast<float>(dir);
    gameObject()->SetLocalEulerAngles({0, 0, zRot});
    if (image) image->SetAlpha(image->color().a - alfaSpeed * dt);
    // From zRot 0 the turns fall at 20, -20 and 20: 100 degrees at 200 a second, about half a
    // second, in which alpha drops by about 0.75. The third turn makes step 3, above stepMax 2,
    // and stops it.
    if ((dir < 0 && zRot <= angleTarget) || (dir > 0 && zRot >= angleTarget)) {
        dir = -dir;
        angleTarget = dir > 0 ? angleLeft : angleRight;
        if (++step > stepMax) Stop();
    }
}

void ActionView::Initialize(IAction* a) {
    action = a;
    if (action) action->SetupType();
    if (!animation) animation = gameObject()->GetComponent<ActionViewAnimation>();
    if (animation) animation->Initialize();
}

void ActionView::Setup(Sector* s) {
    // Ends a wobble left from the previous sector, which would otherwise keep blocking the picture
    // and hiding.
    if (animation) animation->Reset();
    sector = s;
    if (action) action->Setup(s);
}

void ActionView::ShowActionForTroll(ITroll* t) {
    troll = t;
    UpdateSprite();
    UpdateVisibility();
}

void ActionView::UpdateView() {
    UpdateSprite();
    UpdateVisibility();
}

void ActionView::UpdateSprite() {
    if (IsWobbling() || !image || !action) return;
    image->SetPicture("Actions/" + action->GetSpriteByState());
}

void ActionView::UpdateVisibility() {
    if (!action || action->state == ActionStates::Hide)
        Hide();
    else
        Show();
}

void ActionView::Hide() {
    if (IsWobbling()) return;
    gameObject()->SetActive(false);
}

void ActionView::Show() { gameObject()->SetActive(true); }

void ActionView::Reset() {
    if (animation) animation->Reset();
}

void ActionView::DoAction() {
    if (!action) return;
    isPressed = true;
    if (action->state != ActionStates::Allowed && animation) animation->Press();
    PlayAction();
}

void ActionView::PlayAction() {
    // Without a press from DoAction this only puts the button back to rest.
    if (!isPressed) {
        Reset();
        return;
    }
    switch (action->state) {
        case ActionStates::Allowed:
            // A press while the wobble still runs does nothing.
            if (!IsWobbling()) Do();
            break;
        case ActionStates::NoPower:
            ActionButtonCalls::Press(*action, troll);
            Reset();
            break;
        case ActionStates::NoInstrument: ShowNoInstrumet(); break;
        case ActionStates::Hide: break;
    }
    isPressed = false;
}

void ActionView::Do() {
    // Started before the press, so that isMove already guards this button when the press closes
    // the others.
    if (animation) animation->Do();
    // The press closes every button; this one stays until its wobble ends.
    ActionButtonCalls::Press(*action, troll);
    if (afterDo) afterDo(*action);
}

void ActionView::ShowNoInstrumet() {
    ActionButtonCalls::Press(*action, troll);
    Reset();
}

void ActionViewTorch::ShowNoInstrumet() {
    // The calls' own box for the torch is the too-many-torches one.
    ActionButtonCalls::Press(*action, troll);
    Reset();
}
