#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "wire/Ticks.h"

namespace server {

/// Gives nothing unless the whole text is one number that fits.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

/// A code as players may type it, with stray spaces and in any case, in the form in which we keep it.
std::string NormaliseCode(std::string_view typed);

/// "2026-03-01".
std::string FormatDate(wire::Ticks moment);

/// Characters drawn from the alphabet by the system's secure random source.
std::string RandomText(std::string_view alphabet, std::size_t length);

}  // namespace server
