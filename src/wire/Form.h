#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The encoding of HTML forms and query texts, which carries every request.

namespace wire {

inline constexpr std::string_view FORM_CONTENT_TYPE = "application/x-www-form-urlencoded";

/// Named texts, in the order in which they were added.
using Fields = std::vector<std::pair<std::string, std::string>>;

/// The value of the first field of that name, or null.
const std::string* FindField(const Fields& fields, std::string_view name);

/// Escapes every byte but letters, digits and "-._~", so the result is safe anywhere in an address.
std::string PercentEncode(std::string_view text);

std::string EncodeForm(const Fields& fields);

/// Gives nothing when a "%" is not followed by two hex digits.
std::optional<Fields> DecodeForm(std::string_view form);

}  // namespace wire
