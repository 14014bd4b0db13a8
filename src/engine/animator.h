#pragma once
// Animation of one object: clips (picture frames and tweens) held in named states, chosen by
// integer and boolean parameters through transitions, with hooks run whenever a state is left.
#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"

namespace eng {

// Keyframes of one value with straight-line blending between them; before the first key the
// first value holds, after the last key the last value holds exactly.
template <class T>
class Track {
public:
    struct Key {
        float time;
        T value;
    };
    void Add(float time, T value) {
        auto at = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
        keys_.insert(at, Key{time, value});
    }
    bool empty() const { return keys_.empty(); }
    float length() const { return keys_.empty() ? 0.0f : keys_.back().time; }
    const std::vector<Key>& keys() const { return keys_; }
    T Sample(float t) const {
        if (keys_.empty()) return T{};
        if (t <= keys_.front().time) return keys_.front().value;
        if (t >= keys_.back().time) return keys_.back().value;
        auto b = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const Key& k) { return v < k.time; });
        auto a = b - 1;
        return Lerp(a->value, b->value, (t - a->time) / (b->time - a->time));
    }

private:
    std::vector<Key> keys_;
};

struct ClipFrame {
    std::string picture;
    float duration = 0;
};

// A picture sequence and/or tweens of the object's local transform and colour. Pictures go to the
// object's SpriteRenderer, else its Image; colour to its SpriteRenderer, else its UiElement.
class Clip {
public:
    // Pictures shown one after another, each for `frameTime` seconds.
    static Clip Frames(const std::vector<std::string>& pictures, float frameTime, bool loop = false);

    bool loop = false;
    std::vector<ClipFrame> frames;
    Track<Vec3> position;
    Track<Vec3> eulerAngles;
    Track<Vec3> scale;
    Track<Color> color;

    Clip& Loop(bool on = true) {
        loop = on;
        return *this;
    }
    Clip& AddFrame(std::string picture, float duration) {
        frames.push_back({std::move(picture), duration});
        return *this;
    }
    Clip& PositionKey(float time, Vec3 v) {
        position.Add(time, v);
        return *this;
    }
    Clip& EulerKey(float time, Vec3 v) {
        eulerAngles.Add(time, v);
        return *this;
    }
    Clip& ScaleKey(float time, Vec3 v) {
        scale.Add(time, v);
        return *this;
    }
    Clip& ColorKey(float time, Color c) {
        color.Add(time, c);
        return *this;
    }

    // The longest of the frame total and the tracks; a clip with nothing in it lasts 0 s.
    float Length() const;
    float FramesLength() const;
    // The picture shown `time` seconds in (the last one past the end); empty without frames.
    const std::string* PictureAt(float time) const;
    // Shows the clip as it is `time` seconds in (loops already folded into one pass).
    void Apply(GameObject& object, float time) const;
};

enum class ParamTest { Equals, NotEquals, Greater, Less, IsTrue, IsFalse };

struct ParamCondition {
    std::string parameter;
    ParamTest test = ParamTest::Equals;
    int value = 0;
};

// A move from one state (or from any state) to another, taken in the first Animate in which all
// its conditions hold. With no conditions and no clip-end wait it is taken at once.
class Transition {
public:
    Transition(bool fromAny, std::string from, std::string to)
        : fromAny_(fromAny), from_(std::move(from)), to_(std::move(to)) {}

    Transition& WhenEquals(std::string parameter, int v) { return Add(std::move(parameter), ParamTest::Equals, v); }
    Transition& WhenNotEquals(std::string parameter, int v) { return Add(std::move(parameter), ParamTest::NotEquals, v); }
    Transition& WhenGreater(std::string parameter, int v) { return Add(std::move(parameter), ParamTest::Greater, v); }
    Transition& WhenLess(std::string parameter, int v) { return Add(std::move(parameter), ParamTest::Less, v); }
    Transition& WhenTrue(std::string parameter) { return Add(std::move(parameter), ParamTest::IsTrue, 0); }
    Transition& WhenFalse(std::string parameter) { return Add(std::move(parameter), ParamTest::IsFalse, 0); }
    // Waits until the source state's clip has played through once (at once for an empty clip).
    Transition& AtClipEnd() {
        atClipEnd_ = true;
        return *this;
    }
    // A move from any state normally skips its own target, so it does not restart it every frame.
    Transition& AllowToSelf(bool on = true) {
        toSelf_ = on;
        return *this;
    }

