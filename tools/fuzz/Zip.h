#pragma once

#include <string>

namespace fuzz {

/// The zip with that file added or replaced. No bytes at all count as an empty zip.
std::string WithFile(const std::string& zip, const char* name, const std::string& content);

}  // namespace fuzz
