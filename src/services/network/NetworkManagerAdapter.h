#pragma once

#include "engine/Event.h"
#include "engine/Time.h"
#include "services/network/NetworkManager.h"

#include <deque>

namespace game {

class LoadingOverlay;

/// The game server's client: a queue with one enciphered request in flight. A reply reaches its
/// callback only when none of its flags has ended the handling, and when it is a success or somebody
/// waits on the request.
class NetworkManagerAdapter : public NetworkManager {
public:
    NetworkManagerAdapter(std::string serverUrl, LoadingOverlay& loadingScreen);

    /// Dropped without a word when offline, when blocked and not forced, or when a plain request to the
    /// same address is waiting. Orders are never dropped, and a save with "force" replaces a waiting save.
    void PostRequest(const std::string& url, wire::Fields fields, ReplyCallback onComplete,
                     Precedence precedence) override;
    void SendNextPostRequest();
    /// Another device has taken the game over, and only the forced request that takes it back gets through.
    bool IsBlocking() const { return blockingRequests; }
    void StopBlocking() { blockingRequests = false; }

    /// The server wants a newer game. Raised once.
    engine::Event<> UpdateGameEvent;
    /// The cloud holds another game, or a further one: the reply's "latestSave".
    engine::Event<const engine::Json&> PromptSyncResponseEvent;

protected:
    void handleResponse(const engine::HttpTransfer& finished, const ReplyCallback& onComplete) override;

private:
    struct Request {
        std::string url;
        wire::Fields data;
        ReplyCallback onComplete;
    };

    void enqueue(Request request, Precedence precedence);
    /// `answered` tells whether the caller has had the reply, in case it throws.
    void handleBody(const std::string& body, const ReplyCallback& onComplete, bool& answered);
    /// These tell whether the handling of the reply goes on.
    bool applySteeringFlags(const engine::Json& reply);
    bool applyForceLoad(const engine::Json& reply);
    void announceUpdate();

    engine::Handle<LoadingOverlay> loadingScreen;
    std::deque<Request> requestList;
    engine::Ticks lastRequestTs = engine::Now();
    bool sendingRequest = false;
    bool blockingRequests = false;
    bool updateGameIndication = false;
};

}  // namespace game
