#pragma once

#include "engine/Routine.h"
#include "engine/Tween.h"
#include "engine/Types.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

/// Expires when its Object is destroyed.
using Life = std::weak_ptr<const void>;

/// Anything that things can happen to later. Its subscriptions, delayed calls, routines, tweens and
/// guarded callbacks all end with it, so each of them may capture `this`. They go on while a node
/// is merely inactive.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    Life Lifetime() const { return life; }

    /// Wraps a callback that somebody else keeps, so that it does nothing once this object is gone.
    template <class Callback>
    auto Guard(Callback callback) const {
        return [alive = Lifetime(), callback = std::move(callback)](auto&&... arguments) {
            if (!alive.expired()) callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    /// Calls `action` after that many seconds of game time, and never before the next frame.
    void Invoke(float seconds, Action action) { Invoke("", seconds, std::move(action)); }
    /// The same, under a name by which to cancel it. Several calls may share a name.
    void Invoke(std::string name, float seconds, Action action);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

    /// Runs the routine up to its first wait, and the rest of it on later frames.
    void StartRoutine(Routine routine, std::string name = "");
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    Tween& TweenValue(float from, float to, float seconds, std::function<void(float)> apply);
    /// Leaves everything where it is, and runs no completion callback.
    void CancelTweens();
    bool IsTweening() const;

protected:
    Tween& startTween(float seconds, Tween::Begin begin);
    void endLife() { life.reset(); }

private:
    std::shared_ptr<const void> life = std::make_shared<char>();
};

/// A pointer to an Object that reads as none once the object is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* object) : object(object), life(object ? object->Lifetime() : Life()) {}
    Handle(T& object) : Handle(&object) {}

    T* Get() const { return life.expired() ? nullptr : object; }
    explicit operator bool() const { return Get() != nullptr; }
    /// These throw when there is no object.
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (life.expired()) throw std::bad_weak_ptr();
        return object;
    }

private:
    T* object = nullptr;
    Life life;
};

}  // namespace engine
