#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// Identifies a started routine; empty when none.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

enum class WaitKind { None, Frame, Seconds, SecondsRealtime, Until, Routine };

// What a suspended routine waits for.
struct WaitCondition {
    WaitKind kind = WaitKind::None;
    double until = 0;                 // Seconds: scaled time; SecondsRealtime: unscaled time
    std::int64_t sinceFrame = 0;      // the frame in which the wait began
    std::function<bool()> predicate;  // Until
    RoutineHandle routine;            // Routine
};

// A coroutine that runs over frames. Write it as a function returning Routine
// and hand it to Behaviour::StartRoutine. Take parameters by value.
class Routine {
public:
    struct promise_type {
        WaitCondition wait;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using CoroutineHandle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    explicit operator bool() const { return static_cast<bool>(_handle); }
    // Hands the coroutine over to the scheduler.
    CoroutineHandle Release() { return std::exchange(_handle, {}); }

private:
    explicit Routine(CoroutineHandle handle) : _handle(handle) {}
    void Reset() {
        if (_handle) _handle.destroy();
        _handle = {};
    }
    CoroutineHandle _handle;
};

namespace detail {
std::int64_t CurrentFrame();
double CurrentTime();
double CurrentUnscaledTime();

// A wait without a condition to test: a frame, a time or another routine.
struct SimpleAwaiter {
    WaitKind kind;
    double until = 0;
    RoutineHandle routine{};
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoroutineHandle handle) const {
        WaitCondition& wait = handle.promise().wait;
        wait.kind = kind;
        wait.until = until;
        wait.sinceFrame = CurrentFrame();
        wait.routine = routine;
    }
    void await_resume() const noexcept {}
};

struct UntilAwaiter {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoroutineHandle handle) {
        WaitCondition& wait = handle.promise().wait;
        wait.kind = WaitKind::Until;
        wait.sinceFrame = CurrentFrame();
        wait.predicate = std::move(predicate);
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// The waits a routine can co_await.
namespace Wait {
// Resumes in the next frame.
inline detail::SimpleAwaiter Frame() { return {WaitKind::Frame}; }
// Resumes once the scaled time has advanced by seconds.
inline detail::SimpleAwaiter Seconds(double seconds) { return {WaitKind::Seconds, detail::CurrentTime() + seconds}; }
// Resumes once the unscaled time has advanced by seconds.
inline detail::SimpleAwaiter SecondsRealtime(double seconds) {
    return {WaitKind::SecondsRealtime, detail::CurrentUnscaledTime() + seconds};
}
// Tests the condition once per frame, from the next frame on, and resumes when it holds.
inline detail::UntilAwaiter Until(std::function<bool()> predicate) { return {std::move(predicate)}; }
// Resumes when another routine has finished (at once if it already has).
inline detail::SimpleAwaiter For(RoutineHandle routine) { return {WaitKind::Routine, 0, routine}; }
}  // namespace Wait

}  // namespace engine
