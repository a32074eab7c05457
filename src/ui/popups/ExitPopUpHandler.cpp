/*
 * Fetches other games to advertise on the farewell window and turns them into buttons that open
 * their links. GetOtherGames sends the request, UpdateGames sifts the reply, and addGame builds a
 * button for each entry that is kept.
 */
#include "ui/popups/ExitPopUpHandler.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/io/Shell.h"
#include "services/network/NetworkRequests.h"

namespace game {
namespace {

/// The server may point at a web page or a store's, and never at a file or a program.
bool isWebOrStoreLink(std::string_view link) {
    const auto hasScheme = [link](const char* scheme) { return link.starts_with(scheme); };
    // The byte is unsigned so that the bytes of non-ASCII letters, 128 and up, do not turn
    // negative and count as blanks.
    return std::ranges::any_of(std::array{"https://", "http://", "market://"}, hasScheme) &&
           std::ranges::none_of(link, [](unsigned char byte) { return byte <= ' '; });
}

}  // namespace

ExitPopUpHandler::ExitPopUpHandler() : SimplePopUpHandler("ui/ExitPopUp") {
    Add<Label>("Title", "exit_popup_title");
    Add<Label>("Description", "exit_popup_description");
    Add<TextButton>("Quit", "exit_popup_quit", engine::RequestQuit);
}

void ExitPopUpHandler::GetOtherGames() {
    NetworkRequests::Instance().RequestsPlayer.GetOtherGames(
        Guard([this](const engine::Json& reply) { UpdateGames(reply); }));
}

void ExitPopUpHandler::UpdateGames(const engine::Json& reply) {
    // Without the list, the old buttons and receivedGames stay as they are.
    if (!reply.contains("otherGames")) return;
    games.DestroyChildren();
    for (const engine::Json& entry : reply.at("otherGames")) {
        const std::string link = engine::TextMember(entry, "androidUrl");
        if (isWebOrStoreLink(link)) {
            // A fourth good link adds no button, but the loop goes on.
            if (games.Count() < SLOTS)
                addGame(engine::TextMember(entry, "name"), engine::TextMember(entry, "image"), link);
        } else if (!link.empty()) {
            engine::LogWarning("Not a web or store address: {}", link);
        }
    }
    receivedGames = true;
}

void ExitPopUpHandler::addGame(const std::string& title, const std::string& imageUrl, const std::string& link) {
    // The link is captured by value, because the caller's string is gone before anyone clicks.
    TextButton& slot = games.Append("", [link] { engine::Desktop().OpenUrl(link); });
    slot.label.SetLiteral(title);
    imgDownloader.LoadImage(imageUrl, slot);
}

}  // namespace game
