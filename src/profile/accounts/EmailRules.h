#pragma once

#include <string_view>

namespace game {

/// The loose rule for the address on a bug report: an "@" after the first character, a "." somewhere
/// past the character that follows it, and no "." at the end.
bool IsEmailValid(std::string_view email);

/// The strict rule for an account's address, in letters of any script.
bool IsAccountEmailValid(std::string_view email);

}  // namespace game
