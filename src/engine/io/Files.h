#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The files under one folder, by relative path. A path that would leave the folder names no file.
class Files {
public:
    virtual ~Files() = default;

    virtual bool Exists(std::string_view path) const = 0;
    virtual std::optional<std::string> Read(std::string_view path) const = 0;
    /// The names in a folder, sorted.
    virtual std::vector<std::string> List(std::string_view folder) const = 0;
    /// Writes the whole file or leaves the old one, making folders as needed. False when it failed.
    virtual bool Write(std::string_view path, std::string_view bytes) = 0;
    /// Removes a file, or a folder with all in it.
    virtual void Remove(std::string_view path) = 0;
};

/// Whether a path is relative and stays inside the folder that it starts from.
bool IsSafePath(std::string_view path);

/// What ships with the game.
const Files& Resources();
/// Throws when the resource is missing.
std::string ReadResource(std::string_view path);
/// The player's data folder.
Files& DataFolder();

}  // namespace engine
