/*
 * Drives an engine with made-up pointer, wheel, finger and key input and checks which objects hear
 * of it and in what order. Test objects carry a probe that appends "<object>:<event>" to one list
 * shared through the fixture, and most tests compare that list with the expected sequence. Input
 * calls and SDL events only take effect on the next engine.Step(), so a test queues input, steps,
 * then looks at the input state for that frame. The second fixture adds a canvas, with interface
 * elements that compete with world colliders for the same pointer.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/collider.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/pointer.h"
#include "engine/ui.h"

using namespace eng;

namespace {

// Writes "<object>:<event>" for every pointer call it receives.
struct Probe : Component, PointerHandler {
    // Points at the fixture's list and is not owned. It must be set before any input reaches the
    // object, since Note() dereferences it unchecked.
    std::vector<std::string>* out = nullptr;
    bool throwOnTap = false;
    std::vector<Vec2> drags;
    void Note(const char* what) { out->push_back(gameObject()->name() + ":" + what); }
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerDrag(const PointerEvent& e) override {
        Note("drag");
        drags.push_back(e.screen);
    }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnTap(const PointerEvent&) override {
        // Noted before the throw, so a failing handler still leaves its tap in the list.
        Note("tap");
        if (throwOnTap) throw std::runtime_error("tap handler failed");
    }
};

// Member order matters: scene, input and camera are initialised from engine, so engine has to be
// declared before them.
struct InputFixture : ::testing::Test {
    Engine engine;
    Scene& scene = engine.scene();
    Input& input = engine.input();
    Camera* camera = scene.CreateObject("Camera")->AddComponent<Camera>();
    std::vector<std::string> calls;

    Probe* Box(const std::string& name, Vec3 at, Vec2 size = {1, 1}, GameObject* parent = nullptr) {
        GameObject* o = scene.CreateObject(name, parent);
        o->SetLocalPosition(at);
        o->AddComponent<BoxCollider2D>(size);
        auto* p = o->AddComponent<Probe>();
        p->out = &calls;
        return p;
    }
    Vec2 ScreenOf(Vec3 world) const { return camera->WorldToScreen(world); }
    // Takes two frames: the down arrives in the first, the up and the tap in the second. Both the
    // press and the release are used up on return, so taps can follow one another directly.
    void Tap(Vec2 at) {
        input.PressAt(at);
        engine.Step();
        input.Release();
        engine.Step();
    }
    using Calls = std::vector<std::string>;
};

struct InputUiFixture : InputFixture {
    // Runs after the base fixture's members are built, so scene is ready, and before a test body
    // asks for an element that falls back to this canvas.
    GameObject* canvas = [this] {
        GameObject* c = scene.CreateObject("Canvas");
        c->AddComponent<Canvas>();
        return c;
    }();
    // An interface element of `size` canvas units centred at `at` (canvas units, y up).
    GameObject* Element(const std::string& name, Vec2 at, Vec2 size, GameObject* parent = nullptr) {
        GameObject* o = scene.CreateObject(name, parent ? parent : canvas);
        o->SetLocalPosition({at.x, at.y, 0});
        o->AddComponent<RectTransform>(size);
        o->AddComponent<Probe>()->out = &calls;
        return o;
    }
    int clicks = 0;
    GameObject* ButtonAt(const std::string& name, Vec2 at, Vec2 size, GameObject* parent = nullptr) {
        GameObject* o = Element(name, at, size, parent);
        // Counts clicks apart from the probe's calls, so a test can tell a button that fired from
        // an object that merely received the pointer.
        o->AddComponent<Button>()->AddOnClick([this] { ++clicks; });
        return o;
    }
};

TEST_F(InputFixture, TapGoesToTheFrontmostColliderUnderThePoint) {
    Box("Back", {0, 0, 0});
    Box("Front", {0, 0, -1});
    // Has the lowest z of the three but covers x from 2.5 to 3.5, so a tap at x = 0.2 misses it:
    // depth only ranks colliders that lie under the point.
    Box("Elsewhere", {3, 0, -5});
    Tap(ScreenOf({0.2f, 0.2f, 0}));
    EXPECT_EQ(calls, (Calls{"Front:down", "Front:up", "Front:tap"}));

    // At equal depth the later object in the hierarchy is in front.
    calls.clear();
    Box("Later", {0, 0, -1});
    Tap(ScreenOf({0, 0, 0}));
    EXPECT_EQ(calls, (Calls{"Later:down", "Later:up", "Later:tap"}));
}

TEST_F(InputFixture, PressAndReleaseInTheSameFrameIsATapToo) {
    Box("A", {0, 0, 0});
    input.PressAt(ScreenOf({0, 0, 0}));
    // Both are queued before a single step, so the press must not be lost just because the pointer
    // is already up when the frame ends.
    input.Release();
    engine.Step();
    EXPECT_EQ(calls, (Calls{"A:down", "A:up", "A:tap"}));
    EXPECT_FALSE(input.PointerHeld());
}

TEST_F(InputFixture, ReleaseOnAnotherObjectIsNoTapButEndsThePress) {
    Box("A", {-2, 0, 0});
    Box("B", {2, 0, 0});
    input.PressAt(ScreenOf({-2, 0, 0}));
    engine.Step();
    EXPECT_TRUE(input.PointerHeld());
    EXPECT_TRUE(input.PointerPressed());
    // B covers x from 1.5 to 2.5, so the pointer is now over it, yet the drag and the up still go
    // to A, which took the press. B hears nothing, not even a tap.
    input.MoveTo(ScreenOf({2, 0, 0}));
    engine.Step();
    EXPECT_FALSE(input.PointerPressed());
    input.Release();
    engine.Step();
    EXPECT_TRUE(input.PointerReleased());
    EXPECT_FALSE(input.PointerHeld());
    EXPECT_EQ(calls, (Calls{"A:down", "A:drag", "A:up"}));
}

TEST_F(InputFixture, SwitchedOffCollidersAndInactiveObjectsAreSkipped) {
    Box("Back", {0, 0, 0});
    Probe* front = Box("Front", {0, 0, -1});
    front->gameObject()->GetComponent<BoxCollider2D>()->SetEnabled(false);
    Tap(ScreenOf({0, 0, 0}));
    EXPECT_EQ(calls, (Calls{"Back:down", "Back:up", "Back:tap"}));

    calls.clear();
    GameObject* hidden = scene.CreateObject("Hidden");
    Box("Inside", {0, 0, -2}, {1, 1}, hidden);
    // Only the parent is switched off. The box inside stays active itself and lies nearest at z
    // -2, but must be skipped along with its parent.
    hidden->SetActive(false);
    Tap(ScreenOf({0, 0, 0}));
    EXPECT_EQ(calls, (Calls{"Back:down", "Back:up", "Back:tap"}));

    // A box scaled to nothing (popping in) covers no point.
    calls.clear();
    Probe* flat = Box("Flat", {0, 0, -3});
    flat->gameObject()->SetLocalScale({0, 0, 1});
    // Two units from the centre on both axes, so outside Back, which reaches only 0.5. An empty
    // list shows that the zero scale does not make Flat match distant points.
    Tap(ScreenOf({2, 2, 0}));
    EXPECT_TRUE(calls.empty());
}

TEST_F(InputFixture, DragFollowsThePressTargetInEveryFrameThePointerMoved) {
    Probe* a = Box("A", {0, 0, 0});
    Vec2 start = ScreenOf({0, 0, 0});
    input.PressAt(start);
    engine.Step();
    for (int i = 1; i <= 3; ++i) {
        input.MoveTo((start + Vec2{100.0f * i, 0}));  // well off the box after the first step
        engine.Step();
        EXPECT_EQ(input.PointerPosition(), (start + Vec2{100.0f * i, 0}));
        ASSERT_EQ(input.TouchCount(), 1);
        // The delta is the movement since the previous frame, not since the press: at i = 3 the
        // pointer is 300 pixels from the start but the delta is still 100.
        EXPECT_EQ(input.Touch(0).deltaPosition, (Vec2{100, 0}));
        EXPECT_EQ(input.Touch(0).id, 0);
    }
    engine.Step();  // no movement, no drag
    EXPECT_EQ(input.Touch(0).deltaPosition, (Vec2{0, 0}));
    input.MoveTo(start + Vec2{300, 0});  // to where it already is
    engine.Step();
    // A last movement in the release's frame is dragged before the release.
    input.MoveTo(start + Vec2{350, 0});
    input.Release();
    engine.Step();
    // Four drags: three from the loop and one from the release's frame. The still frame and the
    // move to the same place add none.
    EXPECT_EQ(calls, (Calls{"A:down", "A:drag", "A:drag", "A:drag", "A:drag", "A:up"}));
    EXPECT_EQ(a->drags.back(), (start + Vec2{350, 0}));
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(InputFixture, WheelIsATwoFingerPinchAroundThePointerForOneFrame) {
    Vec2 pointer{400, 300};
    input.MoveTo(pointer);
    for (float steps : {1.0f, -1.0f, 2.5f}) {
        SCOPED_TRACE(steps);
        input.Wheel(steps);
        engine.Step();
        EXPECT_EQ(input.WheelDelta(), steps);
        ASSERT_EQ(input.TouchCount(), 2);
        TouchPoint a = input.Touch(0), b = input.Touch(1);
        EXPECT_NE(a.id, b.id);
        // The midpoint has to stay on the pointer, so that a zoom around the fingers' centre keeps
        // what is under the mouse in place.
        Vec2 mid = (a.position + b.position) * 0.5f;
        EXPECT_FLOAT_EQ(mid.x, pointer.x);
        EXPECT_FLOAT_EQ(mid.y, pointer.y);
        // How a pinch zoom reads it: the distance before the frame against the distance now.
        float now = (a.position - b.position).Length();
        float before = ((a.position - a.deltaPosition) - (b.position - b.deltaPosition)).Length();
        // The change in distance is signed and scales with the steps and the 1280 pixel screen
        // width: -1 brings the fingers together, and 2.5 spreads them two and a half times as far
        // as 1.
        EXPECT_FLOAT_EQ(now - before, steps * Input::kPinchStep * 1280);
        engine.Step();
        EXPECT_EQ(input.TouchCount(), 0);
        EXPECT_EQ(input.WheelDelta(), 0);
    }
}

TEST_F(InputFixture, AGestureDuringAPressEndsWithNoTap) {
    Box("A", {0, 0, 0});
    Vec2 at = ScreenOf({0, 0, 0});
    input.PressAt(at);
    engine.Step();
    // The wheel's pinch counts as a gesture although the button stays down. The release is still
    // delivered as an up, so the target is not left pressed, but without a tap.
    input.Wheel(1);
    engine.Step();
    EXPECT_TRUE(input.PointerHeld());
    input.Release();
    engine.Step();
    EXPECT_EQ(calls, (Calls{"A:down", "A:up"}));

    // Two real fingers: the second one down makes a gesture of the press, even after it lifts.
    calls.clear();
    SDL_Event e{};
    // SDL gives finger positions as fractions of the window, hence the division by 1280 and 720.
    // The event is reset on each call so that nothing carries over from the one before.
    auto finger = [&](Uint32 type, SDL_FingerID id, Vec2 px) {
        e = SDL_Event{};
        e.type = type;
        e.tfinger.touchId = 7;
        e.tfinger.fingerId = id;
        e.tfinger.x = px.x / 1280;
        e.tfinger.y = px.y / 720;
        input.HandleSdlEvent(e);
    };
    finger(SDL_FINGERDOWN, 11, at);
    engine.Step();
    EXPECT_EQ(input.TouchCount(), 1);
    finger(SDL_FINGERDOWN, 12, at + Vec2{50, 0});
    engine.Step();
    ASSERT_EQ(input.TouchCount(), 2);
    // SDL's finger ids 11 and 12 come out as 0 and 1, numbered in the order they went down.
    EXPECT_EQ(input.Touch(0).id, 0);
    EXPECT_EQ(input.Touch(1).id, 1);
    // Compared with a tolerance because the position went through a division by the width and back
    // in floats.
    EXPECT_NEAR(input.Touch(1).position.x, at.x + 50, 0.01);
    finger(SDL_FINGERUP, 12, at + Vec2{50, 0});
    engine.Step();
    finger(SDL_FINGERUP, 11, at);
    engine.Step();
    EXPECT_EQ(calls, (Calls{"A:down", "A:up"}));

    // The next plain press is a tap again.
    calls.clear();
    // Shows that the gesture mark belongs to one press and is cleared once the fingers are up.
    Tap(at);
    EXPECT_EQ(calls, (Calls{"A:down", "A:up", "A:tap"}));
}

TEST_F(InputFixture, ATargetDestroyedOrHiddenMidPressGetsNothing) {
    Probe* a = Box("A", {0, 0, 0});
    Vec2 at = ScreenOf({0, 0, 0});
    input.PressAt(at);
    engine.Step();
    // The press has already chosen A as its target. The later move and release must cope with that
    // target being gone, and A:down stays the only call.
    Destroy(a->gameObject());
    engine.Step();
    input.MoveTo(at + Vec2{5, 0});
    engine.Step();
    input.Release();
    engine.Step();
    EXPECT_EQ(calls, (Calls{"A:down"}));

    calls.clear();
    Probe* b = Box("B", {0, 0, 0});
    input.PressAt(at);
    engine.Step();
    b->gameObject()->SetActive(false);
    // Hiding and release fall in the same frame, so whether the target is still active has to be
    // judged when the up is delivered, not when the press began.
    input.Release();
    engine.Step();
    EXPECT_EQ(calls, (Calls{"B:down"}));

    // A switched-off handler on a live target is left out.
    calls.clear();
    Probe* c = Box("C", {0, 0, -1});
    // A second probe on the same object. If it were called as well, each event would appear twice
    // in the list.
    Probe* off = c->gameObject()->AddComponent<Probe>();
    off->out = &calls;
    off->SetEnabled(false);
    Tap(at);
    EXPECT_EQ(calls, (Calls{"C:down", "C:up", "C:tap"}));
}

TEST_F(InputFixture, AThrowingHandlerIsLoggedAndTheGameGoesOn) {
    // Empties the log first, so that the messages found below can only come from this test.
    Log::Clear();
    Probe* a = Box("A", {0, 0, 0});
    a->throwOnTap = true;
    // With two handlers on one object, each event goes to both before the next event starts, which
    // gives the paired order down, down, up, up, tap, tap.
    Probe* other = a->gameObject()->AddComponent<Probe>();
    other->out = &calls;
    Tap(ScreenOf({0, 0, 0}));
    EXPECT_TRUE(Log::Contains("tap handler failed"));
    EXPECT_TRUE(Log::Contains("tap on A"));
    // The second handler on the object still got its tap, and later input still arrives.
    EXPECT_EQ(calls, (Calls{"A:down", "A:down", "A:up", "A:up", "A:tap", "A:tap"}));
    a->throwOnTap = false;
    calls.clear();
    Tap(ScreenOf({0, 0, 0}));
    // Two handlers with three events each.
    EXPECT_EQ(calls.size(), 6u);
}

TEST_F(InputFixture, KeysHoldForTheFrameTheyWerePressedIn) {
    input.Key("Escape");
    engine.Step();
    EXPECT_TRUE(input.BackPressed());
    // Asked for in lower case although pressed as "Escape": key names match whatever their case.
    // Escape also serves as the back key.
    EXPECT_TRUE(input.KeyPressed("escape"));
    EXPECT_FALSE(input.KeyPressed("Return"));
    engine.Step();
    EXPECT_FALSE(input.BackPressed());

    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_RETURN;
    input.HandleSdlEvent(e);
    e.key.keysym.sym = SDLK_a;
    input.HandleSdlEvent(e);
    e.key.keysym.sym = SDLK_ESCAPE;
    // Set last because the same event is reused: the two keys sent before it must go in as fresh
    // presses.
    e.key.repeat = 1;  // a held key repeating is no new press
    input.HandleSdlEvent(e);
    engine.Step();
    EXPECT_TRUE(input.KeyPressed("Return"));
    EXPECT_TRUE(input.KeyPressed("A"));
    EXPECT_FALSE(input.BackPressed());
}

TEST_F(InputFixture, DesktopMouseEventsArePointerInput) {
    Box("A", {0, 0, 0});
    Vec2 at = ScreenOf({0, 0, 0});
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    // Mouse events carry whole pixels, so the fraction of the projected point is dropped. That
    // shifts it by less than a pixel.
    e.button.x = static_cast<int>(at.x);
    e.button.y = static_cast<int>(at.y);
    input.HandleSdlEvent(e);
    SDL_Event copy = e;
    copy.button.which = SDL_TOUCH_MOUSEID;  // the mouse copy of a touch counts once, as the touch
    input.HandleSdlEvent(copy);
    engine.Step();
    EXPECT_EQ(input.TouchCount(), 1);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1;
    // A flipped wheel reports its movement with the sign reversed, so preciseY 1 has to arrive as
    // a WheelDelta of -1.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    input.HandleSdlEvent(wheel);
    // Still the left button event from above with its position, as the altered touch copy and the
    // wheel are separate events.
    e.type = SDL_MOUSEBUTTONUP;
    input.HandleSdlEvent(e);
    engine.Step();
    EXPECT_EQ(calls, (Calls{"A:down", "A:up"})) << "the wheel before the release made it a pinch";
    EXPECT_EQ(input.WheelDelta(), -1);
}

TEST_F(InputUiFixture, TheInterfaceIsAboveTheWorld) {
    // Far nearer than anything else at z -50 and wide enough to lie under all three points tapped
    // here, so it shows both that the interface wins over depth and when a press falls through.
    Box("World", {0, 0, -50}, {10, 10});
    ButtonAt("Ok", {0, 0}, {200, 100});
    Tap({640, 360});
    EXPECT_EQ(calls, (Calls{"Ok:down", "Ok:up", "Ok:tap"}));
    EXPECT_EQ(clicks, 1);

    // An element that does not take presses lets them through; an opaque one stops them.
    calls.clear();
    GameObject* label = Element("Label", {300, 0}, {200, 100});
    label->AddComponent<Label>("text");
    // Canvas units match pixels here with the origin at the screen's centre, so x = 300 lands at
    // 640 + 300 = 940.
    Tap({940, 360});
    EXPECT_EQ(calls, (Calls{"World:down", "World:up", "World:tap"}));
    label->GetComponent<Label>()->raycastTarget = true;
    calls.clear();
    Tap({940, 360});
    EXPECT_EQ(calls, (Calls{"Label:down", "Label:up", "Label:tap"}));

    // A button that cannot be pressed is not there for the pointer.
    calls.clear();
    ButtonAt("Off", {-300, 0}, {200, 100})->GetComponent<Button>()->interactable = false;
    Tap({340, 360});
    EXPECT_EQ(calls, (Calls{"World:down", "World:up", "World:tap"}));
    // Still the one click from Ok: the button that is not interactable added none.
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputUiFixture, TheElementDrawnLastIsOnTopAndMasksClip) {
    ButtonAt("Under", {0, 0}, {400, 400});
    // Added after Under to the same canvas, so it is drawn later and wins where the two overlap.
    ButtonAt("Over", {0, 0}, {200, 200});
    Tap({640, 360});
    EXPECT_EQ(calls, (Calls{"Over:down", "Over:up", "Over:tap"}));

    // A later canvas lies above an earlier one.
    calls.clear();
    GameObject* second = scene.CreateObject("Canvas2");
    second->AddComponent<Canvas>();
    ButtonAt("Popup", {0, 0}, {100, 100}, second);
    Tap({640, 360});
    EXPECT_EQ(calls, (Calls{"Popup:down", "Popup:up", "Popup:tap"}));

    // Outside its masked parent's rectangle a child cannot be hit.
    calls.clear();
    GameObject* view = Element("View", {0, 300}, {100, 100}, second);
    view->AddComponent<Mask>();
    ButtonAt("Clipped", {0, -100}, {100, 100}, view);  // drawn beyond the view, over the others
    // View covers screen y 10 to 110. Clipped sits 100 units lower, at y 110 to 210, so y = 180 is
    // inside it but outside the mask. Over starts at 260 and Popup at 310, which leaves Under,
    // from 160 to 560, to take the press.
    Tap({640, 180});
    EXPECT_EQ(calls, (Calls{"Under:down", "Under:up", "Under:tap"}));
    calls.clear();
    // A switched-off mask no longer clips, so the same point now hits Clipped, whose canvas lies
    // above Under's.
    view->GetComponent<Mask>()->SetEnabled(false);
    Tap({640, 180});
    EXPECT_EQ(calls, (Calls{"Clipped:down", "Clipped:up", "Clipped:tap"}));
}

}  // namespace
