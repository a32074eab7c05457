/*
 * Reads files out of a zip archive in memory through libzip. LoadBytes unpacks an entry and keeps
 * it in a map for later calls, and both LoadSprite and LoadJson get their content from it.
 */
#include "services/content/AssetBundle.h"

#include "engine/Json.h"

#include <zip.h>

namespace game {
namespace {

/// Far more than any honest file, and far less than would exhaust the memory.
constexpr zip_uint64_t MAX_FILE_BYTES = 64 << 20;

}  // namespace

std::unique_ptr<AssetBundle> AssetBundle::Open(std::string name, std::string bytes) {
    if (bytes.empty()) return nullptr;
    std::unique_ptr<AssetBundle> bundle(new AssetBundle(std::move(name), std::move(bytes)));
    // The 0 leaves the buffer's ownership here, and libzip goes on reading from it, so the
    // bundle's bytes must not change while the archive is open.
    zip_source_t* source = zip_source_buffer_create(bundle->bytes.data(), bundle->bytes.size(), 0, nullptr);
    if (!source) return nullptr;
    bundle->archive = zip_open_from_source(source, ZIP_RDONLY, nullptr);
    if (bundle->archive) return bundle;
    // The archive takes over the source only when it opens, so after a failure it has to be freed
    // here.
    zip_source_free(source);
    return nullptr;
}

AssetBundle::~AssetBundle() {
    if (archive) zip_discard(archive);
}

bool AssetBundle::Contains(const std::string& path) const {
    return zip_name_locate(archive, path.c_str(), 0) >= 0;
}

std::shared_ptr<const std::string> AssetBundle::LoadBytes(const std::string& path) const {
    // A failed unpack leaves a null entry, so the next call for that path tries again.
    auto& content = unpacked[path];
    if (!content) content = unpack(path);
    return content;
}

engine::Sprite AssetBundle::LoadSprite(const std::string& path) const {
    auto content = LoadBytes(path);
    return content ? engine::Sprite(name + "/" + path, std::move(content)) : engine::Sprite();
}

engine::Json AssetBundle::LoadJson(const std::string& path) const {
    const auto content = LoadBytes(path);
    if (!content) throw std::invalid_argument("The bundle " + name + " has no " + path);
    return engine::ParseJson(*content);
}

std::shared_ptr<const std::string> AssetBundle::unpack(const std::string& path) const {
    zip_stat_t entry;
    // The size is checked before the memory for it is taken; a larger file counts as missing.
    if (zip_stat(archive, path.c_str(), 0, &entry) != 0 || entry.size > MAX_FILE_BYTES) return nullptr;
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0), zip_fclose);
    if (!file) return nullptr;
    std::string content(entry.size, '\0');
    // A short read or an error gives null, not part of a file.
    if (zip_fread(file.get(), content.data(), entry.size) != static_cast<zip_int64_t>(entry.size)) return nullptr;
    return std::make_shared<const std::string>(std::move(content));
}

}  // namespace game
