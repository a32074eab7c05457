#pragma once

#include "rewards/trophies/TrophiesController.h"
#include "ui/windows/WindowHandlerBase.h"

namespace game {

/// A button that narrows the desk to one event's trophies or, with no code, shows them all.
class TrophiesFilterHandler : public engine::Button {
public:
    TrophiesFilterHandler(std::string eventCode, engine::Sprite picture) : eventCode(std::move(eventCode)) {
        Add<engine::Image>("Icon", std::move(picture));
    }

    const std::string eventCode;
    engine::Node& backSelectionGlow = AddHidden("Selected");
};

/// The player's own trophies, under a row of filters. It opens on all of them.
class TrophiesWindow : public ObjectWindowHandler, public engine::Singleton<TrophiesWindow> {
public:
    TrophiesWindow();

    /// Opens it on that event's trophies alone.
    void ShowEvent(const std::string& eventCode);

protected:
    void OnEnable() override;

private:
    void addFilter(std::string eventCode, engine::Sprite picture);
    void ChangeFilter(const TrophiesFilterHandler& selected);

    Label& title = Add<Label>("Title", "trophies_title");
    engine::List<TrophiesFilterHandler>& allButtons = Add<engine::List<TrophiesFilterHandler>>("Filters");
    TrophiesController& desk = Add<TrophiesController>("Desk");
};

}  // namespace game
