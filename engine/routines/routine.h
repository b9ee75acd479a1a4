#pragma once
// Timed routines as C++ coroutines. A routine belongs to a component (Component::StartRoutine) and stops
// when that component's node is deactivated or destroyed. Inside one:
//   co_await Seconds(0.5f);      // game time
//   co_await RealSeconds(1);     // real time, runs while the time scale is 0
//   co_await NextFrame();
//   co_await WaitUntil([&] { return ready; });
//   co_await OtherRoutine();     // runs another routine to its end
// Routines take their arguments by value and must not be capturing lambdas: the frame outlives the call.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

#include "engine/scene/object.h"

namespace eng {

struct RoutineRecord;

class Routine {
  public:
    struct promise_type {
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : _h(o._h) { o._h = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    ~Routine();

    // Awaiting a routine runs it as a step of the current one; its exception reaches the awaiter.
    struct Awaiter {
        std::coroutine_handle<promise_type> child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept;
        void await_resume();
    };
    Awaiter operator co_await() && { return Awaiter{_h}; }

    std::coroutine_handle<promise_type> Release() {
        auto h = _h;
        _h = nullptr;
        return h;
    }

  private:
    explicit Routine(std::coroutine_handle<promise_type> h) : _h(h) {}
    std::coroutine_handle<promise_type> _h;
};

// Identifies a started routine; empty once it has finished or was stopped.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t id) : _id(id) {}
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    uint64_t Id() const { return _id; }

  private:
    uint64_t _id = 0;
};

// Waits, as awaitables.
struct Seconds {
    explicit Seconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};
struct RealSeconds {
    explicit RealSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};
inline WaitUntil WaitWhile(std::function<bool()> p) {
    return WaitUntil([p = std::move(p)] { return !p(); });
}

class RoutineScheduler {
  public:
    // Starts `routine` for `owner` (an empty id for none) and runs it to its first wait.
    static RoutineHandle Start(ObjectId owner, Routine routine);
    static void Stop(RoutineHandle& handle);
    static void StopOwner(ObjectId owner);
    // Resumes every routine whose wait is over; called once per frame after Update.
    static void Step();
    static size_t Count();
    static void Clear();
};

}  // namespace eng
