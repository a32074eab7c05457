#pragma once

#include "engine/JsonFwd.h"
#include "engine/Types.h"

#include <map>
#include <vector>

struct zip;

namespace game {

/// An opened content bundle: a zip of data and pictures, held in memory. A file is unpacked when it
/// is first asked for, and what has been taken from a bundle outlives it.
class AssetBundle {
public:
    /// Nothing when the bytes are not a bundle.
    static std::unique_ptr<AssetBundle> Open(std::string name, std::string bytes);
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;
    ~AssetBundle();

    bool Contains(const std::string& path) const;
    /// Null when the file is missing or damaged.
    std::shared_ptr<const std::string> LoadBytes(const std::string& path) const;
    /// A path such as "pages/map_001.svg". No picture when the file is missing.
    engine::Sprite LoadSprite(const std::string& path) const;
    /// Throws when the file is missing or is not JSON.
    engine::Json LoadJson(const std::string& path) const;

private:
    AssetBundle(std::string name, std::string bytes) : name(std::move(name)), bytes(std::move(bytes)) {}
    std::shared_ptr<const std::string> unpack(const std::string& path) const;

    std::string name;
    std::string bytes;
    zip* archive = nullptr;
    mutable std::map<std::string, std::shared_ptr<const std::string>> unpacked;
};

}  // namespace game
