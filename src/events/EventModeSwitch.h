#pragma once

#include "engine/Component.h"
#include "engine/Instances.h"

#include <string>

namespace game {

class AssetBundle;

/// The way into an event and out of it. Every mode is played by the same managers on the same
/// screen, so a switch saves one mode's part of the record, changes the tables, and loads another's.
class EventModeSwitch : public engine::Component, public engine::Singleton<EventModeSwitch> {
public:
    /// Asks the player whether to join the event or, from inside it, whether to leave.
    void ShowEventPopup();
    /// Asks the server, and with its consent runs `onAccepted` and changes to the event.
    void JoinEvent(const std::string& code, engine::Action onAccepted = nullptr);
    /// To the main game this is immediate. To an event it may have to wait for a download, and may fail.
    void ChangeEventMode(const std::string& newMode);

private:
    void returnToMainGame();
    void LoadDynamicEvent(const std::string& code);
    void LoadEventData(const std::string& code, const AssetBundle& bundle);
    void SwitchEventMode(const std::string& newMode);
};

}  // namespace game
