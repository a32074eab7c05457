#pragma once

#include "engine/Component.h"

#include <memory>

namespace game {

struct EventData;

/// What only an event has on the town screen, from joining it to leaving: its map and the two
/// buttons that open that, its reset button and its trophies. It holds the event's data for them all.
class EventScreen : public engine::Component {
public:
    explicit EventScreen(std::shared_ptr<const EventData> data);

protected:
    void OnCreate() override;

private:
    std::shared_ptr<const EventData> event;
};

}  // namespace game
