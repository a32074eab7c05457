/*
 * Builds log lines with fmt and passes the finished text to Log with its level. The formatting is
 * done before Log is called, whatever the level.
 */
#pragma once

#include <fmt/core.h>

#include <string>

namespace engine {

enum class LogLevel { Info, Warning, Error };

void Log(LogLevel level, const std::string& line);

// The format is checked against the values while compiling. Text made at run time goes in as a
// value for "{}", where its own braces are left alone.
template <class... Values>
void LogInfo(fmt::format_string<Values...> format, Values&&... values) {
    Log(LogLevel::Info, fmt::format(format, std::forward<Values>(values)...));
}

template <class... Values>
void LogWarning(fmt::format_string<Values...> format, Values&&... values) {
    Log(LogLevel::Warning, fmt::format(format, std::forward<Values>(values)...));
}

template <class... Values>
void LogError(fmt::format_string<Values...> format, Values&&... values) {
    Log(LogLevel::Error, fmt::format(format, std::forward<Values>(values)...));
}

/// Where the running App's log goes.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, const std::string& line) = 0;
};

}  // namespace engine
