#pragma once

#include <optional>
#include <string>

#include "server/data/Players.h"
#include "server/data/Record.h"

namespace server {

/// What is known of a cloud record without reading it.
struct CloudSave {
    Progress progress;
    int bestTown = 0;    ///< The furthest this game has been, so that no move counts twice.
    std::string writer;  ///< The device that saved last, as long as it is known to hold this game.

    /// Whether storing the posted progress could lose something that the player wants to keep.
    bool ConflictsWith(const Progress& posted, std::string_view device) const;
};

/// Each player's one record in the cloud.
class CloudSaves {
public:
    explicit CloudSaves(sqlite::Database& database) : database(database) {}

    std::optional<CloudSave> Find(PlayerId player);
    std::optional<std::string> TextOf(PlayerId player);
    std::optional<Record> RecordOf(PlayerId player);

    /// Replaces the record, and gives the number of moves west that are new in it.
    int Store(PlayerId player, const Record& record, std::string_view device);

    /// Notes that the device no longer holds what it saved, if it was the last to save.
    void Disown(PlayerId player, std::string_view device);

private:
    sqlite::Database& database;
};

}  // namespace server
