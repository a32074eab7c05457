/*
 * Turns the events of ParentController, and links that name a parent, into server requests. The
 * replies pass through onReply, which reports an error or refreshes the controller before the
 * follow-up step runs. A link goes through ParentController's SetParent, so it meets the same
 * checks as a typed id.
 */
#include "profile/family/FamilyRequests.h"

#include "engine/Json.h"
#include "profile/Messages.h"
#include "profile/family/ParentController.h"
#include "services/links/DeepLinksHandler.h"
#include "services/network/NetworkRequests.h"

namespace game {
namespace {

const PlayerRequests& requests() {
    return NetworkRequests::Instance().RequestsPlayer;
}

}  // namespace

void FamilyRequests::OnCreate() {
    parentCon.PlayerCheckEvent.Subscribe(*this, [this] { requests().Check(onReply(nullptr)); });
    parentCon.PlayerSetParent.Subscribe(*this, &FamilyRequests::join);
    parentCon.PlayerCancelParent.Subscribe(*this, [this] {
        requests().CancelParent(onReply([] {
            // The gold is taken only after the server's reply, and only if no parent is stored any
            // more.
            if (!ParentController::HasParent()) ParentController::PayForLeaving();
        }));
    });
}

void FamilyRequests::OnStart() {
    DeepLinksHandler::Instance().UpdatedEvent.Subscribe(*this, &FamilyRequests::followLink);
    // A link may have come in before the subscription, so it is looked up once here.
    followLink();
}

void FamilyRequests::followLink() {
    const std::string parentUid = DeepLinksHandler::Instance().GetValue("parent");
    // A player who already has a parent keeps them, and the link is ignored.
    if (parentUid.empty() || ParentController::HasParent()) return;
    setParentSilently = true;
    parentCon.SetParent(parentUid);
}

void FamilyRequests::join(const std::string& parentUid) {
    const auto welcome = [this] {
        if (!setParentSilently) parentCon.ShowParentConfirmation();
    };
    requests().SetParent(onReply(welcome), parentUid);
}

ReplyCallback FamilyRequests::onReply(engine::Action confirmed) {
    return Guard([this, confirmed = std::move(confirmed)](const engine::Json& reply) {
        if (reply.contains("error")) return ShowMessage(GetText("family_update_error"));
        parentCon.RecheckInfo();
        if (confirmed) confirmed();
    });
}

}  // namespace game
