#pragma once

#include <cstdint>

namespace engine {

class Audio;
class Clock;
class Files;
class Http;
class LogSink;
class Preferences;
class Settings;
class Shell;

/// Everything outside the game that an App can reach. All of it must outlive the App.
struct Platform {
    Clock& clock;
    LogSink& log;
    const Settings& settings;
    /// What ships with the game.
    const Files& resources;
    /// The player's data folder.
    Files& data;
    Preferences& preferences;
    Http& http;
    Shell& shell;
    std::uint64_t randomSeed = 0;
    /// With none, the game is silent.
    Audio* audio = nullptr;
};

}  // namespace engine
