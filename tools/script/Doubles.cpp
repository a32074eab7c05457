/*
 * Keeps log lines for a test to search, and passes a device's requests on only while its cable is
 * plugged in.
 */
#include "script/Doubles.h"

#include "engine/Strings.h"

#include <algorithm>
#include <cstdlib>

namespace script {

void RecordedLog::Write(engine::LogLevel level, const std::string& line) {
    constexpr std::size_t KEPT = 2000;
    static const bool ECHO = std::getenv("DUSTVALE_LOG") != nullptr;
    if (ECHO) fmt::print(stderr, "log: {}\n", line);
    if (level == engine::LogLevel::Error) lastError = line;
    // Trimmed in bulk: at 4000 lines the oldest 2000 go, so erasing is rare and the latest 2000
    // are kept.
    if (lines.size() == 2 * KEPT) lines.erase(lines.begin(), lines.begin() + KEPT);
    lines.push_back(line);
}

int RecordedLog::Count(std::string_view piece) const {
    return static_cast<int>(
        std::ranges::count_if(lines, [piece](auto& line) { return engine::Contains(line, piece); }));
}

std::shared_ptr<engine::HttpTransfer> Cable::Send(const engine::HttpRequest& request) {
    if (pluggedIn && farEnd) return farEnd->Send(request);
    // Callers get a finished transfer with an error, never null, as for a failed connection.
    auto failed = std::make_shared<engine::HttpTransfer>();
    failed->done = true;
    failed->error = "No connection";
    return failed;
}

}  // namespace script
