#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Cuts at every separator, keeping empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
/// Without the white space at either end.
std::string_view Trim(std::string_view text);

inline bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

}  // namespace engine
