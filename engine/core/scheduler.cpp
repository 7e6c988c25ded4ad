/*
 * Keeps two lists of timed work, delayed calls and suspended coroutines, and runs what is due by
 * the clock last given to setClock. Stopping or cancelling only sets a flag, and a destroyed owner
 * is noticed through its Ref, so work can be ended from inside the very work that is running.
 * Ended coroutine frames stay allocated until collect, which must not be called while a routine
 * executes. Each frame needs setClock first, then runDelayedCalls and runRoutines, then collect.
 */
#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/errors.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"

namespace engine {
namespace {

// A wait counts as over a hair early, so that 60 steps of 1/60 s make one second.
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

// One started routine. It lives behind a unique_ptr in routines_, so the pointers in
// routinesByOwner_ and the reference held by resume stay good when a new routine makes the vector
// grow.
struct Scheduler::RunningRoutine {
    RoutineId id;
    Routine::Handle handle;
    Ref<Component> owner;
    // A map key, not to be dereferenced: once the owner is destroyed `owner` answers null, yet
    // collect still has to find the routinesByOwner_ entry.
    const Component* ownerAddress;
    std::string name;
    double wakeTime = 0;
    long long wakeFrame = 0;
    bool stopped = false;

    bool ended() const { return stopped || !owner; }
};

struct Scheduler::DelayedCall {
    Ref<Component> owner;
    const Component* ownerAddress;
    std::string operation;  // the bound operation, or the label of `call`
    double dueTime;
    std::function<void()> call;  // empty: call the bound operation by name
    bool cancelled = false;

