#pragma once

#include "engine/Component.h"
#include "engine/Instances.h"
#include "engine/Time.h"

#include <optional>

namespace game {

class TextButton;

/// The badge that leads into the event and back out. It counts down to the end, and then ends the event.
class EventNotificationHandler : public engine::Component, public engine::Singleton<EventNotificationHandler> {
public:
    EventNotificationHandler();

    /// It shows from the next frame on, if there is any time left.
    void SetEndEventTs(engine::Ticks ticks) { endDt = ticks; }
    bool EndsAt(engine::Ticks ticks) const { return endDt == ticks; }
    void SetEventIcon(engine::Sprite icon);
    /// Forgets the end, and does not end the event.
    void Hide();

protected:
    void OnUpdate() override;

private:
    TextButton& openBtn;
    std::optional<engine::Ticks> endDt;
};

}  // namespace game
