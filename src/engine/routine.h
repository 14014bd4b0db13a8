#pragma once
// Resumable routines: C++20 coroutines owned by a component and resumed by the engine clock.
//
//   eng::Routine Blink() { co_await eng::Wait(0.5); ...; co_await eng::NextFrame(); }
//   StartRoutine("Blink", Blink());
//
// A routine runs at once until its first wait. Waits are measured in simulated time and are
// resumed from the next frame on. A wait that follows a timed wait counts from that wait's end,
// not from the frame that resumed it, so chained waits take their sum and no frame boundaries. A routine may co_await another Routine, which then runs to its
// end before the caller goes on.
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace eng {

struct RoutineEntry;

// Wait a number of simulated seconds.
struct Wait {
    double seconds;
    explicit Wait(double s) : seconds(s) {}
};
// Wait one frame.
struct NextFrame {};
// Wait until a condition holds; checked once per frame from the next frame on.
struct Until {
    std::function<bool()> condition;
    explicit Until(std::function<bool()> c) : condition(std::move(c)) {}
};

class Routine {
public:
    struct promise_type;
    using HandleType = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(HandleType h) noexcept;
        void await_resume() noexcept {}
    };

    struct WaitAwaiter {
        int kind;  // 0 time, 1 frame, 2 condition
        double seconds = 0;
        std::function<bool()> condition;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h);
        void await_resume() const noexcept {}
    };

    struct ChildAwaiter {
        HandleType child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(HandleType parent) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        std::coroutine_handle<> continuation;  // the routine awaiting this one, if any
        bool failed = false;
        Routine get_return_object() { return Routine(HandleType::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        WaitAwaiter await_transform(Wait w) { return {0, w.seconds, {}}; }
        WaitAwaiter await_transform(NextFrame) { return {1, 0, {}}; }
        WaitAwaiter await_transform(Until u) { return {2, 0, std::move(u.condition)}; }
        ChildAwaiter await_transform(Routine&& child) { return {child.handle_}; }
        ChildAwaiter await_transform(Routine& child) { return {child.handle_}; }
    };

    Routine() = default;
    explicit Routine(HandleType h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    HandleType handle() const { return handle_; }
    HandleType Release() { return std::exchange(handle_, {}); }

private:
    HandleType handle_;
};

}  // namespace eng