    bool ended() const { return cancelled || !owner; }
};

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
    for (auto& r : routines_)
        if (r->handle) r->handle.destroy();
}

void Scheduler::setClock(double time, long long frame) {
    time_ = time;
    frame_ = frame;
}

// ---- delayed calls ---------------------------------------------------------------------

void Scheduler::invoke(Component& owner, std::string_view operation, float seconds) {
    if (!owner.type().hasOperation(operation)) {
        Log::error("invoke on " + owner.gameObject().path() + ": " + owner.type().name() +
                   " has no operation \"" + std::string(operation) + "\"");
        return;
    }
    // A delay of zero gives a due time equal to the current clock, so a call made before this
    // frame's runDelayedCalls still runs in this frame.
    delayedCalls_.push_back(
        DelayedCall{Ref<Component>(&owner), &owner, std::string(operation), time_ + seconds, {}});
}

void Scheduler::invoke(Component& owner, std::function<void()> call, std::string label,
                       float seconds) {
    delayedCalls_.push_back(DelayedCall{Ref<Component>(&owner), &owner, std::move(label),
                                        time_ + seconds, std::move(call)});
}

// If the owner scheduled the same operation three times, all three are cancelled. Entries are
// flagged and not erased, since this may be called while runDelayedCalls walks the list.
void Scheduler::cancelInvoke(const Component& owner, std::string_view operation) {
    for (DelayedCall& d : delayedCalls_)
        if (d.ownerAddress == &owner && (operation.empty() || d.operation == operation))
            d.cancelled = true;
}

bool Scheduler::isInvoking(const Component& owner, std::string_view operation) const {
    return std::any_of(delayedCalls_.begin(), delayedCalls_.end(), [&](const DelayedCall& d) {
        return !d.ended() && d.ownerAddress == &owner &&
               (operation.empty() || d.operation == operation);
    });
}

void Scheduler::runDelayedCalls() {
    // Calls are taken in the order they were made; new ones made now wait for a later frame.
    size_t count = delayedCalls_.size();
    for (size_t i = 0; i < count; ++i) {
        if (delayedCalls_[i].cancelled || delayedCalls_[i].dueTime > time_ + kTimeEpsilon) continue;
        // Marked as spent before it runs, so isInvoking no longer counts it from inside the call,
        // and a call that schedules itself again simply adds a fresh entry.
        delayedCalls_[i].cancelled = true;
        Ref<Component> owner = delayedCalls_[i].owner;
        std::string operation = delayedCalls_[i].operation;
        // Owner, name and function are held in locals because the call may schedule more work,
        // which can reallocate delayedCalls_ and move the entry.
        std::function<void()> call = std::move(delayedCalls_[i].call);
        if (Component* c = owner.get())
            runStep("delayed call " + c->type().name() + "." + operation, [&] {
                if (call)
                    call();
                else
                    c->callOperation(operation);
            });
    }
    std::erase_if(delayedCalls_, [](const DelayedCall& d) { return d.ended(); });
}

// ---- routines --------------------------------------------------------------------------

RoutineId Scheduler::startRoutine(Component& owner, Routine routine, std::string name) {
    if (!routine.valid()) return 0;
    if (!owner.isActiveAndEnabled()) {
        Log::error("cannot start routine " + owner.type().name() + "." + name + " on " +
                   owner.gameObject().path() + ": the object is hidden");
        return 0;
    }
    auto running = std::make_unique<RunningRoutine>();
    running->id = nextRoutineId_++;
    running->handle = routine.release();
    running->owner = &owner;
    running->ownerAddress = &owner;
    running->name = std::move(name);
    RunningRoutine* raw = running.get();
    // Both lists are filled before the first resume, so the routine can already be stopped by name
    // or by owner while its opening part runs.
    routines_.push_back(std::move(running));
    routinesByOwner_[&owner].push_back(raw);
    RoutineId id = raw->id;
    resume(*raw);  // runs at once up to its first wait
    return id;
}

// Runs the coroutine to its next wait or its end and works out when it may go on; false means it
// has finished or failed. Its frame is left for collect to destroy.
bool Scheduler::resume(RunningRoutine& r) {
    Component* owner = r.owner.get();
    r.handle.resume();
    auto& promise = r.handle.promise();
    // The promise has stored any exception thrown in the coroutine body. It is thrown again inside
    // runHotStep, so that it is handled like an error in other steps.
    if (promise.error) {
        std::exception_ptr error = promise.error;
        promise.error = nullptr;
        runHotStep(
            [&] { std::rethrow_exception(error); },
            [&] { return "routine " + (owner ? owner->type().name() + "." + r.name : r.name); });
        r.stopped = true;
        return false;
    }
    if (r.handle.done()) {
        r.stopped = true;
        return false;
    }
    // A routine resumed at time 2.0 in frame 120 that awaits WaitSeconds{0.5} gets wakeTime 2.5
    // and wakeFrame 121. The frame bound keeps even a wait of zero from resuming in the current
    // frame.
    r.wakeTime = time_ + promise.wait.seconds;
    r.wakeFrame = frame_ + 1;
    return true;
}

void Scheduler::stopRoutine(RoutineId id) {
    for (auto& r : routines_)
        if (r->id == id) r->stopped = true;
}

void Scheduler::stopRoutines(const Component& owner, std::string_view name) {
    auto found = routinesByOwner_.find(&owner);
    if (found == routinesByOwner_.end()) return;
    for (RunningRoutine* r : found->second)
        if (r->name == name) r->stopped = true;
}

void Scheduler::stopAllRoutines(const Component& owner) {
    auto found = routinesByOwner_.find(&owner);
    if (found == routinesByOwner_.end()) return;
    for (RunningRoutine* r : found->second) r->stopped = true;
}

size_t Scheduler::pendingInvokeCount() const {
    return size_t(std::count_if(delayedCalls_.begin(), delayedCalls_.end(),
                                [](const DelayedCall& d) { return !d.cancelled && d.owner; }));
}

std::optional<double> Scheduler::nextDueTime() const {
    std::optional<double> next;
    auto consider = [&](double due) { next = next ? std::min(*next, due) : due; };
    for (const DelayedCall& d : delayedCalls_)
        if (!d.ended()) consider(d.dueTime);
    for (const auto& r : routines_)
        if (!r->ended() && r->handle.promise().wait.kind == Routine::Wait::Kind::Seconds)
            consider(r->wakeTime);
    return next;
}

size_t Scheduler::runningRoutineCount() const {
    return size_t(std::count_if(routines_.begin(), routines_.end(),
                                [](const auto& r) { return !r->ended(); }));
}

void Scheduler::runRoutines() {
    size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        RunningRoutine& r = *routines_[i];
        if (r.ended() || frame_ < r.wakeFrame) continue;
        const Routine::Wait& wait = r.handle.promise().wait;
        bool ready = true;
        if (wait.kind == Routine::Wait::Kind::Seconds) ready = time_ + kTimeEpsilon >= r.wakeTime;
        if (wait.kind == Routine::Wait::Kind::Until) {
            // When the condition fails with an error, `ready` stays false and the routine goes on
            // waiting.
            ready = false;
            runHotStep([&] { ready = wait.until(); },
                       [] { return std::string("routine wait condition"); });
        }
        if (ready) resume(r);
    }
}

// ---- clean-up --------------------------------------------------------------------------

void Scheduler::collect() {
    std::erase_if(routines_, [this](const std::unique_ptr<RunningRoutine>& r) {
        if (!r->ended()) return false;
        auto owned = routinesByOwner_.find(r->ownerAddress);
        if (owned != routinesByOwner_.end()) {
            // The owner's list holds raw pointers, so the routine is unlinked before the erase
            // frees it. An emptied list is dropped as well, or the map would keep keys of
            // components that no longer exist.
            std::erase(owned->second, r.get());
            if (owned->second.empty()) routinesByOwner_.erase(owned);
        }
        if (r->handle) r->handle.destroy();
        return true;
    });
    std::erase_if(delayedCalls_, [](const DelayedCall& d) { return d.ended(); });
}

}  // namespace engine
