/*
 * Turns mouse, finger, wheel and key input into one frame's state and into calls on scene objects.
 * SDL events and the direct calls such as PressAt only append to queue_; ProcessFrame empties it
 * once a frame, scales positions to screen pixels and passes them to Down, Move and Up. Each held
 * finger or mouse button is a contact, but a single press_ at a time has a target and sends down,
 * drag, up and tap. Polled values such as keys_ and touches_ hold until the next ProcessFrame.
 */
#include "engine/input.h"

#include <algorithm>
#include <cctype>

#include "engine/camera.h"
#include "engine/guard.h"
#include "engine/object.h"
#include "engine/pointer.h"
#include "engine/raycast.h"
#include "engine/scene.h"
#include "engine/ui.h"

namespace eng {
namespace {

using PointerCallback = void (PointerHandler::*)(const PointerEvent&);

// Without a main camera, `world` keeps its default value and only `screen` is meaningful.
PointerEvent EventAt(Scene& scene, Vec2 screen, int id) {
    PointerEvent e;
    e.screen = screen;
    if (Camera* camera = Camera::Main(scene)) e.world = camera->ScreenToWorld(screen);
    e.pointerId = id;
    return e;
}

bool Gone(const GameObject* o) { return !o || o->IsDestroyQueued() || !o->activeInHierarchy(); }

// Calls `fn` on every live PointerHandler of the object, each behind the exception boundary.
void Deliver(GameObject* target, PointerCallback fn, const char* what, const PointerEvent& e) {
    if (Gone(target)) return;
    // Handles first: a handler may destroy or disable the others.
    std::vector<std::pair<Handle<Component>, PointerHandler*>> handlers;
    for (auto& c : target->components())
        if (auto* h = c->As<PointerHandler>()) handlers.emplace_back(c.get(), h);
    // Every entry is checked again just before its call, since an earlier handler may have
    // disabled it or queued its object for destruction. The raw handler pointer is used only after
    // its component's handle still answers.
    for (auto& entry : handlers) {
        Handle<Component>& component = entry.first;
        PointerHandler* handler = entry.second;
        if (!component || !component->IsActiveAndEnabled() || Gone(component->gameObject())) continue;
        GuardLazy([&] { return std::string(what) + " on " + component->gameObject()->Path(); },
                  [&, h = handler] { (h->*fn)(e); });
    }
}

bool SameName(std::string_view a, std::string_view b) {
    // The four-iterator form makes names of different length unequal. The casts are needed because
    // tolower is undefined for negative char values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// An unknown window gives a zero size, which makes ProcessFrame leave the position unscaled.
Vec2 WindowSize(Uint32 windowId) {
    SDL_Window* w = SDL_GetWindowFromID(windowId);
    if (!w) return {};
    int x = 0, y = 0;
    SDL_GetWindowSize(w, &x, &y);
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

Input::Input() = default;

TouchPoint Input::Touch(int i) const {
    return i >= 0 && i < TouchCount() ? touches_[static_cast<size_t>(i)] : TouchPoint{};
}

bool Input::KeyPressed(std::string_view name) const {
    return std::any_of(keys_.begin(), keys_.end(), [&](const std::string& k) { return SameName(k, name); });
}

void Input::PressAt(Vec2 screen) { queue_.emplace_back(Kind::Down, Source{}, screen); }
void Input::MoveTo(Vec2 screen) { queue_.emplace_back(Kind::Move, Source{}, screen); }
// A release carries no position, so Up ends the contact where it last was.
void Input::Release() {
    Queued q(Kind::Up, Source{}, {});
    q.hasPos = false;
    queue_.push_back(q);
}
void Input::Wheel(float steps) {
    Queued q(Kind::Wheel, Source{}, {});
    q.steps = steps;
    queue_.push_back(q);
}
void Input::Key(std::string name) {
    Queued q(Kind::Key, Source{}, {});
    q.key = std::move(name);
    queue_.push_back(std::move(q));
}

void Input::HandleSdlEvent(const SDL_Event& e) {
    auto mouse = [&](Kind kind, Uint32 window, int x, int y) {
        // The mouse shares the default Source with PressAt, MoveTo and Release, so they all act on
        // the same contact.
        Queued q(kind, Source{}, {static_cast<float>(x), static_cast<float>(y)});
        q.space = Space::Window;
        q.windowSize = WindowSize(window);
        queue_.push_back(q);
    };
    auto finger = [&](Kind kind, const SDL_TouchFingerEvent& f) {
        // Touch device and finger together identify the contact. SDL gives finger positions as
        // fractions of the window, scaled in ProcessFrame.
        Queued q(kind, Source{true, f.touchId, f.fingerId}, {f.x, f.y});
        q.space = Space::Normalised;
        queue_.push_back(q);
    };
    // Touches also arrive as fingers; their mouse copies are dropped so each counts once.
    switch (e.type) {
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) mouse(Kind::Move, e.motion.windowID, e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                mouse(e.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up, e.button.windowID, e.button.x, e.button.y);
            break;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which != SDL_TOUCH_MOUSEID && e.wheel.preciseY != 0)
                Wheel(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY);
            break;
        case SDL_FINGERDOWN: finger(Kind::Down, e.tfinger); break;
        case SDL_FINGERMOTION: finger(Kind::Move, e.tfinger); break;
        case SDL_FINGERUP: finger(Kind::Up, e.tfinger); break;
        case SDL_KEYDOWN:
            // A key held down counts once, not again for each repeat.
            if (e.key.repeat) break;
            // A phone's back button is the back key too.
            if (e.key.keysym.sym == SDLK_AC_BACK) {
                Key("Escape");
            } else if (const char* name = SDL_GetKeyName(e.key.keysym.sym); name && *name) {
                Key(name);
            }
            break;
        default: break;
    }
}

void Input::ProcessFrame(Scene& scene) {
    pressed_ = released_ = false;
    wheel_ = 0;
    keys_.clear();
    press_.moved = false;
    // Movement is measured from here, so a touch's delta covers all of this frame's moves
    // together.
    for (auto& c : contacts_) c.framePos = c.pos;

    Vec2 screen = scene.screenSize();
    // Handlers may queue more input: that waits for the next frame.
    std::vector<Queued> events;
    events.swap(queue_);
    for (auto& q : events) {
        Vec2 p = q.pos;
        // In a window 640 points wide with a screen of 1280 pixels, x = 100 becomes 100 * 1280 /
        // 640 = 200.
        if (q.space == Space::Window && q.windowSize.x > 0 && q.windowSize.y > 0)
            p = {p.x * screen.x / q.windowSize.x, p.y * screen.y / q.windowSize.y};  // HiDPI
        else if (q.space == Space::Normalised)
            p = {p.x * screen.x, p.y * screen.y};
        switch (q.kind) {
            case Kind::Down: Down(scene, q.source, p); break;
            case Kind::Move: Move(q.source, p); break;
            case Kind::Up: Up(scene, q.source, q.hasPos ? &p : nullptr); break;
            case Kind::Wheel:
                wheel_ += q.steps;
                // Scrolling during a press makes it a gesture, so its release gives no tap.
                if (press_.active) press_.gesture = true;
                break;
            case Kind::Key: keys_.push_back(q.key); break;
        }
    }
    // Runs after the whole queue, so several moves in one frame give one drag at the latest
    // position.
    FlushDrag(scene);
    BuildTouches(screen);
}

// The pointer goes into contacts_ and holds only until that vector is changed.
Input::Contact* Input::Find(Source s) {
    auto it = std::find_if(contacts_.begin(), contacts_.end(), [&](const Contact& c) { return c.source == s; });
    return it == contacts_.end() ? nullptr : &*it;
}

// Gives the lowest number not in use: with 0 and 2 held, the next contact gets 1.
int Input::FreeId() const {
    int id = 0;
    while (std::any_of(contacts_.begin(), contacts_.end(), [&](const Contact& c) { return c.id == id; })) ++id;
    return id;
}

void Input::Down(Scene& scene, Source s, Vec2 p) {
    // A second down from a source already held is only a move and starts no new press.
    if (Find(s)) {
        Move(s, p);
        return;
    }
    contacts_.push_back({s, FreeId(), p, p});
    if (press_.active) {
        // Another contact turns the running press into a gesture: it still drags and gets its up,
        // but no tap.
        press_.gesture = true;
        return;
    }
    // A finger left over from an ended gesture begins nothing.
    if (contacts_.size() > 1) return;
    press_ = Press{true, s, PointerTargetAt(scene, p), false, false};
    pointer_ = p;
    // Set even when the press hit no target.
    pressed_ = true;
    Deliver(press_.target.get(), &PointerHandler::OnPointerDown, "pointer down", EventAt(scene, p, contacts_.back().id));
}

void Input::Move(Source s, Vec2 p) {
    // A move to the same position is not marked, so it causes no drag.
    if (Contact* c = Find(s); c && !(c->pos == p)) {
        c->pos = p;
        if (press_.active && press_.source == s) press_.moved = true;
    }
    // The mouse hovering still moves the pointer; a press follows its own finger.
    if (press_.active ? press_.source == s : !s.finger) pointer_ = p;
}

void Input::Up(Scene& scene, Source s, const Vec2* p) {
    if (p) Move(s, *p);
    Contact* c = Find(s);
    if (!c) return;
    bool primary = press_.active && press_.source == s;
    // Must come before the contact is erased, because FlushDrag looks it up; the target thus gets
    // its last drag before the up.
    if (primary) FlushDrag(scene);
    // Copied out because the erase below invalidates `c`.
    Vec2 at = c->pos;
    int id = c->id;
    contacts_.erase(contacts_.begin() + (c - contacts_.data()));
    if (!primary) return;

    Handle<GameObject> target = press_.target;
    bool gesture = press_.gesture;
    // Cleared before any handler runs; the target and gesture flag were saved above.
    press_ = Press{};
    released_ = true;
    // Found before OnPointerUp, so what that handler changes cannot alter what was hit.
    GameObject* hit = PointerTargetAt(scene, at);
    PointerEvent e = EventAt(scene, at, id);
    Deliver(target.get(), &PointerHandler::OnPointerUp, "pointer up", e);
    // A tap needs the release to land on the object first pressed. Movement alone does not prevent
    // it: a drag that ends on the same object still taps.
    if (gesture || !target || hit != target.get()) return;
    Deliver(target.get(), &PointerHandler::OnTap, "tap", e);
    // OnTap may have removed or deactivated the object, and then its button is not clicked.
    if (Gone(target.get())) return;
    if (Handle<Button> button(target->GetComponent<Button>()); button)
        GuardLazy([&] { return "tap on " + target->Path(); }, [&] { button->Click(); });
}

void Input::FlushDrag(Scene& scene) {
    if (!press_.active || !press_.moved) return;
    // Cleared first, so the call from Up and the one ending ProcessFrame never send the same
    // movement twice.
    press_.moved = false;
    Contact* c = Find(press_.source);
    if (c) Deliver(press_.target.get(), &PointerHandler::OnPointerDrag, "pointer drag", EventAt(scene, c->pos, c->id));
}

void Input::BuildTouches(Vec2 screen) {
    touches_.clear();
    // In a frame with wheel movement the two made-up fingers replace the real contacts.
    if (wheel_ != 0) {
        // The wheel as a pinch: two fingers either side of the pointer, spreading for a step up.
        float width = screen.x > 0 ? screen.x : 1280;
        float before = kPinchBase * width;
        // Kept to at least one pixel, so a long scroll down cannot bring the fingers to zero
        // distance or cross them.
        float after = std::max(1.0f, before + wheel_ * kPinchStep * width);
        // If `before` were 200 and `after` 240, each finger would end 120 from the pointer having
        // moved 20 outwards, so they started 200 apart.
        Vec2 half{after / 2, 0}, move{(after - before) / 2, 0};
        touches_.push_back({pointer_ - half, Vec2{} - move, 0});
        touches_.push_back({pointer_ + half, move, 1});
        return;
    }
    for (auto& c : contacts_) touches_.push_back({c.pos, c.pos - c.framePos, c.id});
}

}  // namespace eng
