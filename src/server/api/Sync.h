#pragma once

#include "server/api/Call.h"
#include "server/api/Events.h"
#include "server/api/Families.h"

namespace server {

/// Keeps the cloud record in step with the player's devices. Its one rule is that no save replaces a
/// different or a further game unless the player has been asked.
class Sync {
public:
    Sync(Store& store, Tournament& tournament, Families& families, Events& events)
        : store(store), tournament(tournament), families(families), events(events) {}

    /// Stores the posted record, or stops the call with the reason why not.
    void Offer(Call& call);

    /// The same, but a save can also be forced, or be an idle device's way back into the game.
    void Save(Call& call);

    void Load(Call& call);
    void Erase(Call& call);

private:
    void offer(Call& call, const Record& record);
    void reconnect(Call& call, const Record& record);
    void keep(Call& call, const Record& record);
    void askPlayer(Call& call);
    bool missesPlayElsewhere(const Call& call, const CloudSave& cloud, const Record& record);
    bool wasJustErased(const Call& call, const Progress& posted);
    bool isPlayedElsewhere(const Call& call);

    Store& store;
    Tournament& tournament;
    Families& families;
    Events& events;
};

}  // namespace server
