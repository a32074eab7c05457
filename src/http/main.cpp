// dustvale-server: the game's stand-in server, over HTTP. See docs/server.md.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>

#include "http/HttpHost.h"

namespace {

// One second after the Unix epoch gives UNIX_EPOCH_TICKS + TICKS_PER_SECOND. The cast drops any
// fraction of a tick.
wire::Ticks systemNow() {
    using TickSpan = std::chrono::duration<wire::Ticks, std::ratio<1, wire::TICKS_PER_SECOND>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return wire::UNIX_EPOCH_TICKS + std::chrono::duration_cast<TickSpan>(sinceEpoch).count();
}

// Goes up two folders from the running program: /usr/bin/dustvale-server gives
// /usr/share/dustvale. It needs Linux's /proc, and throws where the link cannot be read.
std::filesystem::path installedResources() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "dustvale";
}

/// The game's own settings, so that the two agree unless told otherwise.
wire::Credentials readCredentials(const std::filesystem::path& resourceFolder) {
    std::ifstream file(resourceFolder / "settings.json");
    if (!file) throw std::runtime_error("There is no settings.json in " + resourceFolder.string());
    const auto shipped = nlohmann::json::parse(file);
    // A variable that is set wins, and the file's entry is then not looked at, so it may be
    // missing. Without the variable a missing entry throws. The file itself must exist and parse
    // in either case.
    const auto setting = [&shipped](const char* name, const char* variable) {
        const char* value = std::getenv(variable);
        return value ? value : shipped.at(name).get<std::string>();
    };
    return {.passphrase = setting("passphrase", "DUSTVALE_PASSPHRASE"),
            .token = setting("apiToken", "DUSTVALE_API_TOKEN")};
}

// Compares text alone, without resolving anything: any other name or number for the machine itself
// counts as not loopback.
bool isLoopback(const std::string& address) {
    return address == "127.0.0.1" || address == "::1" || address == "localhost";
}

void serveUntilStopped(server::Settings settings, const std::string& address, int port) {
    if (settings.devTools && !isLoopback(address)) throw std::runtime_error("--dev-tools works on loopback only");
    if (settings.resourceFolder.empty()) settings.resourceFolder = installedResources();
    settings.credentials = readCredentials(settings.resourceFolder);

    // Blocked before any thread starts, so that only the wait below hears them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // Declared before the host and so destroyed after it: the host's destructor joins its listener
    // while the server that it calls still exists.
    server::Server server(std::move(settings), systemNow);
    const server::HttpHost host(server, address, port);
    // An IPv6 address needs brackets to set its colons apart from the one before the port: ::1 is
    // printed as [::1].
    const bool isIpv6 = address.find(':') != std::string::npos;
    fmt::print("Listening on http://{}:{}\n", isIpv6 ? '[' + address + ']' : address, host.Port());
    // Output to a pipe or file is buffered, and the wait below would keep it there, so a program
    // that reads the port from this line would not see it.
    std::fflush(stdout);

    int signal = 0;
    sigwait(&stopSignals, &signal);
}

}  // namespace

int main(int argc, char** argv) {
    server::Settings settings{.replaceDamagedDatabase = false};
    std::string address = "127.0.0.1";
    int port = 8642;

    CLI::App options("Dustvale's game server and content host.");
    options.add_option("--data-dir", settings.dataFolder, "Folder of the database and of your own server.json")
        ->required();
    options.add_option("--port", port, "Port to listen on; 0 takes any free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    options.add_option("--host", address, "Address to listen on")->capture_default_str();
    options.add_option("--resources", settings.resourceFolder, "The game's resource folder, if not the installed one");
    options.add_flag("--dev-tools", settings.devTools, "Answer the map editor (on loopback only)");
    options.footer("DUSTVALE_PASSPHRASE and DUSTVALE_API_TOKEN replace the secrets shared with the game.");
    CLI11_PARSE(options, argc, argv);

    // Failures at the start, such as a missing settings.json or a port already in use, end here as
    // one line on stderr and exit code 1.
    try {
        serveUntilStopped(std::move(settings), address, port);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "dustvale-server: {}\n", error.what());
        return 1;
    }
}
