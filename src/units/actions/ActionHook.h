#pragma once
// One of the actions' hooks: a call that another part of the game puts in, holding only while the
// one that put it in lives. A component puts itself in as the owner and the hook goes with it;
// anything else's hook goes with the engine running when it was set. A hook whose owner is gone
// reads as empty, so the actions fall back to their stand-in instead of calling into a dead screen.
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/handle.h"

// The life of the engine running now (its scene's root); empty when none runs.
std::weak_ptr<eng::Anchor> RunningEngineLife();

template <class Signature>
class ActionHook;

template <class R, class... Args>
class ActionHook<R(Args...)> {
public:
    ActionHook() = default;
    ActionHook(std::nullptr_t) {}
    // Held while the engine running now lives (for ever when none runs).
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, ActionHook> &&
                                                std::is_invocable_r_v<R, F&, Args...>>>
    ActionHook(F fn) : fn_(std::move(fn)), life_(RunningEngineLife()), bound_(!life_.expired()) {}
    // Held while `owner` lives.
    template <class F>
    ActionHook(const eng::Tracked& owner, F fn) : fn_(std::move(fn)), life_(owner.anchor()), bound_(true) {}

    explicit operator bool() const { return fn_ && Alive(); }
    R operator()(Args... args) const { return fn_(std::forward<Args>(args)...); }

private:
    bool Alive() const {
        if (!bound_) return true;
        auto anchor = life_.lock();
        return anchor && anchor->alive;
    }

    std::function<R(Args...)> fn_;
    std::weak_ptr<eng::Anchor> life_;
    bool bound_ = false;
};
