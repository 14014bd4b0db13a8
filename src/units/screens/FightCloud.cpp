/*
 * Shows one of three looks over a fight and takes it away when its animation ends. Show clears the
 * previous fight, places the cloud, starts the chosen look and schedules the camera shake. When
 * the animator leaves its show state, the exit callback leads back through the look's controller
 * to FightCloud::Hide. Initialize must run first to set the controller and the callback.
 */
#include "units/screens/FightCloud.h"

#include "frame/ui/CameraController.h"
#include "frame/ui/ScreenManager.h"

namespace {
constexpr const char* kShake = "ShakeCor";
constexpr double kShakeDelay = 0.5;
}  // namespace

void FightCloudAnimation::Initialize(FightCloud* c) {
    controller = c;
    images = gameObject()->GetComponentsInChildren<eng::SpriteRenderer>(true);
    if (auto* animator = gameObject()->GetComponent<eng::Animator>()) {
        eng::GameObject* o = gameObject();
        animator->OnStateExit(kState, [o] { FightCloudBeh::OnStateExit(*o); });
    }
}

void FightCloudAnimation::Show() {
    auto* animator = gameObject()->GetComponent<eng::Animator>();
    // Left while hidden, the last show's state ends nothing.
    if (animator) {
        // Deactivated before Stop, so that an exit raised by stopping fails the activeSelf test in
        // OnStateExit and cannot hide the new cloud.
        gameObject()->SetActive(false);
        animator->Stop();
    }
    gameObject()->SetActive(true);
    if (animator) animator->Play(kState);
}

void FightCloudAnimation::SwitchOffController() {
    if (controller) controller->Hide();
}

void FightCloudBeh::OnStateExit(eng::GameObject& animatorObject) {
    // Only a cloud's own animation ends the cloud (and only while it is the one shown).
    auto* animation = animatorObject.GetComponent<FightCloudAnimation>();
    if (animation && animatorObject.activeSelf()) animation->SwitchOffController();
}

void FightCloud::Initialize() {
    for (FightCloudAnimation* a : {bow, sword, wand})
        if (a) a->Initialize(this);
    Hide();
}

void FightCloud::Hide() {
    // Also drops a shake still waiting, so a cloud hidden within half a second does not shake the
    // camera.
    StopAllRoutines();
    gameObject()->SetActive(false);
    for (FightCloudAnimation* a : {bow, sword, wand})
        if (a) a->Hide();
}

void FightCloud::Show(eng::Vec3 position, FightCloudTypes type) {
    Hide();
    gameObject()->SetLocalPosition({position.x, position.y, gameObject()->localPosition().z});
    FightCloudAnimation* shown = type == FightCloudTypes::Wand ? wand : type == FightCloudTypes::Bow ? bow : sword;
    gameObject()->SetActive(true);
    if (shown) shown->Show();
    StopRoutine(kShake);
    StartRoutine(kShake, ShakeCor());
}

eng::Routine FightCloud::ShakeCor() {
    co_await eng::Wait(kShakeDelay);
    if (auto* sm = ScreenManager::Instance; sm && sm->cameraController) sm->cameraController->Shake();
}
