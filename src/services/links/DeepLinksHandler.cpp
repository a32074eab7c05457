/*
 * Breaks a link's text into named values that other code asks for by key. GetValuesFromString
 * decodes escapes, cuts the text at "&", files the pieces through SetValue and then raises
 * UpdatedEvent, so listeners find the new values in place.
 */
#include "services/links/DeepLinksHandler.h"

#include "engine/Strings.h"

#include <charconv>

namespace game {
namespace {

/// Unlike a form's decoding, this leaves "+" and a stray "%" as they are.
std::string unescape(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        unsigned char byte = 0;
        // Both digits must be read: in "%4G" from_chars stops after the 4, so the "%" stays.
        const bool escaped = text.size() >= 3 && text[0] == '%' &&
                             std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
        plain += escaped ? static_cast<char>(byte) : text[0];
        text.remove_prefix(escaped ? 3 : 1);
    }
    return plain;
}

}  // namespace

void DeepLinksHandler::GetValuesFromString(std::string_view link) {
    values.clear();
    for (const std::string& piece : engine::Split(unescape(link), '&')) {
        const std::size_t equals = piece.find('=');
        if (equals == std::string::npos) continue;
        const std::size_t query = piece.rfind('?', equals);
        const std::size_t start = query == std::string::npos ? 0 : query + 1;
        SetValue(piece.substr(start, equals - start), piece.substr(equals + 1));
    }
    UpdatedEvent.Raise();
}

std::string DeepLinksHandler::GetValue(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? "" : found->second;
}

}  // namespace game
