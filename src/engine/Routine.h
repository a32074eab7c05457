#pragma once

#include "engine/Task.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

/// A function that waits across frames:
///
///     engine::Routine Door::closeLater() {
///         co_await engine::Seconds(2);
///         Close();
///     }
///
/// Start it with Object::StartRoutine. Write it as a member function that takes its arguments by
/// value: a lambda's captures and a reference's target would be gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::function<bool()> isReady;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~Routine();

    std::unique_ptr<Task> IntoTask() &&;

private:
    class Runner;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// Waits for the first later frame in which the condition holds.
class Until {
public:
    explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) { frame.promise().isReady = std::move(condition); }
    void await_resume() const {}

private:
    std::function<bool()> condition;
};

Until NextFrame();
/// Of game time.
Until Seconds(float seconds);

}  // namespace engine
