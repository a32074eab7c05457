/*
 * Sends GET and form POST requests and hands the parsed replies to callbacks. Both kinds go
 * through send, which starts a routine that waits for the transfer to be done and then calls the
 * virtual handleResponse, where a derived client can treat the reply in its own way.
 */
#include "services/network/NetworkManager.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "ui/RoutineHost.h"

namespace game {
namespace {

// Turns a transport error, a body that does not parse and a body that is no object into the same
// failure object, so a callback can look up members without checking the type first.
engine::Json readPlainReply(const engine::HttpTransfer& finished) {
    if (!finished.error.empty()) return FailedReply(finished.error);
    try {
        engine::Json reply = engine::ParseJson(finished.body);
        return reply.is_object() ? reply : FailedReply("The reply is not a JSON object");
    } catch (const std::exception& error) {
        return FailedReply(error.what());
    }
}

}  // namespace

bool IsFailure(const engine::Json& reply) {
    const auto success = reply.find("success");
    // A reply without "success" counts as good.
    return success != reply.end() && *success == false;
}

engine::Json FailedReply(const std::string& why) {
    return {{"success", false}, {"error", why}};
}

std::string NetworkManager::GetQuery(const wire::Fields& getData) {
    std::string query;
    for (const auto& [name, value] : getData) query += fmt::format("{}{}={}", query.empty() ? '?' : '&', name, value);
    return query;
}

void NetworkManager::GetRequest(const std::string& url, ReplyCallback onComplete, const wire::Fields& getData) {
    if (!engine::Network().IsReachable()) return;
    const std::string address = url + GetQuery(getData);
    engine::LogInfo("fullurl : {}", address);
    send({.url = address}, std::move(onComplete));
}

// Nothing is queued here, so the precedence has no effect.
void NetworkManager::PostRequest(const std::string& url, wire::Fields fields, ReplyCallback onComplete, Precedence) {
    if (!engine::Network().IsReachable()) return;
    send({url, std::string(wire::FORM_CONTENT_TYPE), wire::EncodeForm(fields)}, std::move(onComplete));
}

void NetworkManager::send(const engine::HttpRequest& prepared, ReplyCallback onComplete) {
    RoutineHost::Instance().StartRoutine(
        request(shared_from_this(), engine::Network().Send(prepared), std::move(onComplete)));
}

// Takes its arguments by value because a coroutine keeps them in its frame: they outlive send's
// return, and the lambda's reference to transfer stays valid during the wait.
engine::Routine NetworkManager::request(std::shared_ptr<NetworkManager> client,
                                        std::shared_ptr<engine::HttpTransfer> transfer, ReplyCallback onComplete) {
    co_await engine::Until([&transfer] { return transfer->done; });
    if (!transfer->error.empty()) engine::LogWarning("Request failed: {}", transfer->error);
    client->handleResponse(*transfer, onComplete);
}

void NetworkManager::handleResponse(const engine::HttpTransfer& finished, const ReplyCallback& onComplete) {
    if (onComplete) onComplete(readPlainReply(finished));
}

}  // namespace game
