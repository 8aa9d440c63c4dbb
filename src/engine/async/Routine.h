#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>

namespace eng {

class Component;
class RoutineScheduler;

/// Identifies a started routine; stays safe to use after the routine ended (it then reads as stopped).
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

/// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, Seconds, RealSeconds, Frames, EndOfFrame, FixedStep, Until, Routine };
    Kind kind = Kind::None;
    double seconds = 0;
    int frames = 0;
    std::function<bool()> until;
    RoutineHandle other;
};

/// A routine: a C++20 coroutine that waits with `co_await` on the awaitables below. Start it on a
/// component with StartRoutine; it belongs to that component and stops when the component's object is
/// deactivated or destroyed (not when the component is merely disabled).
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& o) noexcept : m_h(o.m_h) { o.m_h = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();
    /// Hands the coroutine frame over to the scheduler.
    Handle Release() {
        Handle h = m_h;
        m_h = {};
        return h;
    }

    /// `co_await Sub()` starts Sub on the same owner and waits until it ends.
    struct NestedAwaiter;
    NestedAwaiter operator co_await() &&;

private:
    explicit Routine(Handle h) : m_h(h) {}
    Handle m_h;
};

namespace detail {
template <class F> struct SetWait {
    F fill;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { fill(h.promise().wait); }
    void await_resume() const noexcept {}
};
template <class F> SetWait<F> MakeWait(F f) { return SetWait<F>{std::move(f)}; }
} // namespace detail

/// Waits `s` seconds of game time (frozen at time scale 0); resumes in the first frame where that
/// much game time has passed since the wait began. 0 means the next frame.
inline auto WaitForSeconds(double s) {
    return detail::MakeWait([s](RoutineWait& w) { w = {RoutineWait::Kind::Seconds, s}; });
}
/// Waits `s` seconds of real time.
inline auto WaitForSecondsRealtime(double s) {
    return detail::MakeWait([s](RoutineWait& w) { w = {RoutineWait::Kind::RealSeconds, s}; });
}
/// Waits `n` frames (1: the next frame). Frames go on at time scale 0.
inline auto WaitFrames(int n) {
    return detail::MakeWait([n](RoutineWait& w) {
        w = {};
        w.kind = RoutineWait::Kind::Frames;
        w.frames = n < 1 ? 1 : n;
    });
}
inline auto NextFrame() { return WaitFrames(1); }
/// Resumes after LateUpdate and inverse kinematics of this frame, before the flush.
inline auto WaitForEndOfFrame() {
    return detail::MakeWait([](RoutineWait& w) { w = {RoutineWait::Kind::EndOfFrame}; });
}
/// Resumes after the next physics step and its contact dispatch.
inline auto WaitForFixedUpdate() {
    return detail::MakeWait([](RoutineWait& w) { w = {RoutineWait::Kind::FixedStep}; });
}
/// Checks `pred` once a frame, from the next frame on, and resumes when it holds.
inline auto WaitUntil(std::function<bool()> pred) {
    return detail::MakeWait([p = std::move(pred)](RoutineWait& w) mutable {
        w = {};
        w.kind = RoutineWait::Kind::Until;
        w.until = std::move(p);
    });
}
/// Waits until another routine has ended (at once if it already has).
inline auto WaitForRoutine(RoutineHandle h) {
    return detail::MakeWait([h](RoutineWait& w) {
        w = {};
        w.kind = RoutineWait::Kind::Routine;
        w.other = h;
    });
}

struct Routine::NestedAwaiter {
    Routine inner;
    RoutineHandle started;
    bool await_ready();
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

/// Starts `r` on `owner`: it runs at once up to its first wait. On an inactive object it is logged
/// and does not run (returns an empty handle).
RoutineHandle StartRoutine(Component& owner, Routine r);
void StopRoutine(RoutineHandle h);
void StopAllRoutines(Component& owner);
/// True until the routine's body ends or it is stopped.
bool IsRunning(RoutineHandle h);

/// Calls `fn` after `delay` seconds of game time. Each call is its own timer; pending calls survive
/// the object's deactivation and die with the object.
void Invoke(Component& owner, const std::string& name, double delay, std::function<void()> fn);
void CancelInvoke(Component& owner, const std::string& name);
void CancelInvoke(Component& owner);
bool IsInvoking(const Component& owner, const std::string& name);

} // namespace eng
