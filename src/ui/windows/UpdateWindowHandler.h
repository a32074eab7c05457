#pragma once

#include "ui/widgets/TextButton.h"
#include "ui/windows/WindowHandlerBase.h"

namespace game {

/// Tells the player that the server wants a newer game, and where to get it.
class UpdateWindowHandler : public ObjectWindowHandler {
public:
    UpdateWindowHandler();

private:
    Label& bottomDescriptionText = Add<Label>("Description");
    TextButton& linkBtn = Add<TextButton>("Update");
};

}  // namespace game
