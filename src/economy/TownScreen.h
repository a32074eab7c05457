#pragma once

#include "engine/Widgets.h"
#include "ui/widgets/TextButton.h"

namespace game {

/// The screen that the game is played on, in every mode. Nearly all that it shows belongs to other
/// components, which scenes/economy/Town.qml places by their paths.
class TownScreen : public engine::Component, public engine::Singleton<TownScreen> {
public:
    TownScreen();

    /// Says where the player is, and opens the map.
    TextButton& placeBtn = Add<TextButton>("Place");

protected:
    void OnLateUpdate() override;

private:
    int shownTown = -1;
};

}  // namespace game
