#pragma once

#include "engine/Json.h"
#include "engine/Time.h"
#include "engine/Types.h"
#include "engine/io/Http.h"
#include "wire/Form.h"

#include <deque>
#include <list>
#include <set>

namespace script {

/// Lies between all the devices and the server, where a test can listen in and meddle. A `path` is
/// the end of an address: "player/save", "cards/17.svg", or "Android/map" for a bundle. An empty
/// one stands for any. Like a real connection, it fails a transfer that has heard nothing for the
/// silence limit, by the true time.
class Switchboard : public engine::Http {
public:
    Switchboard(engine::Http& server, std::string passphrase, engine::Clock& trueTime)
        : server(&server), passphrase(std::move(passphrase)), trueTime(trueTime) {}

    /// `pump` lets a real network get on with its work. A frame waits for the replies that it is owed.
    void Connect(engine::Http& otherServer, engine::Action pump);

    bool IsReachable() const override { return true; }
    std::shared_ptr<engine::HttpTransfer> Send(const engine::HttpRequest& request) override;
    /// Between frames: hands over every reply that is not being held.
    void Deliver();

    /// The fields of each request to that path so far, oldest first. A GET has none.
    std::vector<wire::Fields> Posted(std::string_view path) const;
    /// A field of the last such request; "(none)" when either is missing.
    std::string LastField(std::string_view path, std::string_view name) const;

    /// Each of these is for the next request to the path that has not been provided for.
    /// The server does not hear of it, and this is the reply:
    void Fake(std::string path, const engine::Json& reply);
    /// The same for a body as it stands, with no envelope round it:
    void FakeBody(std::string path, std::string body);
    /// The server answers, and this JSON merge patch is laid over its reply:
    void Amend(std::string path, engine::Json patch);
    /// The server answers, but the connection breaks:
    void Drop(std::string path);
    /// The server answers, and anything at all is done to the transfer:
    void Tamper(std::string path, std::function<void(engine::HttpTransfer&)> change);
    /// The same for the reply inside the envelope, if it is a success:
    void Rewrite(std::string path, std::function<void(engine::Json&)> change);
    /// The server hears the request twice, and the second answer comes back:
    void Repeat(std::string path);
    /// Calls off those that have not happened yet.
    void StopMeddling() { meddlings.clear(); }

    /// The server hears requests to the path, but its replies wait until Release, or until the silence limit.
    void Hold(std::string path) { heldPaths.insert(std::move(path)); }
    void Release() { heldPaths.clear(); }
    /// The oldest request to the path that still waits, for a test to give it some progress. Or null.
    std::shared_ptr<engine::HttpTransfer> Waiting(std::string_view path) const;

    /// While it is, every request fails, though the devices are online.
    bool serverIsDown = false;

private:
    struct Meddling {
        std::string path;
        bool reachesServer = true;
        std::function<void(engine::HttpTransfer&)> change;
        bool repeated = false;
    };
    struct Call {
        std::string url;
        std::weak_ptr<engine::HttpTransfer> caller;
        std::shared_ptr<engine::HttpTransfer> answer;
        Meddling meddling;
        /// When it was first held, then the last time that a byte came, which a test may fake.
        engine::Ticks heardAt = 0;
        std::int64_t bytesHeard = 0;
    };

    Meddling takeMeddling(std::string_view url);
    bool deliver(Call& call);
    /// Whether a held call has waited in silence long enough to fail.
    bool hasGoneSilent(Call& call, const engine::HttpTransfer& caller);

    engine::Http* server;
    engine::Action pumpNetwork;
    std::string passphrase;
    engine::Clock& trueTime;
    std::deque<engine::HttpRequest> heard;
    std::list<Meddling> meddlings;
    std::list<Call> calls;
    std::set<std::string> heldPaths;
};

}  // namespace script
