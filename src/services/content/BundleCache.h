#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The downloaded bundles in the data folder. A bundle is known by the last segment of its name, and
/// each copy of it by a version: a number for the manifest, and the content's hash for any other.
namespace game::BundleCache {

std::optional<std::string> Read(std::string_view name, std::string_view version);
void Store(std::string_view name, std::string_view version, std::string_view bytes);
/// False when copies remain.
bool ClearAllCachedVersions(std::string_view name);

/// SHA-256, in hex.
std::string HashOf(std::string_view bytes);

}  // namespace game::BundleCache
