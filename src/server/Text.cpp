/*
 * Brings typed codes into one form, cuts the date out of a timestamp and draws random text.
 */
#include "server/Text.h"

#include <sodium.h>

namespace server {

std::string NormaliseCode(std::string_view typed) {
    std::string code;
    for (const char c : typed) {
        if (c != ' ') code += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return code;
}

std::string FormatDate(wire::Ticks moment) {
    const std::string dateTime = wire::FormatDateTime(moment);
    return dateTime.substr(0, dateTime.find(' '));
}

std::string RandomText(std::string_view alphabet, std::size_t length) {
    std::string text(length, ' ');
    // Each index is equally likely, which a plain modulo would not ensure. The alphabet must not
    // be empty.
    for (char& c : text) c = alphabet[randombytes_uniform(static_cast<std::uint32_t>(alphabet.size()))];
    return text;
}

}  // namespace server
