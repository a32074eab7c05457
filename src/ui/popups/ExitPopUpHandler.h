#pragma once

#include "engine/JsonFwd.h"
#include "services/content/ImageDownloader.h"
#include "ui/popups/SimplePopUpHandler.h"
#include "ui/widgets/TextButton.h"

namespace game {

/// The farewell: our other games, and the button that really quits.
class ExitPopUpHandler : public SimplePopUpHandler, public engine::Singleton<ExitPopUpHandler> {
public:
    static constexpr int SLOTS = 3;

    ExitPopUpHandler();

    void GetOtherGames();
    /// Fills the slots from the server's reply.
    void UpdateGames(const engine::Json& reply);

    /// Until then there is nothing to show, and the game quits at once.
    bool receivedGames = false;

private:
    void addGame(const std::string& title, const std::string& imageUrl, const std::string& link);

    ImageDownloader& imgDownloader = Add<ImageDownloader>("Images");
    engine::List<TextButton>& games = Add<engine::List<TextButton>>("Games");
};

}  // namespace game
