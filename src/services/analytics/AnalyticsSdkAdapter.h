#pragma once

#include "engine/Instances.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace game {

struct AnalyticsSdkParameters {
    std::string ParameterName;
    std::variant<std::string, std::int64_t, double> ParameterValue;
};

/// Reports to one of the outside services, which here all are the local log:
/// "analytics: level_up level=3". Nothing leaves the machine.
void ReportEvent(std::string_view service, std::string_view name,
                 const std::vector<AnalyticsSdkParameters>& parameters);

/// Sends events with typed parameters to the analytics service.
class AnalyticsSdkAdapter : public engine::Service<AnalyticsSdkAdapter> {
public:
    void LogEvent(std::string_view name, const std::vector<AnalyticsSdkParameters>& parameters = {}) const;
    void LogEvent(std::string_view name, std::string parameterName, int value) const;
    void LogEvent(std::string_view name, std::string parameterName, double value) const;

    /// Off while a saved game is replayed into the managers, which is nothing that the player did.
    bool CanLog = true;
};

/// Tells the attribution service of a conversion, whatever CanLog says.
void SendAttributionEvent(std::string_view name, const std::vector<AnalyticsSdkParameters>& values);

}  // namespace game
