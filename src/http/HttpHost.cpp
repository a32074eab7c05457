#include "http/HttpHost.h"

#include <fmt/format.h>
#include <httplib.h>

namespace server {
namespace {

Request requestFrom(const httplib::Request& http) {
    const std::size_t mark = http.target.find('?');
    const bool behindTls = http.get_header_value("X-Forwarded-Proto") == "https";
    return {.method = http.method,
            .path = http.path,
            .query = mark == std::string::npos ? "" : http.target.substr(mark + 1),
            .origin = (behindTls ? "https://" : "http://") + http.get_header_value("Host")};
}

/// The library's own reading refuses forms of more than 8 KiB, which a save exceeds. Of a body that
/// is too large we keep just enough for the server to see that it is.
std::string readBody(const httplib::ContentReader& read) {
    std::string body;
    read([&](const char* data, std::size_t size) {
        body.append(data, std::min(size, MAX_BODY_BYTES + 1 - body.size()));
        return true;
    });
    return body;
}

void send(const Response& response, httplib::Response& http) {
    http.status = response.status;
    http.set_content(response.body, response.contentType);
}

/// The library's default would let a second server share the port without a word.
void reuseAddressOnly(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

void route(httplib::Server& http, Server& server) {
    // Matching by pattern recurses once per character, so a long path must never get that far.
    http.set_pre_routing_handler([&server](const httplib::Request& in, httplib::Response& out) {
        constexpr std::size_t MAX_POST_PATH = 256;
        if (in.method == "POST" && in.path.size() <= MAX_POST_PATH && !in.is_multipart_form_data()) {
            return httplib::Server::HandlerResponse::Unhandled;
        }
        send(server.Handle(requestFrom(in)), out);
        return httplib::Server::HandlerResponse::Handled;
    });
    http.Post(".*", [&server](const httplib::Request& in, httplib::Response& out, const httplib::ContentReader& read) {
        Request request = requestFrom(in);
        request.body = readBody(read);
        send(server.Handle(request), out);
    });
}

}  // namespace

HttpHost::HttpHost(Server& server, const std::string& address, int port)
    : http(std::make_unique<httplib::Server>()), port(port) {
    route(*http, server);
    http->set_socket_options(reuseAddressOnly);
    http->set_tcp_nodelay(true);
    // An open connection holds one of a few threads, and a game posts about once a minute.
    http->set_keep_alive_max_count(1);

    if (port == 0) this->port = http->bind_to_any_port(address);
    if (port == 0 ? this->port < 0 : !http->bind_to_port(address, port)) {
        throw std::runtime_error(fmt::format("Cannot listen on {}:{}", address, port));
    }
    listener = std::thread([this] { http->listen_after_bind(); });
    // Stopping has no effect until the listener runs.
    while (!http->is_running()) std::this_thread::yield();
}

HttpHost::~HttpHost() {
    http->stop();
    listener.join();
}

}  // namespace server
