/*
 * Reads the fields of one request as text, ids or numbers, and shapes its reply when the answer is
 * no. The strict readers build on Text and throw BadRequest for a field that is missing or
 * malformed.
 */
#include "server/api/Call.h"

#include <fmt/format.h>

#include <cmath>

#include "server/Text.h"

namespace server {
namespace {

constexpr std::size_t MAX_ID_LENGTH = 256;

BadRequest badField(std::string_view name) {
    return BadRequest(fmt::format("The field \"{}\" is missing or malformed", name));
}

}  // namespace

std::string_view Call::Text(std::string_view name) const {
    const std::string* value = wire::FindField(fields, name);
    return value ? std::string_view(*value) : std::string_view("");
}

std::string_view Call::Id(std::string_view name) const {
    const std::string_view id = Text(name);
    if (id.empty() || id.size() > MAX_ID_LENGTH) throw badField(name);
    return id;
}

int Call::Integer(std::string_view name) const {
    const auto number = ParseNumber<int>(Text(name));
    if (!number) throw badField(name);
    return *number;
}

double Call::Amount(std::string_view name) const {
    const auto number = ParseNumber<double>(Text(name));
    // ParseNumber accepts "inf" and "nan", so both have to be turned away here.
    if (!number || !std::isfinite(*number) || *number < 0) throw badField(name);
    return *number;
}

// Does not throw, so the transaction still commits; handlers return right after it.
void Call::Refuse(const char* why, const char* errorKey) {
    reply["error"] = why;
    if (errorKey) reply["errorKey"] = errorKey;
}

void Call::StopWith(const char* flag) {
    // Empties the reply first, embedded text included, so that the flag stands alone.
    reply = {};
    reply[flag] = true;
    stopped = true;
}

}  // namespace server
