/*
 * Passes requests on to a server at once, but hands replies back only in Deliver. Send notes the
 * request, takes at most one planned meddling for it, and queues a Call that ties the server's
 * answer to the transfer the game is watching. Deliver then completes each queued call, unless its
 * path is held. Fake, Drop, Rewrite and their like only add to the list of meddlings, where each
 * waits for the first request that it fits.
 */
#include "script/Switchboard.h"

#include "wire/Envelope.h"

namespace script {
namespace {

/// A long run posts a great many saves.
constexpr std::size_t REQUESTS_KEPT = 200;

// The slash makes the match start at a whole segment: "player/save" fits "/api/player/save" but
// not "/api/multiplayer/save".
bool leadsTo(std::string_view url, std::string_view path) {
    return path.empty() || url.ends_with("/" + std::string(path));
}

}  // namespace

void Switchboard::Connect(engine::Http& otherServer, engine::Action pump) {
    server = &otherServer;
    pumpNetwork = std::move(pump);
}

std::shared_ptr<engine::HttpTransfer> Switchboard::Send(const engine::HttpRequest& request) {
    if (heard.size() == REQUESTS_KEPT) heard.pop_front();
    heard.push_back(request);

    // While the server is down no planned meddling is taken, so it is still there for a request
    // after the server is back.
    Meddling meddling = serverIsDown ? Meddling{"", false, [](auto& reply) { reply.error = "Connection refused"; }}
                                     : takeMeddling(request.url);
    // The first answer is let go, and the caller gets the one from the Send below.
    if (meddling.repeated) server->Send(request);
    auto answer = meddling.reachesServer ? server->Send(request) : nullptr;
    auto transfer = std::make_shared<engine::HttpTransfer>();
    // The call keeps only a weak pointer to the caller's transfer, so a request that the game has
    // let go can be noticed.
    calls.push_back({request.url, transfer, std::move(answer), std::move(meddling)});
    return transfer;
}

void Switchboard::Deliver() {
    calls.remove_if([this](Call& call) { return deliver(call); });
}

// Returns true when the call is finished and may leave the list. Only Connect sets pumpNetwork, so
// without it the server's answers must be done before this runs.
bool Switchboard::deliver(Call& call) {
    while (call.answer && !call.answer->done) pumpNetwork();
    // Nobody waits for the reply any more, though the server has already heard the request.
    const auto caller = call.caller.lock();
    if (!caller) return true;
    if (std::ranges::any_of(heldPaths, [&call](const auto& path) { return leadsTo(call.url, path); })) {
        if (!hasGoneSilent(call, *caller)) return false;
        caller->error = "No answer for a minute";
        caller->done = true;
        return true;
    }

    // The answer is copied first, so that the change works on it. A fake has no answer, and its
    // change fills in an empty transfer, so done is set here for both.
    if (call.answer) *caller = *call.answer;
    if (call.meddling.change) call.meddling.change(*caller);
    caller->done = true;
    return true;
}

bool Switchboard::hasGoneSilent(Call& call, const engine::HttpTransfer& caller) {
    // Each reading of a clock moves it on, so only the calls that are held read it: the others must leave the
    // game's time as it was.
    const engine::Ticks now = trueTime.Now();
    // Zero means that the call has not been timed yet. Any change in the byte count starts the
    // wait afresh.
    if (call.heardAt == 0 || caller.downloadedBytes != call.bytesHeard) {
        call.bytesHeard = caller.downloadedBytes;
        call.heardAt = now;
    }
    return now - call.heardAt >= engine::SILENCE_LIMIT_SECONDS * engine::TICKS_PER_SECOND;
}

std::vector<wire::Fields> Switchboard::Posted(std::string_view path) const {
    std::vector<wire::Fields> posts;
    for (const engine::HttpRequest& request : heard) {
        if (leadsTo(request.url, path)) {
            // A request that does not open still gets an empty entry, so the entries match the
            // requests one for one.
            posts.push_back(wire::OpenRequest(request.body, passphrase).value_or(wire::Fields()));
        }
    }
    return posts;
}

std::string Switchboard::LastField(std::string_view path, std::string_view name) const {
    const std::vector<wire::Fields> posts = Posted(path);
    const std::string* value = posts.empty() ? nullptr : wire::FindField(posts.back(), name);
    return value ? *value : "(none)";
}

void Switchboard::Fake(std::string path, const engine::Json& reply) {
    FakeBody(std::move(path), wire::SealReply(engine::WriteJson(reply), passphrase));
}

void Switchboard::FakeBody(std::string path, std::string body) {
    meddlings.push_back({std::move(path), false, [body = std::move(body)](auto& reply) { reply.body = body; }});
}

void Switchboard::Amend(std::string path, engine::Json patch) {
    // In a merge patch, null removes a member, objects are merged, and any other value, arrays
    // included, replaces what was there.
    Rewrite(std::move(path), [patch = std::move(patch)](engine::Json& reply) { reply.merge_patch(patch); });
}

void Switchboard::Drop(std::string path) {
    Tamper(std::move(path), [](auto& reply) { reply.error = "Connection closed"; });
}

void Switchboard::Tamper(std::string path, std::function<void(engine::HttpTransfer&)> change) {
    meddlings.push_back({std::move(path), true, std::move(change)});
}

void Switchboard::Rewrite(std::string path, std::function<void(engine::Json&)> change) {
    Tamper(std::move(path), [this, change = std::move(change)](engine::HttpTransfer& transfer) {
        const auto opened = wire::OpenReply(transfer.body, passphrase);
        // A reply that cannot be opened, or that reports a failure, goes through unchanged.
        if (!opened || !opened->success) return;
        engine::Json reply = engine::ParseJson(opened->json);
        change(reply);
        transfer.body = wire::SealReply(engine::WriteJson(reply), passphrase);
    });
}

void Switchboard::Repeat(std::string path) {
    meddlings.push_back({.path = std::move(path), .repeated = true});
}

std::shared_ptr<engine::HttpTransfer> Switchboard::Waiting(std::string_view path) const {
    for (const Call& call : calls) {
        if (leadsTo(call.url, path) && !call.caller.expired()) return call.caller.lock();
    }
    return nullptr;
}

Switchboard::Meddling Switchboard::takeMeddling(std::string_view url) {
    // The earliest fit is used, so two fakes for one path answer the next two requests in the
    // order they were added.
    const auto found = std::ranges::find_if(meddlings, [url](const Meddling& one) { return leadsTo(url, one.path); });
    if (found == meddlings.end()) return {};
    Meddling taken = std::move(*found);
    meddlings.erase(found);
    return taken;
}

}  // namespace script
