#pragma once

#include "engine/JsonFwd.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// A Json keeps its members in order. On a value from outside use `at`, which throws; `[]` does not check.

/// Throws when the text is not JSON, or is nested deeper than any honest document.
Json ParseJson(std::string_view text);
/// Compact, and never throws: bytes that are not UTF-8 are replaced.
std::string WriteJson(const Json& value);
/// Parses a file that ships with the game, such as "tables/towns.json". Throws when it is missing.
Json LoadJsonResource(std::string_view path);

/// These take a number or the text of one, as the server sends both. They throw on anything else,
/// and on a number that does not fit.
int AsInt(const Json& value);
std::int64_t AsLong(const Json& value);
double AsDouble(const Json& value);
/// A string's own text, nothing for null, and the JSON form of anything else.
std::string AsText(const Json& value);

/// The same for an object's member, which may be missing: then it is empty, or 0.
std::string TextMember(const Json& object, std::string_view name);
int IntMember(const Json& object, std::string_view name);

}  // namespace engine
