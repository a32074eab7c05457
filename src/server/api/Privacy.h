#pragma once

#include "server/api/Call.h"
#include "server/data/Store.h"

namespace server {

/// Shows players what the server holds on them, and deletes it when they ask.
class Privacy {
public:
    explicit Privacy(Store& store) : store(store) {}

    void RequestDeletion(Call& call);
    void CancelDeletion(Call& call);
    void CarryOutDeletions(wire::Ticks now);

    /// The data of the player last seen on a device, less the secrets that would open the account.
    Response Export(std::string_view device);

private:
    /// The rows of a query for the player, each an object with these member names.
    Json table(std::string_view sql, PlayerId player, std::initializer_list<const char*> names);

    Store& store;
};

}  // namespace server
