#pragma once

#include <memory>
#include <string>
#include <thread>

#include "server/Server.h"

namespace httplib {
class Server;
}

namespace server {

/// Puts a Server behind HTTP, on threads of its own, for as long as this object lives.
class HttpHost {
public:
    /// Port 0 takes any free port. Throws when the address cannot be listened on.
    HttpHost(Server& server, const std::string& address, int port);
    ~HttpHost();

    int Port() const { return port; }

private:
    std::unique_ptr<httplib::Server> http;
    int port;
    std::thread listener;
};

}  // namespace server
