#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// Writes a number the American way, in one of three kinds of format:
///
///   ""             as few digits as say it, in exponent form when very large or small
///   "n2", "N0"     that many decimals, with thousands separators
///   "0.##", "000"  a pattern, in which 0 is a digit always shown and # one shown when it matters
///
/// A double is first cut to 15 significant digits and a float to 7, and halves then round away
/// from zero. So 1.005 is "1.01" in "n2", as a player would work it out.
std::string FormatNumber(double value, std::string_view format = "");
std::string FormatNumber(float value, std::string_view format = "");
std::string FormatNumber(std::int64_t value, std::string_view format = "");

inline std::string FormatNumber(int value, std::string_view format = "") {
    return FormatNumber(std::int64_t{value}, format);
}

}  // namespace engine
