/*
 * Opens the game on a device: it locks the data folder, opens what lies in it and gathers the
 * settings. The lock comes first, so a second game fails before it touches the preferences.
 * Settings are layered, with the shipped file first, then the environment, then the values known
 * only at run time.
 */
#include "platform/system/Installation.h"

#include "engine/Json.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sodium.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cstring>

namespace platform {
namespace {

constexpr std::string_view DEVICE_ID_FILE = "device-id";
constexpr std::size_t DEVICE_ID_BYTES = 16;

/// It has a file of its own so that it outlives the preferences: it is how the server finds the cloud copy.
std::string deviceId(engine::Files& data) {
    std::string stored = data.Read(DEVICE_ID_FILE).value_or("");
    // Anything but 32 lowercase hex digits, a missing file included, is replaced by a new id.
    if (stored.size() == 2 * DEVICE_ID_BYTES && stored.find_first_not_of("0123456789abcdef") == std::string::npos) {
        return stored;
    }
    if (sodium_init() < 0) throw std::runtime_error("The system has no source of random numbers.");
    std::array<unsigned char, DEVICE_ID_BYTES> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    // Two digits for each byte, so 0x0a and 0xff give "0aff" and the length stays 32.
    std::string made = fmt::format("{:02x}", fmt::join(bytes, ""));
    // An id that could not be kept would be a different one at the next start.
    if (!data.Write(DEVICE_ID_FILE, made)) throw std::runtime_error("The game's data folder cannot be written to.");
    return made;
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code reportedByOpen;
    std::filesystem::create_directories(folder, reportedByOpen);
    // Closed on exec, because a child process that inherited the descriptor would keep the folder
    // locked after the game ends.
    descriptor = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        throw std::runtime_error(fmt::format("The game cannot be saved in {}: {}.", folder.string(), strerror(errno)));
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // The destructor does not run when the constructor throws, so the descriptor is closed
        // here.
        close(descriptor);
        throw std::runtime_error(
            fmt::format("Dustvale is already running with the data folder {}. Close it first.", folder.string()));
    }
}

FolderLock::~FolderLock() {
    close(descriptor);
}

Installation::Installation(const std::filesystem::path& dataFolder)
    : lock(dataFolder),
      resources(ResourceFolder()),
      data(dataFolder),
      store(dataFolder / "preferences.db"),
      preferences(store),
      settings(LoadSettings(resources)) {
    // The lock has created the folder by now, so the id can be written.
    settings.Set("deviceId", deviceId(data));
    settings.Set("dataFolder", std::filesystem::absolute(data.Root()).string());
}

engine::Settings LoadSettings(const engine::Files& resources) {
    const std::optional<std::string> text = resources.Read("settings.json");
    if (!text) throw std::runtime_error("The game's files are missing from " + ResourceFolder().string() + ".");

    engine::Settings settings;
    const engine::Json shipped = engine::ParseJson(*text);
    for (const auto& [name, value] : shipped.items()) settings.Set(name, engine::AsText(value));
    // A variable that is set but empty still replaces the shipped value.
    if (const char* value = std::getenv("DUSTVALE_PASSPHRASE")) settings.Set("passphrase", value);
    if (const char* value = std::getenv("DUSTVALE_API_TOKEN")) settings.Set("apiToken", value);
    settings.Set("version", DUSTVALE_VERSION);
    return settings;
}

}  // namespace platform
