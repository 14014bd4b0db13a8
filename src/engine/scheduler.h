#pragma once
// Runs the routines of every component on the engine clock.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>

#include "engine/routine.h"

namespace eng {

class Component;

struct RoutineEntry {
    uint64_t id = 0;
    Component* owner = nullptr;
    std::string name;
    Routine::HandleType top;
    std::coroutine_handle<> resume;  // innermost suspended routine
    int waitKind = 1;                // 0 time, 1 frame, 2 condition
    double resumeAt = 0;
    uint64_t suspendFrame = 0;
    std::function<bool()> condition;
    bool running = false;
    bool cancelled = false;
    bool finished = false;
};

class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    uint64_t Start(Component* owner, std::string name, Routine routine);
    void Stop(Component* owner, std::string_view name);
    void Stop(uint64_t id);
    void StopAll(Component* owner);
    bool IsRunning(const Component* owner, std::string_view name) const;
    size_t Count() const { return entries_.size(); }
    // Seconds from `now` until some routine is due: 0 when one waits for a frame or a condition
    // (those are looked at every frame), infinity when none runs.
    double SecondsToNextResume(double now) const;

    // One frame's worth of resuming, at simulated time `now` in frame number `frame`.
    void Tick(double now, uint64_t frame);
    // The time and frame that waits started now are measured from.
    void SetNow(double now, uint64_t frame);
    void Clear();

    // Used by the awaiters: the entry being resumed right now.
    static RoutineEntry* Current();
    double Now() const { return now_; }
    // Where a wait started now is measured from: the end of the wait that the running routine has
    // just finished, when it ended between frames, so that a chain of waits keeps to the clock
    // instead of adding up frame boundaries. Routines started meanwhile measure from there too.
    double WaitBase() const { return waitBase_; }
    uint64_t Frame() const { return frame_; }

private:
    void Resume(RoutineEntry& e, double waitBase);
    void Retire(std::list<RoutineEntry>::iterator it);

    std::list<RoutineEntry> entries_;
    uint64_t nextId_ = 1;
    double now_ = 0;
    double waitBase_ = 0;
    bool resuming_ = false;
    uint64_t frame_ = 0;
};

}  // namespace eng
