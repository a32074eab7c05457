/*
 * Writes the game's log lines to a file and the graver ones to the terminal as well. Both hang on
 * one spdlog logger, which works with the terminal alone if the file can't be opened.
 */
#include "platform/system/FileLog.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace platform {

FileLog::FileLog(const std::filesystem::path& file) {
    constexpr std::size_t FILE_BYTES = 1 << 20;
    auto terminal = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    terminal->set_level(spdlog::level::warn);
    logger = std::make_shared<spdlog::logger>("dustvale", terminal);
    // Every line is flushed at once, so the last ones survive a crash.
    logger->flush_on(spdlog::level::info);
    try {
        // At 1,048,576 bytes a new file is begun, and one older file is kept.
        logger->sinks().push_back(std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file.string(), FILE_BYTES, 1));
    } catch (const spdlog::spdlog_ex& error) {
        logger->warn("Playing without a log file: {}", error.what());
    }
}

void FileLog::Write(engine::LogLevel level, const std::string& line) {
    switch (level) {
        case engine::LogLevel::Info: return logger->info(line);
        case engine::LogLevel::Warning: return logger->warn(line);
        case engine::LogLevel::Error: return logger->error(line);
    }
}

}  // namespace platform
