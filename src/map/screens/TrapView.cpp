/*
 * Runs a trap's picture from set-up to its end and tells the caller when the catch is over. Show
 * makes the animation object if there is none and starts the set-up. Catch stores the caller's
 * callback and starts the catch; the animator then moves through the fade by itself, and leaving
 * that state comes back through OnCatchFinished to AfterImageHide, which calls the callback and
 * removes the object.
 */
#include "map/screens/TrapView.h"

#include "engine/scene.h"
#include "engine/sprite.h"
#include "frame/services/SoundManager.h"
#include "map/screens/MapTemplates.h"

namespace {
constexpr const char* kState = "state";
// These two values are set by the animator's exit handlers below, following on from 0 to 2 used by
// the callers.
constexpr int kDisappearing = 3;
constexpr int kGone = 4;
}

void TrapViewAnimPrefab::SetState(int state) {
    if (animator) animator->SetInteger(kState, state);
}

void TrapViewAnimPrefab::PlayCatch(std::function<void()> after) {
    // Stored before the state changes, because the off-screen branch below calls it within this
    // same call.
    AfterCatch = std::move(after);
    SetState(2);
    // Off screen nothing plays the catch: it ends at once.
    if (!gameObject()->activeInHierarchy()) OnCatchFinished();
}

void TrapViewAnimPrefab::OnCatchFinished() {
    // Moved to a local first, so a callback that stores a new AfterCatch does not overwrite the
    // function being run.
    if (auto after = std::move(AfterCatch)) after();
}

eng::GameObject* TrapViewAnimPrefab::MakeTemplate(eng::Scene& scene, eng::GameObject* parent) {
    eng::GameObject* o = scene.CreateObject("Trap", parent);
    auto* view = o->AddComponent<TrapViewAnimPrefab>();
    o->AddComponent<eng::SpriteRenderer>("Map/Trap/Set");
    auto* a = o->AddComponent<eng::Animator>();
    view->animator = a;
    eng::Clip idle;
    idle.ColorKey(0, eng::Color::Clear());
    a->AddStateForValue(kState, 0, "Idle", idle);
    eng::Clip set = eng::Clip::Frames({"Map/Trap/Set"}, 0.4f);
    // The trap pops in: it grows from 0.3 to 1.1 of its size, settles at 1, and is fully visible
    // by 0.2.
    set.ScaleKey(0, {0.3f, 0.3f, 1}).ScaleKey(0.3f, {1.1f, 1.1f, 1}).ScaleKey(0.4f, {1, 1, 1});
    set.ColorKey(0, eng::Color::Clear()).ColorKey(0.2f, eng::Color::White());
    a->AddStateForValue(kState, 1, "Set", set);
    eng::Clip snap = eng::Clip::Frames({"Map/Trap/Sprung"}, 0.5f);
    snap.ScaleKey(0, {1.2f, 1.2f, 1}).ScaleKey(0.15f, {0.95f, 0.95f, 1}).ScaleKey(0.5f, {1, 1, 1});
    a->AddStateForValue(kState, 2, "Catch", snap);
    eng::Clip disappear = eng::Clip::Frames({"Map/Trap/Sprung"}, 0.6f);
    disappear.ColorKey(0, eng::Color::White()).ColorKey(0.6f, eng::Color::Clear());
    // After the catch the trap fades away; the parameter moves on with it so that the catch's
    // own state is not entered again.
    a->AddTransition("Catch", "Disappear").AtClipEnd();
    a->OnStateExit("Catch", [a] { a->SetInteger(kState, kDisappearing); });
    a->AddStateForValue(kState, kDisappearing, "Disappear", disappear);
    a->AddTransition("Disappear", "Gone").AtClipEnd();
    a->AddStateForValue(kState, kGone, "Gone", idle);
    // The catch counts as finished only here, after both clips: 0.5 for the snap and 0.6 for the
    // fade, about 1.1 in all.
    a->OnStateExit("Disappear", [a, view] {
        a->SetInteger(kState, kGone);
        view->OnCatchFinished();
    });
    a->SetDefaultState("Idle");
    return o;
}

void TrapView::Show() {
    if (!animPrefab) {
        eng::GameObject* made = MakeOverlay(prefabPath, gameObject());
        // Without an overlay the trap's object is not switched on.
        if (!made) return;
        animPrefab = made->GetComponent<TrapViewAnimPrefab>();
        if (animPrefab) animPrefab->SetState(0);
    }
    gameObject()->SetActive(true);
    if (animPrefab) animPrefab->PlaySetup();
}

void TrapView::Catch(std::function<void()> after) {
    AfterCatch = std::move(after);
    PlaySound(Sounds::TakePick);
    // With no animation to wait for, the end comes at once, so the caller still gets its callback.
    if (!animPrefab) {
        AfterImageHide();
        return;
    }
    animPrefab->PlayCatch([this] { AfterImageHide(); });
}

void TrapView::AfterImageHide() {
    // The callback runs while the animation object is still there; switching off and destroying
    // follow it.
    if (auto after = std::move(AfterCatch)) after();
    gameObject()->SetActive(false);
    if (animPrefab) eng::Destroy(animPrefab->gameObject());
    animPrefab = nullptr;
}
