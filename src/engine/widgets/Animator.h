#pragma once

#include "engine/Node.h"

#include <map>
#include <variant>

namespace engine {

/// Tells a view how things stand and what has just happened, and leaves the motion to it. No rule
/// may wait on that motion, for a headless game has none.
class Animator : public Node {
public:
    using Parameter = std::variant<bool, double, std::string>;
    using Parameters = std::map<std::string, Parameter, std::less<>>;

    void SetBool(std::string_view name, bool value) { setParameter(name, value); }
    void SetNumber(std::string_view name, double value) { setParameter(name, value); }
    void SetString(std::string_view name, std::string value) { setParameter(name, std::move(value)); }
    bool GetBool(std::string_view name) const;
    const Parameters& GetParameters() const { return parameters; }

    void SetTrigger(std::string_view name);
    /// Takes back a trigger that no view has seen yet.
    void ResetTrigger(std::string_view name) { std::erase(unseenTriggers, name); }
    /// Game time since the trigger was last set; infinite if it never was.
    double SecondsSince(std::string_view name) const;
    /// For the view: the triggers of the last moments that it has not seen.
    std::vector<std::string> TakeTriggers();

    std::string_view Kind() const override { return "animator"; }
    std::string Caption() const override;

private:
    void setParameter(std::string_view name, Parameter value);

    Parameters parameters;
    std::map<std::string, double, std::less<>> triggerTimes;
    std::vector<std::string> unseenTriggers;
};

}  // namespace engine
