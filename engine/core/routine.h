#pragma once

#include <coroutine>
#include <exception>
#include <functional>

namespace engine {

// A timed routine: a C++20 coroutine that a component starts and the game loop resumes.
//
//     engine::Routine Door::Swing() {
//         Show("door_open");
//         co_await engine::WaitSeconds{0.5f};
//         Hide("door_open");
//     }
//
// It runs at once up to its first wait, then resumes in the frame where the wait is over.
class Routine {
public:
    // What the routine waits for at its current suspension.
    struct Wait {
        enum class Kind { NextFrame, Seconds, Until } kind = Kind::NextFrame;
        double seconds = 0;
        std::function<bool()> until;
    };

    struct promise_type {
        Wait wait;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return bool(handle_); }
    // Hands the coroutine over to the scheduler, which then owns it.
    Handle release();

private:
    Handle handle_;
};

// co_await WaitSeconds{s}: resume in the first frame at least s seconds of game time later
// (a wait of zero or less resumes in the next frame).
struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const {
        handle.promise().wait = {Routine::Wait::Kind::Seconds, seconds, {}};
    }
    void await_resume() const noexcept {}
};

// co_await NextFrame{}: resume in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const {
        handle.promise().wait = {Routine::Wait::Kind::NextFrame, 0, {}};
    }
    void await_resume() const noexcept {}
};

// co_await a named WaitUntil: resume in the first later frame where the condition holds.
//
//     engine::WaitUntil answered{[request] { return request->done(); }};
//     co_await answered;
//
// Awaiting a temporary does not compile on purpose: GCC 12 destroys the temporaries of a
// co_await expression twice, which frees a captured shared_ptr too early.
struct WaitUntil {
    std::function<bool()> condition;

    struct Awaiter {
        const std::function<bool()>* condition;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Routine::Handle handle) const {
            handle.promise().wait = {Routine::Wait::Kind::Until, 0, *condition};
        }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const& { return {&condition}; }
    void operator co_await() && = delete;
};

}  // namespace engine
