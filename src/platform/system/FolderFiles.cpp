/*
 * Serves files by relative path under one root folder. Paths go through engine::IsSafePath before
 * they are joined to the root; a refused one counts as a missing file, an empty folder or a failed
 * write. Writing goes through a draft beside the target, so a failed write leaves the old file as
 * it was. The two functions at the end find folders for the game's resources and its data.
 */
#include "platform/system/FolderFiles.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace platform {

namespace fs = std::filesystem;

bool FolderFiles::Exists(std::string_view path) const {
    std::error_code ignored;
    return engine::IsSafePath(path) && fs::is_regular_file(root / path, ignored);
}

std::optional<std::string> FolderFiles::Read(std::string_view path) const {
    if (!Exists(path)) return std::nullopt;
    // Opened at its end, so that tellg() gives the size before reading starts over from 0.
    std::ifstream file(root / path, std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(file.tellg()), '\0');
    if (!file.seekg(0).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

std::vector<std::string> FolderFiles::List(std::string_view folder) const {
    std::vector<std::string> names;
    if (!engine::IsSafePath(folder)) return names;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(root / folder, ignored)) names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

bool FolderFiles::Write(std::string_view path, std::string_view bytes) {
    if (!engine::IsSafePath(path)) return false;
    const fs::path target = root / path;
    const fs::path draft = fs::path(target) += ".part";
    std::error_code error;
    fs::create_directories(target.parent_path(), error);

    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the buffer, so a full disk shows in the stream's state before the draft can
    // replace the target.
    file.close();
    if (file) fs::rename(draft, target, error);
    if (file && !error) return true;
    fs::remove(draft, error);
    return false;
}

void FolderFiles::Remove(std::string_view path) {
    std::error_code ignored;
    if (engine::IsSafePath(path)) fs::remove_all(root / path, ignored);
}

fs::path ResourceFolder() {
    // A program at /opt/game/bin/dustvale gets /opt/game/share/dustvale.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "dustvale";
}

fs::path DefaultDataFolder() {
    // A relative or empty XDG_DATA_HOME is passed over in favour of HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / "dustvale";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/dustvale";
    throw std::runtime_error("There is no home folder to keep the game in. Name a folder with --data-dir.");
}

}  // namespace platform
