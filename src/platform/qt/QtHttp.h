#pragma once

#include "engine/io/Http.h"

class QNetworkAccessManager;

namespace platform {

/// HTTP and HTTPS over the real network. Certificates are checked as usual.
class QtHttp : public engine::Http {
public:
    QtHttp();
    ~QtHttp() override;

    /// Whether the machine has any network interface up, its own loopback included.
    bool IsReachable() const override;
    std::shared_ptr<engine::HttpTransfer> Send(const engine::HttpRequest& request) override;

private:
    /// Made on first use, since a game with its own server never needs it.
    std::unique_ptr<QNetworkAccessManager> network;
};

}  // namespace platform
