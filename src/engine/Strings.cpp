/*
 * Splits, replaces and trims text. Trim returns a view into the caller's text, which must outlive
 * it.
 */
#include "engine/Strings.h"

namespace engine {

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    // What follows the last separator, so "a," gives "a" and "", and an empty text gives one empty
    // piece.
    pieces.emplace_back(text);
    return pieces;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty `from` matches everywhere, and the loop would never end.
    if (from.empty()) return text;
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view SPACE = " \t\r\n";
    const std::size_t first = text.find_first_not_of(SPACE);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(SPACE) - first + 1);
}

}  // namespace engine
