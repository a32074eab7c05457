/*
 * Keeps downloaded bundles in the data folder, with one folder to a bundle and one file in it to a
 * version, so that removing the folder drops all the copies together.
 */
#include "services/content/BundleCache.h"

#include "engine/io/Files.h"

#include <fmt/format.h>
#include <openssl/sha.h>

namespace game::BundleCache {
namespace {

// A name with no last segment, or with ".." for one, gives a path that the data folder refuses.
std::string folderOf(std::string_view name) {
    // Without a slash, rfind gives npos and adding 1 wraps it to 0, so the whole name is kept:
    // "map" and "a/b/map" both give "bundles/map".
    return fmt::format("bundles/{}", name.substr(name.rfind('/') + 1));
}

std::string pathOf(std::string_view name, std::string_view version) {
    return fmt::format("{}/{}", folderOf(name), version);
}

}  // namespace

std::optional<std::string> Read(std::string_view name, std::string_view version) {
    return engine::DataFolder().Read(pathOf(name, version));
}

void Store(std::string_view name, std::string_view version, std::string_view bytes) {
    engine::DataFolder().Write(pathOf(name, version), bytes);
}

bool ClearAllCachedVersions(std::string_view name) {
    const std::string folder = folderOf(name);
    // Checked before the removal, since a last segment of ".." would name the data folder itself.
    if (!engine::IsSafePath(folder)) return false;
    engine::DataFolder().Remove(folder);
    return engine::DataFolder().List(folder).empty();
}

std::string HashOf(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace game::BundleCache
