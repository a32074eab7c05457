#pragma once

#include "engine/Log.h"

#include <filesystem>
#include <memory>

namespace spdlog {
class logger;
}

namespace platform {

/// Everything goes to a file of bounded size, and warnings and errors to the terminal as well.
class FileLog : public engine::LogSink {
public:
    explicit FileLog(const std::filesystem::path& file);

    void Write(engine::LogLevel level, const std::string& line) override;

private:
    std::shared_ptr<spdlog::logger> logger;
};

}  // namespace platform
