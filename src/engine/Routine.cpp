/*
 * Turns a coroutine into a task. Each step polls the condition that the last co_await left in the
 * promise, and resumes the frame once it holds.
 */
#include "engine/Routine.h"

#include "engine/Time.h"

namespace engine {

class Routine::Runner : public Task {
public:
    explicit Runner(Routine routine) : routine(std::move(routine)) {}

    void Step() override {
        promise_type& promise = routine.frame.promise();
        if (promise.isReady && !promise.isReady()) return;
        routine.frame.resume();
        if (routine.frame.done()) Finish();
        // Rethrown only after Finish, so a routine that threw is already over when its caller
        // hears of it.
        if (promise.failure) std::rethrow_exception(promise.failure);
    }

private:
    Routine routine;
};

Routine::~Routine() {
    if (frame) frame.destroy();
}

std::unique_ptr<Task> Routine::IntoTask() && {
    return std::make_unique<Runner>(std::move(*this));
}

Until NextFrame() {
    // With no condition, the next step resumes at once.
    return Until(nullptr);
}

Until Seconds(float seconds) {
    return Until([due = GameTime() + seconds] { return GameTime() >= due - Task::TIME_TOLERANCE; });
}

}  // namespace engine
