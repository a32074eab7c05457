#pragma once

#include "services/network/Addresses.h"
#include "services/network/NetworkManagerAdapter.h"
#include "services/network/Requests.h"
#include "ui/windows/LoadingOverlay.h"

namespace game {

/// A scene's line to the game server: its client, the requests that go through it and the overlay
/// that shows while the player waits for one. The login scene and the main scene each have their own.
///
///     NetworkRequests::Instance().RequestsPlayer.Check(Guard([this](const engine::Json& reply) { ... }));
class NetworkRequests : public engine::Component, public engine::Singleton<NetworkRequests> {
public:
    /// Every reply stops it.
    LoadingOverlay& loadingOverlayNetwork = Add<LoadingOverlay>("Busy");

private:
    std::shared_ptr<NetworkManagerAdapter> client =
        std::make_shared<NetworkManagerAdapter>(BaseUrl(), loadingOverlayNetwork);

public:
    NetworkManagerAdapter& NetMan = *client;
    PlayerRequests RequestsPlayer{NetMan};
    StoreRequests RequestsStore{NetMan};
    ScoreRequests RequestsScore{NetMan};
};

}  // namespace game
