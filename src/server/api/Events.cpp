/*
 * Checks a call's event code against the run that the calendar gives for the time of the call,
 * then passes progress on to the tournament. Join, Confirm and SubmitScore refuse a call for an
 * event that is not running. NoteSave has nothing to refuse, so it returns quietly instead.
 */
#include "server/api/Events.h"

namespace server {

void Events::Join(Call& call) {
    if (const auto run = requireRunning(call, call.Text("eventCode"))) {
        tournament.CountEvent(call.player, *run, {.profits = 0, .milestone = 0}, call.now);
    }
}

void Events::Confirm(Call& call) {
    requireRunning(call, call.Mode());
}

void Events::SubmitScore(Call& call) {
    const EventProgress progress{call.Amount("profits"), call.Integer("milestones")};
    if (const auto run = requireRunning(call, call.Mode()))
        tournament.CountEvent(call.player, *run, progress, call.now);
}

void Events::NoteSave(const Call& call, const Record& record) {
    const auto run = config.calendar.LatestRunAt(call.now);
    if (!run || !run->running) return;
    // A save without progress for this very run counts for nothing, so figures from an earlier run
    // are not carried over.
    if (const auto progress = record.ProgressIn(run->event.code, run->id)) {
        tournament.CountEvent(call.player, *run, *progress, call.now);
    }
}

std::optional<EventRun> Events::requireRunning(Call& call, std::string_view code) const {
    auto run = config.calendar.LatestRunAt(call.now);
    if (run && run->running && run->event.code == code) return run;
    call.Refuse("That event is not running");
    return std::nullopt;
}

}  // namespace server
