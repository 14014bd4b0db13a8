/*
 * Plays clips on one object by moving through named states. Each Animate enters the default state
 * if none is current, advances the clock, follows transitions until none holds, and then writes
 * the resulting pose to the object. Parameters set between frames only take effect in that
 * transition search. Entering a state and running the exit hooks of the old one are separate
 * steps, always in that order, so hooks may themselves call Play or Stop.
 */
#include "engine/animator.h"

#include <cmath>

#include "engine/guard.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "engine/ui.h"

namespace eng {
namespace {
// Clip times are sums of float frame steps; this keeps rounding from costing a whole frame.
constexpr double kTimeSlack = 1e-5;
}  // namespace

// ---- Clip ----

Clip Clip::Frames(const std::vector<std::string>& pictures, float frameTime, bool loop) {
    Clip c;
    c.loop = loop;
    for (auto& p : pictures) c.AddFrame(p, frameTime);
    return c;
}

float Clip::FramesLength() const {
    float total = 0;
    for (auto& f : frames) total += f.duration;
    return total;
}

float Clip::Length() const {
    return std::max({FramesLength(), position.length(), eulerAngles.length(), scale.length(), color.length()});
}

const std::string* Clip::PictureAt(float time) const {
    if (frames.empty()) return nullptr;
    double end = 0;
    for (auto& f : frames) {
        // Frame ends add up, and a time on a border belongs to the next frame. With two frames of
        // 0.1 s, time 0.05 gives the first picture, while 0.1 and even 0.099995 give the second. A
        // frame of zero duration is passed over unless it is the last.
        end += f.duration;
        if (time + kTimeSlack < end) return &f.picture;
    }
    return &frames.back().picture;
}

void Clip::Apply(GameObject& object, float time) const {
    if (const std::string* picture = PictureAt(time)) {
        if (auto* sprite = object.GetComponent<SpriteRenderer>())
            sprite->SetPicture(*picture);
        else if (auto* image = object.GetComponent<Image>())
            image->SetPicture(*picture);
    }
    // Empty tracks are skipped, so a clip that only swaps pictures leaves the transform as other
    // code set it.
    if (!position.empty()) object.SetLocalPosition(position.Sample(time));
    if (!eulerAngles.empty()) object.SetLocalEulerAngles(eulerAngles.Sample(time));
    if (!scale.empty()) object.SetLocalScale(scale.Sample(time));
    if (!color.empty()) {
        Color c = color.Sample(time);
        if (auto* sprite = object.GetComponent<SpriteRenderer>())
            sprite->SetColor(c);
        else if (auto* ui = object.GetComponent<UiElement>())
            ui->SetColor(c);
    }
}

// ---- Animator: set-up ----

void Animator::AddState(std::string name, Clip clip, float stateSpeed) {
    // Measured before the moves below take the clip's contents away.
    float length = clip.Length();
    int i = IndexOf(name);
    // Replacing in place keeps the state's index, so current_ stays valid; time already played
    // carries over into the new clip.
    if (i >= 0) {
        states_[i].clip = std::move(clip);
        states_[i].speed = stateSpeed;
        states_[i].length = length;
        return;
    }
    states_.push_back({std::move(name), std::move(clip), stateSpeed, length});
}

Transition& Animator::AddStateForValue(std::string parameter, int value, std::string state, Clip clip,
                                       float stateSpeed) {
    // The name is copied here and moved only in the next call, which still needs it.
    AddState(state, std::move(clip), stateSpeed);
    return AddAnyStateTransition(std::move(state)).WhenEquals(std::move(parameter), value);
}

Transition& Animator::AddTransition(std::string from, std::string to) {
    return transitions_.emplace_back(false, std::move(from), std::move(to));
}

Transition& Animator::AddAnyStateTransition(std::string to) {
    return transitions_.emplace_back(true, std::string(), std::move(to));
}

void Animator::OnStateExit(std::string state, std::function<void()> callback) {
    exitHooks_.emplace_back(std::move(state), std::move(callback));
}

// ---- Parameters ----

namespace {
template <class V>
void SetParam(std::vector<std::pair<std::string, V>>& list, std::string_view name, V value) {
    for (auto& [n, v] : list)
        if (n == name) {
            v = value;
            return;
        }
    list.emplace_back(std::string(name), value);
}
template <class V>
V GetParam(const std::vector<std::pair<std::string, V>>& list, std::string_view name) {
    for (auto& [n, v] : list)
        if (n == name) return v;
    return V{};
}
}  // namespace

void Animator::SetInteger(std::string_view name, int value) { SetParam(ints_, name, value); }
int Animator::GetInteger(std::string_view name) const { return GetParam(ints_, name); }
void Animator::SetBool(std::string_view name, bool value) { SetParam(bools_, name, value); }
bool Animator::GetBool(std::string_view name) const { return GetParam(bools_, name); }

// ---- Playback ----

int Animator::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

int Animator::DefaultIndex() const {
    if (states_.empty()) return -1;
    // A default name that matches no state falls back to the first state added.
    int i = defaultState_.empty() ? 0 : IndexOf(defaultState_);
    return i >= 0 ? i : 0;
}

int Animator::Shown() const {
    if (current_ >= 0) return current_;
    return stopped_ ? -1 : DefaultIndex();
}

const std::string& Animator::CurrentState() const {
    static const std::string none;
    int i = Shown();
    return i >= 0 ? states_[i].name : none;
}

float Animator::NormalizedTime() const {
    int i = Shown();
    if (i < 0) return 0;
    const State& s = states_[i];
    if (s.length <= 0) return 1;
    if (current_ < 0) return 0;
    // Three full passes of a 2 s loop plus 0.5 s read 3 + 0.25 = 3.25.
    if (s.clip.loop) return static_cast<float>(static_cast<double>(passes_) + time_ / s.length);
    return static_cast<float>(std::min(1.0, time_ / s.length));
}

bool Animator::IsPlaying() const {
    int i = Shown();
    if (i < 0) return false;
    const State& s = states_[i];
    if (s.length <= 0) return false;
    // A default state still waiting for its first Animate counts as playing, since ended_ says
    // nothing about it yet.
    return s.clip.loop || current_ < 0 || !ended_;
}

bool Animator::ClipEnded() const { return ended_; }

void Animator::Enter(int index) {
    current_ = index;
    time_ = 0;
    passes_ = 0;
    // An empty clip is over on entry, so a clip-end transition out of it can fire within the same
    // Animate.
    ended_ = states_[index].length <= 0;
}

void Animator::Leave(int from) {
    // This is a copy because a hook may add states, and growing the vector would move the string
    // it owns.
    const std::string name = states_[from].name;
    // Copied first: a hook may register more hooks.
    std::vector<std::function<void()>> hooks;
    for (auto& [state, fn] : exitHooks_)
        if (state == name) hooks.push_back(fn);
    for (auto& fn : hooks)
        GuardLazy([&] { return "exit of animation state '" + name + "' on " + gameObject()->Path(); }, fn);
}

void Animator::Play(std::string_view state) {
    int to = IndexOf(state);
    if (to < 0) {
        Log::Warning("animator on " + gameObject()->Path() + " has no state '" + std::string(state) + "'");
        return;
    }
    stopped_ = false;
    int from = current_;
    // The new state is in place before the hooks run, so a hook that plays another state wins.
    Enter(to);
    if (from >= 0) Leave(from);
    ApplyPose();
}

void Animator::Stop() {
    int from = current_;
    current_ = -1;
    // Set before the hooks run, so a hook that calls Play clears it again and the animator carries
    // on.
    stopped_ = true;
    if (from >= 0) Leave(from);
}

void Animator::Advance(float dt) {
    const State& s = states_[current_];
    float step = dt * speed * s.speed;
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(step > 0)) return;
    if (s.length <= 0) {
        ended_ = true;
        return;
    }
    time_ += step;
    if (time_ + kTimeSlack < s.length) return;
    // For a loop this stays set after the first pass until the next Enter, so a clip-end
    // transition can also fire in the middle of a later pass.
    ended_ = true;
    if (s.clip.loop) {
        // One large step can cover several passes: with length 1, time 0.9 and step 1.25 the clock
        // reads 2.15, which adds 2 passes and leaves 0.15. The slack can count a pass slightly
        // early, as at 0.999995, where the subtraction gives a tiny negative time that max lifts
        // to 0.
        double passes = std::floor((time_ + kTimeSlack) / s.length);
        passes_ += static_cast<int64_t>(passes);
        time_ = std::max(0.0, time_ - passes * s.length);
    } else {
        time_ = s.length;
    }
}

