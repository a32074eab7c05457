/*
 * Answers the game's HTTP requests by calling a server object directly. Send hands back a transfer
 * that is already finished: answer checks the address, splits it into path and query and passes it
 * to the server, which is made if there is none yet. What goes wrong on the way ends up in the
 * transfer's error and is not thrown at the game. The free functions read the credentials from the
 * settings and check a server's address.
 */
#include "app/InProcessHttp.h"

#include "engine/Strings.h"
#include "wire/Form.h"

#include <regex>

namespace app {
namespace {

constexpr int FIRST_ERROR_STATUS = 400;

// For example, "a+b%20c" is first made "a%2Bb%20c" and then decodes to "a+b c", so a plus sign in
// a path survives.
std::string unescapePath(std::string_view path) {
    // As the value of a form's only field, in which these two would mean something.
    const std::string value = engine::ReplaceAll(engine::ReplaceAll(std::string(path), "+", "%2B"), "&", "%26");
    const std::optional<wire::Fields> form = wire::DecodeForm("path=" + value);
    if (!form) throw std::runtime_error("Malformed address");
    return form->front().second;
}

}  // namespace

std::shared_ptr<engine::HttpTransfer> InProcessHttp::Send(const engine::HttpRequest& request) {
    auto transfer = std::make_shared<engine::HttpTransfer>();
    transfer->done = true;
    try {
        server::Response response = answer(request);
        // An error status fills in the error, but the body is still handed over.
        if (response.status >= FIRST_ERROR_STATUS) transfer->error = "HTTP " + std::to_string(response.status);
        transfer->body = std::move(response.body);
        transfer->contentLength = transfer->downloadedBytes = std::ssize(transfer->body);
    } catch (const std::exception& error) {
        transfer->error = error.what();
    }
    return transfer;
}

server::Server& InProcessHttp::Server() {
    // After Stop, the next call makes a new server from the same settings.
    if (!server) server = std::make_unique<server::Server>(settings, [this] { return clock.Now(); });
    return *server;
}

server::Response InProcessHttp::answer(const engine::HttpRequest& request) {
    // The slash is part of the check, so that a longer host name that merely begins with the
    // origin is refused.
    if (!request.url.starts_with(std::string(wire::IN_PROCESS_ORIGIN) + "/")) throw std::runtime_error("Unknown host");
    const std::string_view target = std::string_view(request.url).substr(wire::IN_PROCESS_ORIGIN.size());
    const std::size_t mark = target.find('?');
    // The method follows from the content type alone: a request without one is a GET, even if it
    // has a body.
    return Server().Handle({.method = request.contentType.empty() ? "GET" : "POST",
                            .path = unescapePath(target.substr(0, mark)),
                            .query = mark == std::string_view::npos ? "" : std::string(target.substr(mark + 1)),
                            .body = request.body});
}

wire::Credentials CredentialsOf(const engine::Settings& settings) {
    return {.passphrase = settings.Get("passphrase"), .token = settings.Get("apiToken")};
}

std::string ParseServerOrigin(std::string address) {
    if (address.ends_with('/')) address.pop_back();
    // The whole text has to match, so an address with a path or query is refused. The second
    // alternative takes an IPv6 address in brackets.
    const std::regex origin(R"(https?://([A-Za-z0-9._-]{1,253}|\[[0-9A-Fa-f:.]{2,45}\])(:[0-9]{1,5})?)");
    if (std::regex_match(address, origin)) return address;
    throw std::runtime_error("--server takes an address like http://127.0.0.1:8642, not \"" + address + "\".");
}

}  // namespace app
