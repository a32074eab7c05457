#pragma once

#include <regex>
#include <sstream>
#include <string>

/// The widgets on screen less what moves by itself from one frame to the next: a tween lowers and raises the sack
/// on its rope. A widget whose content is a download of its own, which comes when it comes, may be left out too.
inline std::string StillTree(const std::string& tree, const char* downloaded = nullptr) {
    static const std::regex rope(R"((Sack/Rope \[[^\]]*\] [^\n]*height=)[^ \n]+)");
    std::istringstream lines(std::regex_replace(tree, rope, "$1~"));
    std::string still;
    for (std::string line; std::getline(lines, line);) {
        if (!downloaded || !line.starts_with(std::string(downloaded) + " [")) still += line + "\n";
    }
    return still;
}
