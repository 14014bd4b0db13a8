#pragma once
// Pointer, touches and keys, delivered to the frontmost collider or interface element.
//
// Input arrives as a queue (SDL events on the desktop, injected calls from tests and the scripted
// runner) and is applied at the start of the next frame by ProcessFrame, in arrival order. The
// state below then holds for the rest of that frame.
//
// A press hit-tests its point (PointerTargetAt: the interface, else the world) and the hit object's
// PointerHandler components get OnPointerDown; while held, the press target gets OnPointerDrag
// once in every frame the pointer moved; the release gives it OnPointerUp and, when the release
// lands on the same object, OnTap and a click of its Button. A press that saw a second finger or a
// wheel pinch ends with no tap. A target destroyed or deactivated meanwhile gets nothing.
//
// Injection: PressAt(p) in one frame and Release() in a later one is a tap (one Step between is
// enough; both in the same frame also works). A drag is PressAt, then MoveTo in each following
// frame, then Release.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"

namespace eng {

class Scene;
class GameObject;

struct TouchPoint {
    Vec2 position;       // pixels
    Vec2 deltaPosition;  // movement in this frame, pixels
    int id = 0;          // 0 is the mouse / first finger
};

class Input {
public:
    Input();

    // This frame's state.
    // Where the pointer is (pixels): the mouse, held or not, or the finger that began the press.
    Vec2 PointerPosition() const { return pointer_; }
    bool PointerHeld() const { return press_.active; }
    // A press began / ended in this frame.
    bool PointerPressed() const { return pressed_; }
    bool PointerReleased() const { return released_; }
    // Fingers down, in the order they went down; the held mouse counts as one. In a frame with a
    // wheel step this is a two-finger pinch around the pointer instead.
    int TouchCount() const { return static_cast<int>(touches_.size()); }
    // The i-th touch; an out-of-range index gives an empty one.
    TouchPoint Touch(int i) const;
    // Wheel steps in this frame: positive away from the user.
    float WheelDelta() const { return wheel_; }
    // The back key (Escape) was pressed in this frame.
    bool BackPressed() const { return KeyPressed("Escape"); }
    // A key pressed in this frame, by name ("Escape", "F12", "Return", "Space", "A"); case is ignored.
    bool KeyPressed(std::string_view name) const;

    // Injection, applied at the next ProcessFrame. These drive the mouse pointer.
    void PressAt(Vec2 screen);
    void MoveTo(Vec2 screen);
    void Release();
    void Wheel(float steps);
    void Key(std::string name);

    // Desktop: an SDL event for the input (mouse, touch, wheel, keys); others are ignored.
    void HandleSdlEvent(const SDL_Event& event);
    // Applies the queued input and delivers it to the scene.
    void ProcessFrame(Scene& scene);

    // Distance between the two fingers of a wheel pinch before the step, and its change per step,
    // as shares of the screen width (32 pixels a step on a screen 1280 wide).
    static constexpr float kPinchBase = 0.25f;
    static constexpr float kPinchStep = 0.025f;

private:
    // Where a queued position is measured: pixels, window coordinates, or 0..1 of the window.
    enum class Space { Pixels, Window, Normalised };
    enum class Kind { Down, Move, Up, Wheel, Key };
    // A mouse or one finger of one touch device.
    struct Source {
        bool finger = false;
        int64_t device = 0, fingerId = 0;
        bool operator==(const Source&) const = default;
    };
    struct Queued {
        Queued(Kind k, Source s, Vec2 p) : kind(k), source(s), pos(p) {}
        Kind kind;
        Source source;
        Vec2 pos;
        bool hasPos = true;  // an injected release happens where the pointer is
        Space space = Space::Pixels;
        Vec2 windowSize;  // for Space::Window
        float steps = 0;
        std::string key;
    };
    struct Contact {
        Source source;
        int id = 0;
        Vec2 pos;
        Vec2 framePos;  // at the start of the frame, or where it went down
    };
    struct Press {
        bool active = false;
        Source source;
        Handle<GameObject> target;
        bool gesture = false;  // a second finger or a pinch: the release is no tap
        bool moved = false;    // a drag is due this frame
    };

    void Apply(Scene& scene, const Queued& q);
    void Down(Scene& scene, Source s, Vec2 p);
    void Move(Source s, Vec2 p);
    void Up(Scene& scene, Source s, const Vec2* p);
    void FlushDrag(Scene& scene);
    void BuildTouches(Vec2 screen);
    Contact* Find(Source s);
    int FreeId() const;

    std::vector<Queued> queue_;
    std::vector<Contact> contacts_;
    Press press_;
    Vec2 pointer_;
    bool pressed_ = false, released_ = false;
    float wheel_ = 0;
    std::vector<std::string> keys_;
    std::vector<TouchPoint> touches_;
};

}  // namespace eng
