/*
 * Writes events to the log, one line each. The adapter's overloads for a single value wrap it in a
 * list and go through the LogEvent that checks CanLog, while a direct call to ReportEvent is
 * written whatever CanLog says.
 */
#include "services/analytics/AnalyticsSdkAdapter.h"

#include "engine/Log.h"

namespace game {

void ReportEvent(std::string_view service, std::string_view name,
                 const std::vector<AnalyticsSdkParameters>& parameters) {
    std::string line = fmt::format("{}: {}", service, name);
    for (const AnalyticsSdkParameters& parameter : parameters) {
        // The value is formatted as the type it holds, so one line can mix text and numbers.
        std::visit([&](const auto& value) { line += fmt::format(" {}={}", parameter.ParameterName, value); },
                   parameter.ParameterValue);
    }
    engine::Log(engine::LogLevel::Info, line);
}

void AnalyticsSdkAdapter::LogEvent(std::string_view name, const std::vector<AnalyticsSdkParameters>& parameters) const {
    if (CanLog) ReportEvent("analytics", name, parameters);
}

void AnalyticsSdkAdapter::LogEvent(std::string_view name, std::string parameterName, int value) const {
    // The variant has no int alternative, so the value is widened to its integer type.
    LogEvent(name, {{std::move(parameterName), std::int64_t{value}}});
}

void AnalyticsSdkAdapter::LogEvent(std::string_view name, std::string parameterName, double value) const {
    LogEvent(name, {{std::move(parameterName), value}});
}

void SendAttributionEvent(std::string_view name, const std::vector<AnalyticsSdkParameters>& values) {
    ReportEvent("attribution", name, values);
}

}  // namespace game
