#pragma once

#include <string_view>

namespace game {

inline constexpr const char* EVENT_MODE_BANDTOUR = "event_bandtour";
inline constexpr const char* EVENT_MODE_DUEL = "event_duel";
inline constexpr const char* EVENT_MODE_RAILROAD = "event_railroad";
inline constexpr const char* EVENT_MODE_THEMEPARK = "event_themepark";
inline constexpr const char* EVENT_MODE_RIVERBOAT = "event_riverboat";

/// A code comes from the server, and goes into addresses, file names and the record.
constexpr bool IsEventCode(std::string_view code) {
    constexpr std::string_view PREFIX = "event_";
    constexpr std::string_view ALLOWED = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
    return code.starts_with(PREFIX) && code.size() > PREFIX.size() && code.find_first_not_of(ALLOWED) == code.npos;
}

}  // namespace game
