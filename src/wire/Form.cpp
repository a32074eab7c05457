/*
 * Writes named texts as a form and reads them back. Encoding escapes names and values before
 * joining them, so a "&" or "=" inside one cannot be taken for a separator. Decoding therefore
 * splits first and unescapes afterwards, and one bad escape rejects the whole form.
 */
#include "wire/Form.h"

#include <algorithm>
#include <charconv>

namespace wire {
namespace {

bool isUnreserved(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

std::optional<char> hexByte(std::string_view digits) {
    unsigned char byte = 0;
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr;
    // Both characters must have been read: "4G" stops after one, and a "%" at the end of the text
    // leaves none.
    if (end - digits.data() != 2) return std::nullopt;
    return static_cast<char>(byte);
}

std::optional<std::string> percentDecode(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            // A "+" stands for a space here, though PercentEncode writes a space as "%20" and a
            // plus as "%2B".
            decoded += text[i] == '+' ? ' ' : text[i];
            continue;
        }
        const auto byte = hexByte(text.substr(i + 1, 2));
        if (!byte) return std::nullopt;
        decoded += *byte;
        i += 2;
    }
    return decoded;
}

/// Takes everything up to the next separator, and the separator, off the front of the text.
std::string_view takeUntil(std::string_view& text, char separator) {
    const std::string_view taken = text.substr(0, text.find(separator));
    // Without a separator the whole text is taken, and the minimum keeps the cut within it. From
    // "a=1&b=2" it takes "a=1" and leaves "b=2".
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

}  // namespace

const std::string* FindField(const Fields& fields, std::string_view name) {
    const auto found = std::ranges::find(fields, name, &Fields::value_type::first);
    return found == fields.end() ? nullptr : &found->second;
}

std::string PercentEncode(std::string_view text) {
    constexpr std::string_view DIGITS = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    // Unsigned, so that bytes from 0x80 up give valid indexes: 0xE9 becomes "%E9".
    for (const unsigned char c : text) {
        if (isUnreserved(c)) {
            encoded += static_cast<char>(c);
        } else {
            encoded += {'%', DIGITS[c >> 4], DIGITS[c & 0xF]};
        }
    }
    return encoded;
}

std::string EncodeForm(const Fields& fields) {
    std::string form;
    for (const auto& [name, value] : fields) {
        if (!form.empty()) form += '&';
        form += PercentEncode(name) + '=' + PercentEncode(value);
    }
    return form;
}

std::optional<Fields> DecodeForm(std::string_view form) {
    Fields fields;
    while (!form.empty()) {
        std::string_view pair = takeUntil(form, '&');
        // Skips the gap in "a=1&&b=2".
        if (pair.empty()) continue;
        // Cuts at the first "=", leaving the value in the pair: "a=b=c" gives "a" and "b=c", and
        // "a" alone gets an empty value.
        auto name = percentDecode(takeUntil(pair, '='));
        auto value = percentDecode(pair);
        if (!name || !value) return std::nullopt;
        fields.emplace_back(std::move(*name), std::move(*value));
    }
    return fields;
}

}  // namespace wire