    bool fromAny() const { return fromAny_; }
    const std::string& from() const { return from_; }
    const std::string& to() const { return to_; }
    const std::vector<ParamCondition>& conditions() const { return conditions_; }
    bool atClipEnd() const { return atClipEnd_; }
    bool toSelf() const { return toSelf_; }

private:
    Transition& Add(std::string parameter, ParamTest test, int v) {
        conditions_.push_back({std::move(parameter), test, v});
        return *this;
    }
    bool fromAny_;
    std::string from_;
    std::string to_;
    std::vector<ParamCondition> conditions_;
    bool atClipEnd_ = false;
    bool toSelf_ = false;
};

class Animator : public Component {
public:
    // More moves than this in one Animate means states that end at once feed each other.
    static constexpr int kMaxTransitionsPerAnimate = 16;

    // Playback speed of the whole animator; each state has its own factor on top.
    float speed = 1;

    // Adds a state (or replaces the clip of one with that name). The first state added is the
    // default one unless SetDefaultState names another.
    void AddState(std::string name, Clip clip, float stateSpeed = 1);
    bool HasState(std::string_view name) const { return IndexOf(name) >= 0; }
    void SetDefaultState(std::string name) { defaultState_ = std::move(name); }

    // A state entered whenever the integer `parameter` equals `value`, from whatever state is
    // playing: the shape of every view's state machine ("state" = 3 -> "Walk").
    Transition& AddStateForValue(std::string parameter, int value, std::string state, Clip clip,
                                 float stateSpeed = 1);

    Transition& AddTransition(std::string from, std::string to);
    Transition& AddAnyStateTransition(std::string to);

    // Parameters; one never set reads 0 / false.
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    // Runs `callback` every time the state is left: by a transition, by Play (also of the same
    // state, which restarts it) or by Stop. Exceptions are logged and the animation goes on.
    void OnStateExit(std::string state, std::function<void()> callback);

    // Jumps to the start of a state.
    void Play(std::string_view state);
    // Leaves the current state (its exit hooks run) and holds still until the next Play.
    void Stop();

    // The state playing; empty before any state exists or after Stop.
    const std::string& CurrentState() const;
    // How far the current clip has played: 0 to 1 in one pass, counting on past 1 for loops; an
    // empty clip reads 1.
    float NormalizedTime() const;
    // False once a non-looping clip has reached its end (an empty clip at once), or after Stop.
    bool IsPlaying() const;

    void Animate(float dt) override;

private:
    struct State {
        std::string name;
        Clip clip;
        float speed = 1;
        float length = 0;
    };

    int IndexOf(std::string_view name) const;
    int DefaultIndex() const;
    // The state shown: the current one, else the default one waiting for the first Animate.
    int Shown() const;
    bool ClipEnded() const;
    bool Holds(const Transition& t) const;
    bool Holds(const ParamCondition& c) const;
    const Transition* FindTransition() const;
    void Advance(float dt);
    void Enter(int index);
    void Leave(int from);
    void ApplyPose();

    std::vector<State> states_;
    std::deque<Transition> transitions_;  // a deque keeps returned references valid
    std::vector<std::pair<std::string, int>> ints_;
    std::vector<std::pair<std::string, bool>> bools_;
    std::vector<std::pair<std::string, std::function<void()>>> exitHooks_;
    std::string defaultState_;
    int current_ = -1;
    double time_ = 0;  // seconds into the current pass
    int64_t passes_ = 0;
    bool ended_ = false;
    bool stopped_ = false;
};

}  // namespace eng
