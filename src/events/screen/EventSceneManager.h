#pragma once

#include "engine/Component.h"
#include "engine/Instances.h"
#include "engine/widgets/Image.h"
#include "ui/widgets/Alterations.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class Label;
struct EventData;

/// Dresses the one town screen and its windows for an event, puts away what belongs to the main
/// game alone, and adds the event's own buttons and map. It notes how to undo each change as it
/// makes it, so the main game comes back just as it was left.
class EventSceneManager : public engine::Component, public engine::Singleton<EventSceneManager> {
public:
    /// With nothing, for the main game.
    void setUpEventModeElements(std::shared_ptr<const EventData> event);

private:
    void dressTown(const EventData& event);
    void dressWindows(const EventData& event);
    void hideMainGameButtons();
    void addEventScreen(std::shared_ptr<const EventData> event);

    void swapKey(Label& label, const std::string& key);
    void swapColor(engine::Node& node, engine::Color color);
    void hide(engine::Node& node);

    // The views take these in place of their own, where they are set.
    engine::Image& titleBoard = Add<engine::Image>("TitleBoard");
    engine::Node& rowColor = Add("Row");
    engine::Node& panelColor = Add("Panel");

    Alterations undoSteps;
};

}  // namespace game
