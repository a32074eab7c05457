/*
 * Takes over the player's typing, cut to the limit, and raises ChangedEvent only when set()
 * reports a change.
 */
#include "engine/widgets/InputField.h"

namespace engine {
namespace {

std::string firstCharacters(const std::string& text, int count) {
    // UTF-8 bytes of the form 10xxxxxx continue a character, so a two-byte letter counts once and
    // is never split.
    const auto startsCharacter = [](char byte) { return (byte & 0xc0) != 0x80; };
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (startsCharacter(text[at]) && count-- == 0) return text.substr(0, at);
    }
    return text;
}

}  // namespace

void InputField::Type(std::string typed) {
    if (CanBeUsed() && set(text, firstCharacters(typed, options.limit))) ChangedEvent.Raise(text);
}

}  // namespace engine
