#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sqlite/Database.h"
#include "wire/Ticks.h"

namespace server {

using PlayerId = std::int64_t;

/// No player has this id.
inline constexpr PlayerId NOBODY = 0;

struct Player {
    PlayerId id = NOBODY;
    std::string familyId;
    std::string name;
    PlayerId parent = NOBODY;
    int children = 0;
    int activeDays = 0;
    wire::Ticks lastSeen = 0;
    std::string deviceInPlay;
    std::optional<wire::Ticks> deleteAt;
};

/// The ways by which a request can name its player.
enum class Identity { Device, GamesService, Social, Account };

/// What the server still owes a device. The numbers are stored.
enum class DeviceState {
    Playing = 0,
    /// It signed in from the login scene, which cannot take a record. Its next login gets one.
    AwaitsRecord = 1,
    /// It was told that the game is being played elsewhere. Its next save is the reconnect.
    Idle = 2,
};

bool IsOnline(wire::Ticks lastSeen, wire::Ticks now);

/// Who the players are, and which identities and devices lead to them.
class Players {
public:
    /// Until a player chooses a name, it is this and a number.
    static constexpr std::string_view DEFAULT_NAME = "Pioneer";

    explicit Players(sqlite::Database& database) : database(database) {}

    PlayerId Create();

    /// An unknown id gives a player whose members are all empty.
    Player Get(PlayerId id);

    // These give NOBODY when there is no such player.
    PlayerId Find(Identity kind, std::string_view key);
    PlayerId FindByName(std::string_view name);
    PlayerId FindByFamilyId(std::string_view familyId);
    PlayerId LastOn(std::string_view device);

    /// Makes the identity lead to this player, wherever it led before.
    void Link(Identity kind, std::string_view key, PlayerId player);
    /// Empty when the player has no identity of that kind.
    std::string KeyOf(PlayerId player, Identity kind);

    void NoteVisit(PlayerId player, std::string_view device, wire::Ticks now);
    void PutInPlay(PlayerId player, std::string_view device);
    DeviceState StateOf(std::string_view device);
    void SetState(std::string_view device, DeviceState state);

private:
    sqlite::Database& database;
};

}  // namespace server
