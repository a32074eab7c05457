#pragma once

#include "services/analytics/AnalyticsSdkAdapter.h"

namespace game {

/// What features report their events to. A name is lower-case words joined by underscores.
class AnalyticsManager : public engine::Service<AnalyticsManager> {
public:
    void LogEvent(std::string_view eventName) const { AnalyticsSdkAdapter::Instance().LogEvent(eventName); }

    void LogEvent(std::string_view eventName, std::string parameterName, int value) const {
        AnalyticsSdkAdapter::Instance().LogEvent(eventName, std::move(parameterName), value);
    }
};

}  // namespace game
