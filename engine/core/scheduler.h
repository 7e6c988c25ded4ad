#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {

class Component;
using RoutineId = unsigned long long;

// The world's timed work: routines (coroutines waiting for a time, a frame or a condition)
// and delayed calls, each owned by a component. Both end when their owner is destroyed;
// routines also end when it is hidden, delayed calls go on. The world sets the clock at the
// start of each frame and runs the due work after the updates.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Game time in seconds and the frame number, as the frame being stepped has them.
    void setClock(double time, long long frame);

    // Routines. A routine runs at once up to its first wait; 0 when it cannot start (the
    // owner is hidden, which is logged, or the routine is empty).
    RoutineId startRoutine(Component& owner, Routine routine, std::string name);
    void stopRoutine(RoutineId id);
    void stopRoutines(const Component& owner, std::string_view name);
    void stopAllRoutines(const Component& owner);
    size_t runningRoutineCount() const;

    // A delayed call of the owner's bound operation `operation` (a method or a routine),
    // `seconds` of game time from now. An operation the owner's type does not bind is a data
    // error at once, logged where the call is made, and nothing is scheduled.
    void invoke(Component& owner, std::string_view operation, float seconds);
    // A delayed call of code; `label` names it in logs and for cancelInvoke / isInvoking.
    void invoke(Component& owner, std::function<void()> call, std::string label, float seconds);
    // An empty name means every delayed call of the owner.
    void cancelInvoke(const Component& owner, std::string_view operation);
    bool isInvoking(const Component& owner, std::string_view operation) const;
    // Delayed calls still to come, of every live owner.
    size_t pendingInvokeCount() const;
    // The game time at which the next timed work is due: the earliest delayed call still to
    // come, or the earliest wake of a routine waiting seconds. Routines waiting for the next
    // frame or for a condition have no time of their own and are left out. None when no such
    // work is pending. A tool that steps the game (a level explorer) uses it to tell the
    // moments where something happens from the frames in between.
    std::optional<double> nextDueTime() const;

    // The frame's work, in this order: the delayed calls that are due (in the order they
    // were made), then the routines whose wait is over.
    void runDelayedCalls();
    void runRoutines();
    // Frees what has ended: stopped routines and those of destroyed owners, spent or
    // cancelled delayed calls.
    void collect();

private:
    struct RunningRoutine;
    struct DelayedCall;

    bool resume(RunningRoutine& routine);

    double time_ = 0;
    long long frame_ = 0;

    std::vector<std::unique_ptr<RunningRoutine>> routines_;
    // The routines of each owner, so that hiding an object stops its routines without a
    // walk over every routine (a scene unload hides every object).
    std::unordered_map<const Component*, std::vector<RunningRoutine*>> routinesByOwner_;
    RoutineId nextRoutineId_ = 1;
    std::vector<DelayedCall> delayedCalls_;
};

}  // namespace engine
