/*
 * Holds parameters, which keep their value until set again, and triggers, which are handed over
 * once. A trigger is recorded twice: its time stays in `triggerTimes` for SecondsSince, while its
 * name waits in `unseenTriggers` until TakeTriggers empties that list.
 */
#include "engine/widgets/Animator.h"

#include "engine/Time.h"

#include <fmt/format.h>

#include <limits>

namespace engine {
namespace {

/// A window that opens later than this does not replay what happened while it was closed.
constexpr double TRIGGER_LIFE_SECONDS = 0.5;

}  // namespace

bool Animator::GetBool(std::string_view name) const {
    const auto found = parameters.find(name);
    // A parameter that is missing, or holds a number or a string, counts as false.
    return found != parameters.end() && found->second == Parameter(true);
}

void Animator::SetTrigger(std::string_view name) {
    triggerTimes[std::string(name)] = GameTime();
    // Drops an earlier entry of the same name, so a trigger set twice before the view looks is
    // handed over once.
    ResetTrigger(name);
    unseenTriggers.emplace_back(name);
    changed();
}

double Animator::SecondsSince(std::string_view name) const {
    const auto found = triggerTimes.find(name);
    return found == triggerTimes.end() ? std::numeric_limits<double>::infinity() : GameTime() - found->second;
}

std::vector<std::string> Animator::TakeTriggers() {
    // A trigger set 0.6 seconds ago is dropped here; one set 0.4 seconds ago is still handed over.
    std::erase_if(unseenTriggers, [this](const auto& name) { return SecondsSince(name) > TRIGGER_LIFE_SECONDS; });
    return std::exchange(unseenTriggers, {});
}

std::string Animator::Caption() const {
    std::string caption;
    for (const auto& [name, value] : parameters) {
        const std::string text = std::visit([](const auto& held) { return fmt::to_string(held); }, value);
        caption += fmt::format("{}{}={}", caption.empty() ? "" : " ", name, text);
    }
    return caption;
}

void Animator::setParameter(std::string_view name, Parameter value) {
    if (const auto found = parameters.find(name); found != parameters.end()) {
        set(found->second, std::move(value));
    } else {
        parameters.emplace(name, std::move(value));
        changed();
    }
}

}  // namespace engine
