#pragma once

#include "engine/JsonFwd.h"
#include "engine/Routine.h"
#include "engine/io/Http.h"
#include "wire/Form.h"

#include <functional>
#include <memory>

namespace game {

/// Hears the server's reply. Unless somebody waits on the request, it is never told of a failure: it
/// is then simply not called.
using ReplyCallback = std::function<void(const engine::Json& reply)>;

/// How a request stands to those queued before it.
enum class Precedence {
    /// Dropped while one to its address waits, or while requests are blocked.
    Plain,
    /// Somebody waits on the answer. It takes the place of one to its address that waits, and its
    /// callback is told of a failure too, as {"success": false, "error": why}.
    Awaited,
    /// It takes the place of one to its address that waits, and gets through while requests are blocked.
    Forced,
};

/// Whether the reply is a failure, as the client tells one.
bool IsFailure(const engine::Json& reply);
/// A failure as the client tells one.
engine::Json FailedReply(const std::string& why);

/// A plain client for JSON over HTTP. Offline it sends nothing. Hold it in a shared_ptr: a request
/// under way keeps its client alive, so that a reply is still handled after a change of scene.
class NetworkManager : public std::enable_shared_from_this<NetworkManager> {
public:
    explicit NetworkManager(std::string serverUrl) : serverUrl(std::move(serverUrl)) {}
    virtual ~NetworkManager() = default;

    std::string MURL(std::string_view path) const { return serverUrl + std::string(path); }
    /// "?a=1&b=2", with nothing escaped.
    static std::string GetQuery(const wire::Fields& getData);

    void GetRequest(const std::string& url, ReplyCallback onComplete, const wire::Fields& getData);
    virtual void PostRequest(const std::string& url, wire::Fields fields, ReplyCallback onComplete,
                             Precedence precedence);

protected:
    void send(const engine::HttpRequest& request, ReplyCallback onComplete);
    /// The plain client does report a failure, as {"success": false, "error": why}.
    virtual void handleResponse(const engine::HttpTransfer& finished, const ReplyCallback& onComplete);

private:
    static engine::Routine request(std::shared_ptr<NetworkManager> client,
                                   std::shared_ptr<engine::HttpTransfer> transfer, ReplyCallback onComplete);

    std::string serverUrl;
};

}  // namespace game
