#pragma once

#include "engine/io/Files.h"

#include <filesystem>

namespace platform {

/// The files under a folder on disk.
class FolderFiles : public engine::Files {
public:
    explicit FolderFiles(std::filesystem::path root) : root(std::move(root)) {}

    const std::filesystem::path& Root() const { return root; }

    bool Exists(std::string_view path) const override;
    std::optional<std::string> Read(std::string_view path) const override;
    std::vector<std::string> List(std::string_view folder) const override;
    bool Write(std::string_view path, std::string_view bytes) override;
    void Remove(std::string_view path) override;

private:
    std::filesystem::path root;
};

/// What ships with the game lies at ../share/dustvale from the running program.
std::filesystem::path ResourceFolder();
/// "dustvale" in the user's XDG data folder.
std::filesystem::path DefaultDataFolder();

}  // namespace platform
