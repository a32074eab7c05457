#pragma once

#include "server/Server.h"
#include "server/data/Boards.h"
#include "server/data/CloudSaves.h"
#include "server/data/Players.h"
#include "sqlite/Database.h"

namespace server {

/// The server's database, with the tables that several handlers share. A table that concerns one
/// subject only is read and written by that subject's handler.
struct Store {
    explicit Store(const Settings& settings);
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    sqlite::Database database;
    Players players{database};
    CloudSaves saves{database};
    Boards boards{database};
};

}  // namespace server
