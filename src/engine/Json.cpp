/*
 * Parses JSON after a scan that limits its nesting, and reads values as numbers or text. AsInt
 * narrows what AsLong returns, so both round and refuse alike, and the two member readers pass on
 * to the plain ones.
 */
#include "engine/Json.h"

#include "engine/Strings.h"
#include "engine/io/Files.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

constexpr int MAX_DEPTH = 64;

/// Copying and writing a document recurse, so a deep one would overflow the stack.
void checkDepth(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char letter = text[at];
        if (letter == '"') {
            inString = !inString;
        } else if (inString) {
            // Steps over the escaped character, so an escaped quote does not end the string and
            // brackets after it are still text.
            if (letter == '\\') ++at;
        } else if (letter == ']' || letter == '}') {
            --depth;
        } else if ((letter == '[' || letter == '{') && ++depth > MAX_DEPTH) {
            throw std::invalid_argument("JSON is nested too deeply");
        }
    }
}

[[noreturn]] void refuse(const Json& value, const char* wanted) {
    throw std::invalid_argument(std::string("Expected ") + wanted + ", found " + WriteJson(value).substr(0, 40));
}

template <class Number>
Number parseNumber(const Json& value, const char* wanted) {
    if (!value.is_string()) refuse(value, wanted);
    const std::string_view text = Trim(value.get_ref<const std::string&>());
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Empty text sets an error, and "12px" stops short of the end, so both are refused.
    if (error != std::errc() || end != text.data() + text.size()) refuse(value, wanted);
    return number;
}

}  // namespace

Json ParseJson(std::string_view text) {
    checkDepth(text);
    return Json::parse(text);
}

std::string WriteJson(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json LoadJsonResource(std::string_view path) {
    return ParseJson(ReadResource(path));
}

int AsInt(const Json& value) {
    const std::int64_t number = AsLong(value);
    if (!std::in_range<int>(number)) refuse(value, "a 32-bit number");
    return static_cast<int>(number);
}

std::int64_t AsLong(const Json& value) {
    if (!value.is_number()) return parseNumber<std::int64_t>(value, "a whole number");
    // A float must lie strictly within 2^63 either way, a test that NaN fails as well. An unsigned
    // number fits when its top bit is clear.
    const bool fits = value.is_number_float() ? std::abs(value.get<double>()) < 0x1p63
                                              : !value.is_number_unsigned() || value.get<std::uint64_t>() >> 63 == 0;
    if (!fits) refuse(value, "a 64-bit number");
    // In the default rounding mode halves go to the even neighbour, so the number 2.5 gives 2. The
    // text "2.5" is refused instead, as a whole number's parse stops at the point.
    return value.is_number_float() ? std::llrint(value.get<double>()) : value.get<std::int64_t>();
}

double AsDouble(const Json& value) {
    const double number = value.is_number() ? value.get<double>() : parseNumber<double>(value, "a number");
    // from_chars accepts "inf" and "nan", so a number read from text needs this test too.
    if (!std::isfinite(number)) refuse(value, "a finite number");
    return number;
}

std::string AsText(const Json& value) {
    if (value.is_null()) return "";
    return value.is_string() ? value.get<std::string>() : WriteJson(value);
}

std::string TextMember(const Json& object, std::string_view name) {
    // find also gives end() for a value that is not an object, which therefore reads as a missing
    // member.
    const auto member = object.find(name);
    return member == object.end() ? "" : AsText(*member);
}

int IntMember(const Json& object, std::string_view name) {
    const auto member = object.find(name);
    return member == object.end() ? 0 : AsInt(*member);
}

}  // namespace engine
