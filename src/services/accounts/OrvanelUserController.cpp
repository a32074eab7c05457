/*
 * Passes account requests on to the player requests and boils each JSON reply down to a success
 * flag and a message. Being logged in means only that the ORVANEL_ID preference exists: the
 * queries look at it and Logout deletes it. Login and Register share one reply handler, and both
 * put the password through the same conversion, so a password registered here reads the same at
 * login.
 */
#include "services/accounts/OrvanelUserController.h"

#include "engine/Json.h"
#include "engine/io/Preferences.h"
#include "services/network/NetworkRequests.h"
#include "services/network/ServerPrefs.h"
#include "ui/text/TranslationManager.h"
#include "wire/Form.h"

namespace game {
namespace {

const PlayerRequests& playerRequests() {
    return NetworkRequests::Instance().RequestsPlayer;
}

/// The cipher turns each letter beyond ASCII into "?", which would let any Greek word of the same
/// length pass for a Greek password.
std::string inAscii(std::string_view password) {
    std::string ascii;
    for (const char byte : password) {
        const std::string text(1, byte);
        // The cast matters where char is signed, since bytes from 0x80 up would then be negative
        // and pass for ASCII. A two-byte letter is encoded one byte at a time.
        ascii += static_cast<unsigned char>(byte) < 0x80 ? text : wire::PercentEncode(text);
    }
    return ascii;
}

std::string errorMessage(const engine::Json& reply) {
    // Without both keys there is nothing to translate, so a failure can come with an empty
    // message.
    if (!reply.contains("error") || !reply.contains("errorKey")) return "";
    TextValues values;
    if (reply.contains("email")) values.push_back(engine::AsText(reply.at("email")));
    return GetText(engine::AsText(reply.at("errorKey")), values);
}

/// The reply's flags have stored the account's id by the time this hears of it.
ReplyCallback signingIn(OrvanelUserController::Callback onComplete) {
    return [onComplete = std::move(onComplete)](const engine::Json& reply) {
        // Success is read from the id being there, not from a missing error.
        const bool success = reply.contains("orvanelId");
        if (onComplete) onComplete(success, success ? "" : errorMessage(reply));
    };
}

}  // namespace

bool OrvanelUserController::userIsLoggedIn() const {
    return engine::Prefs().HasKey(prefs::ORVANEL_ID);
}

std::string OrvanelUserController::userID() const {
    return engine::Prefs().GetString(prefs::ORVANEL_ID);
}

void OrvanelUserController::Login(Callback onComplete, bool callShowNoInternetPopUp, const std::string& username,
                                  const std::string& password) {
    playerRequests().OrvanelLogin(signingIn(std::move(onComplete)), callShowNoInternetPopUp, username,
                                  inAscii(password));
}

void OrvanelUserController::Register(Callback onComplete, const std::string& email, const std::string& password,
                                     const std::string& subscribe) {
    if (!userIsLoggedIn()) {
        playerRequests().OrvanelRegister(signingIn(std::move(onComplete)), email, inAscii(password), subscribe);
    } else if (onComplete) {
        // Nothing is sent in this case, and the callback runs before Register returns.
        onComplete(false, "");
    }
}

void OrvanelUserController::ForgotPassword(Callback onComplete, bool callShowNoInternetPopUp,
                                           const std::string& email) {
    const auto onReply = [onComplete = std::move(onComplete)](const engine::Json& reply) {
        // No id comes with this reply, so here a missing error is what counts as success.
        if (onComplete) onComplete(!reply.contains("error"), errorMessage(reply));
    };
    playerRequests().OrvanelForgotPassword(onReply, callShowNoInternetPopUp, email);
}

void OrvanelUserController::Logout(const std::function<void(bool)>& onComplete) {
    engine::Prefs().DeleteKey(prefs::ORVANEL_ID);
    if (onComplete) onComplete(true);
}

}  // namespace game
