#pragma once

#include "server/api/Call.h"
#include "server/data/Store.h"

namespace server {

/// What other players see of a player: the name and the profile card.
class Profiles {
public:
    explicit Profiles(Store& store) : store(store) {}

    void Rename(Call& call);
    void Show(Call& call);

private:
    Json ranksOf(PlayerId player);

    Store& store;
};

}  // namespace server