bool Animator::Holds(const ParamCondition& c) const {
    switch (c.test) {
        case ParamTest::Equals: return GetInteger(c.parameter) == c.value;
        case ParamTest::NotEquals: return GetInteger(c.parameter) != c.value;
        case ParamTest::Greater: return GetInteger(c.parameter) > c.value;
        case ParamTest::Less: return GetInteger(c.parameter) < c.value;
        case ParamTest::IsTrue: return GetBool(c.parameter);
        case ParamTest::IsFalse: return !GetBool(c.parameter);
    }
    return false;
}

bool Animator::Holds(const Transition& t) const {
    if (t.atClipEnd() && !ClipEnded()) return false;
    for (auto& c : t.conditions())
        if (!Holds(c)) return false;
    return true;
}

const Transition* Animator::FindTransition() const {
    if (current_ < 0) return nullptr;
    // Moves from any state come first: they are the views' "state" switches and must win.
    for (auto& t : transitions_) {
        if (!t.fromAny()) continue;
        int to = IndexOf(t.to());
        // A target with no state is skipped, because Enter would otherwise index with -1.
        if (to < 0 || (to == current_ && !t.toSelf())) continue;
        if (Holds(t)) return &t;
    }
    const std::string& here = states_[current_].name;
    // Among the current state's own transitions the one added first wins when several hold
    // together.
    for (auto& t : transitions_) {
        if (t.fromAny() || t.from() != here || IndexOf(t.to()) < 0) continue;
        if (Holds(t)) return &t;
    }
    return nullptr;
}

void Animator::ApplyPose() {
    if (current_ >= 0) states_[current_].clip.Apply(*gameObject(), static_cast<float>(time_));
}

void Animator::Animate(float dt) {
    if (stopped_ || states_.empty()) return;
    // The default state is entered late, so states and parameters can be set up in any order
    // before the first Animate; the same dt is then spent in it.
    if (current_ < 0) Enter(DefaultIndex());
    Advance(dt);
    for (int moves = 0;; ++moves) {
        const Transition* t = FindTransition();
        if (!t) break;
        // Sixteen moves are carried out and a seventeenth is refused; the state reached by then
        // stays current and is still posed below.
        if (moves == kMaxTransitionsPerAnimate) {
            Log::Warning("animator on " + gameObject()->Path() + ": more than " +
                         std::to_string(kMaxTransitionsPerAnimate) + " state changes in one frame, stopped at '" +
                         states_[current_].name + "' (states that end at once feed each other)");
            break;
        }
        int from = current_;
        // The new state starts at time 0, so whatever part of dt ran past the old clip's end is
        // dropped.
        Enter(IndexOf(t->to()));
        // A hook may change current_ here, and the next search starts from what it left. After a
        // Stop the search finds nothing and no pose is applied.
        Leave(from);
    }
    ApplyPose();
}

}  // namespace eng
