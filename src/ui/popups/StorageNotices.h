#pragma once

#include "ui/popups/PopUpHandler.h"

namespace game {

/// Tells the player when their progress could not be read or written. It has a window of its own,
/// so that no other message can replace this one, and it stays on top until the player has closed it:
/// whatever asks them something meanwhile waits beneath.
class StorageNotices : public engine::Component {
protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    void tell();

    PopUpHandler& popUp = Add<PopUpHandler>("PopUp");
    bool telling = false;
};

}  // namespace game
