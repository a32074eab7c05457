#pragma once

#include "server/api/Call.h"
#include "server/api/Tournament.h"
#include "server/content/Config.h"

namespace server {

/// Consents to what players do in the running event, and counts how far they get.
class Events {
public:
    Events(const Config& config, Tournament& tournament) : config(config), tournament(tournament) {}

    void Join(Call& call);
    /// A reset or a move inside the event.
    void Confirm(Call& call);
    void SubmitScore(Call& call);

    /// Saves count too, so that what was earned after the last score post is not missed.
    void NoteSave(const Call& call, const Record& record);

private:
    /// Refuses the call unless that event is running.
    std::optional<EventRun> requireRunning(Call& call, std::string_view code) const;

    const Config& config;
    Tournament& tournament;
};

}  // namespace server
