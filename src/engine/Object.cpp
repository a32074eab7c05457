/*
 * Files an object's delayed calls, routines and tweens with the running App's scheduler, under the
 * owner, a kind and a name. Cancelling and asking use the same keys, so CancelInvoke leaves
 * routines and tweens alone.
 */
#include "engine/Object.h"

#include "engine/App.h"

namespace engine {
namespace {

class DelayedCall : public Task {
public:
    DelayedCall(float seconds, Action action) : due(GameTime() + seconds), action(std::move(action)) {}

    void Step() override {
        if (GameTime() < due - Task::TIME_TOLERANCE) return;
        // Finished before the call, so IsInvoking no longer counts this one while the action runs,
        // and the action may invoke the same name again.
        Finish();
        action();
    }

private:
    double due;
    Action action;
};

Scheduler& scheduler() {
    return App::Current().Tasks();
}

}  // namespace

void Object::Invoke(std::string name, float seconds, Action action) {
    scheduler().Add(*this, TaskKind::Call, std::move(name), std::make_unique<DelayedCall>(seconds, std::move(action)));
}

void Object::CancelInvoke(std::string_view name) {
    scheduler().Cancel(*this, TaskKind::Call, name);
}

void Object::CancelInvoke() {
    scheduler().Cancel(*this, TaskKind::Call);
}

bool Object::IsInvoking(std::string_view name) const {
    return scheduler().Has(*this, TaskKind::Call, name);
}

void Object::StartRoutine(Routine routine, std::string name) {
    // The first step below is run directly, without the scheduler's check that the owner lives, so
    // an ended life has to be caught here.
    if (!life) return;
    Task& task = scheduler().Add(*this, TaskKind::Routine, std::move(name), std::move(routine).IntoTask());
    App::Current().Attempt([&task] { task.Step(); });
}

void Object::StopRoutine(std::string_view name) {
    scheduler().Cancel(*this, TaskKind::Routine, name);
}

void Object::StopAllRoutines() {
    scheduler().Cancel(*this, TaskKind::Routine);
}

Tween& Object::TweenValue(float from, float to, float seconds, std::function<void(float)> apply) {
    // The eased t is not clamped: from 0 to 10, a t of 1.1 applies 11.
    return startTween(seconds, [=]() -> Tween::Apply { return [=](float t) { apply(std::lerp(from, to, t)); }; });
}

void Object::CancelTweens() {
    scheduler().Cancel(*this, TaskKind::Tween);
}

bool Object::IsTweening() const {
    return scheduler().Has(*this, TaskKind::Tween);
}

Tween& Object::startTween(float seconds, Tween::Begin begin) {
    auto tween = std::make_unique<Tween>(seconds, std::move(begin));
    // Add returns the very task it was given, so the cast holds.
    return static_cast<Tween&>(scheduler().Add(*this, TaskKind::Tween, "", std::move(tween)));
}

}  // namespace engine
