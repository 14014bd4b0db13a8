/*
 * Runs routines as a list of entries, where an entry holds a top coroutine and the handle to
 * resume next. Resume publishes the entry through file-level pointers, so an awaiter reached
 * inside the coroutine can store its wait there. Tick then checks the stored waits once per frame,
 * resumes what is due and retires what has ended. An entry that is executing is not destroyed by
 * the stop calls but flagged, and Start or Tick removes it once control returns.
 */
#include "engine/scheduler.h"

#include <algorithm>
#include <limits>

#include "engine/guard.h"
#include "engine/log.h"
#include "engine/object.h"

namespace eng {
namespace {
// Both are set for the length of a Resume call and restored after it, as a routine's body may
// start another routine.
RoutineEntry* g_current = nullptr;
Scheduler* g_resuming = nullptr;
// Tolerance for comparing accumulated frame times with a wait's end.
constexpr double kTimeEpsilon = 1e-7;
}  // namespace

RoutineEntry* Scheduler::Current() { return g_current; }

// ---- awaiters ----

void Routine::promise_type::unhandled_exception() {
    // Makes FinalAwaiter skip the awaiting parent, so an exception in a child ends the whole
    // entry.
    failed = true;
    std::string where = "a routine";
    if (RoutineEntry* e = g_current) {
        where = "routine '" + e->name + "'";
        if (e->owner && e->owner->gameObject()) where += " of " + e->owner->gameObject()->Path();
        e->finished = true;
    }
    try {
        throw;
    } catch (const std::exception& ex) {
        Log::Error("exception in " + where + ": " + ex.what());
    } catch (...) {
        Log::Error("unknown exception in " + where);
    }
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(HandleType h) noexcept {
    auto& p = h.promise();
    // Goes straight back into the awaiting routine, within the same Resume call and frame.
    if (p.continuation && !p.failed) return p.continuation;
    if (RoutineEntry* e = g_current) e->finished = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(HandleType parent) noexcept {
    child.promise().continuation = parent;
    return child;
}

void Routine::WaitAwaiter::await_suspend(std::coroutine_handle<> h) {
    RoutineEntry* e = g_current;
    if (!e) return;  // resumed outside the scheduler: stays suspended
    // This may be a nested child's handle, so the next resume enters the innermost routine and not
    // the entry's top.
    e->resume = h;
    e->waitKind = kind;
    e->suspendFrame = g_resuming ? g_resuming->Frame() : 0;
    // Wait(0.5) begun at 10.0 ends at 10.5. If the frame comes at 10.52, Tick passes 10.5 as the
    // base, so a following Wait(0.5) ends at 11.0, not 11.02.
    e->resumeAt = (g_resuming ? g_resuming->WaitBase() : 0) + seconds;
    e->condition = std::move(condition);
}

// ---- scheduler ----

Scheduler::~Scheduler() { Clear(); }

void Scheduler::Clear() {
    for (auto& e : entries_)
        if (e.top && !e.running) e.top.destroy();
    entries_.clear();
}

uint64_t Scheduler::Start(Component* owner, std::string name, Routine routine) {
    auto h = routine.Release();
    if (!h) return 0;
    entries_.push_back(RoutineEntry{});
    // List iterators survive insertions, so this one holds even if the routine starts others while
    // it runs.
    auto it = std::prev(entries_.end());
    it->id = nextId_++;
    it->owner = owner;
    it->name = std::move(name);
    it->top = h;
    it->resume = h;
    uint64_t id = it->id;
    // A routine runs at once up to its first wait, measured from where its starter's would be.
    Resume(*it, resuming_ ? waitBase_ : now_);
    if (it->finished || it->cancelled) Retire(it);
    return id;
}

void Scheduler::Resume(RoutineEntry& e, double waitBase) {
    RoutineEntry* prevEntry = g_current;
    Scheduler* prevSched = g_resuming;
    const double prevBase = waitBase_;
    const bool prevResuming = resuming_;
    g_current = &e;
    g_resuming = this;
    waitBase_ = waitBase;
    resuming_ = true;
    e.running = true;
    auto h = e.resume;
    // Stays empty unless the routine reaches another wait, which stores a new handle.
    e.resume = {};
    h.resume();
    e.running = false;
    // Asks the top coroutine, since the handle just resumed may belong to a child.
    if (e.top.done()) e.finished = true;
    g_current = prevEntry;
    g_resuming = prevSched;
    waitBase_ = prevBase;
    resuming_ = prevResuming;
}

void Scheduler::Retire(std::list<RoutineEntry>::iterator it) {
    // A finished coroutine stays suspended at its end, so its frame must be destroyed here too.
    if (it->top) it->top.destroy();
    entries_.erase(it);
}

void Scheduler::Stop(uint64_t id) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->id != id) continue;
        if (it->running) {
            it->cancelled = true;  // ended when it next suspends
        } else {
            Retire(it);
        }
        return;
    }
}

void Scheduler::Stop(Component* owner, std::string_view name) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Taken first, because Retire invalidates the iterator.
        auto next = std::next(it);
        if (it->owner == owner && it->name == name) {
            if (it->running)
                it->cancelled = true;
            else
                Retire(it);
        }
        it = next;
    }
}

void Scheduler::StopAll(Component* owner) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        auto next = std::next(it);
        if (it->owner == owner) {
            if (it->running)
                it->cancelled = true;
            else
                Retire(it);
        }
        it = next;
    }
}

bool Scheduler::IsRunning(const Component* owner, std::string_view name) const {
    for (auto& e : entries_)
        if (e.owner == owner && e.name == name && !e.cancelled && !e.finished) return true;
    return false;
}

double Scheduler::SecondsToNextResume(double now) const {
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& e : entries_) {
        if (e.cancelled || e.finished) continue;
        // Frame and condition waits need a look on the next frame, so there is no time to sleep.
        if (e.waitKind != 0 || !e.resume) return 0;
        // With now at 10, ends at 10.5 and 12 give 0.5; an overdue wait gives 0, and no entries
        // give infinity.
        soonest = std::min(soonest, std::max(0.0, e.resumeAt - now));
    }
    return soonest;
}

void Scheduler::SetNow(double now, uint64_t frame) {
    now_ = now;
    if (!resuming_) waitBase_ = now;
    frame_ = frame;
}

void Scheduler::Tick(double now, uint64_t frame) {
    SetNow(now, frame);
    // Routines started during this pass wait for the next frame: only those present now are run.
    uint64_t lastId = nextId_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Ids rise along the list because Start appends, so the first new one ends the pass.
        if (it->id >= lastId) break;
        bool due = false;
        // The frame test limits a routine to one resume per frame, even if its next wait is
        // already over.
        if (!it->cancelled && !it->finished && it->resume && it->suspendFrame < frame) {
            switch (it->waitKind) {
                case 0: due = now + kTimeEpsilon >= it->resumeAt; break;
                case 1: due = true; break;
                default: {
                    bool ok = false;
                    auto cond = it->condition;
                    // An empty condition counts as false, so that routine keeps waiting until it
                    // is stopped.
                    Guard("condition of routine '" + it->name + "'", [&] { ok = cond && cond(); });
                    due = ok;
                }
            }
        }
        // A timed wait's own end is where the routine's next wait is measured from.
        if (due) Resume(*it, it->waitKind == 0 ? std::min(now, it->resumeAt) : now);
        // Read after Resume, since the routine may have stopped its neighbour or appended a new
        // entry.
        auto next = std::next(it);
        if (it->finished || it->cancelled) Retire(it);
        it = next;
    }
}

}  // namespace eng
