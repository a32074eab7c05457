#pragma once

#include "engine/Time.h"
#include "events/EventData.h"
#include "ui/popups/PopUpHandler.h"

namespace game {

/// Announces an event, with a countdown and a button to join, and later tells that it is over.
class PopUpEventInfoHandler : public PopUpHandler {
public:
    enum class Page { Start, End };

    PopUpEventInfoHandler();

    /// Shows that page for the event that the server has announced.
    void ShowPage(Page newPage, const EventInfoData& art);

protected:
    void OnUpdate() override;

private:
    void showTimeLeft();
    void ButtonClick();
    void windowHidden();

    engine::Image& bg = Add<engine::Image>("Picture");
    engine::Image& icon = Add<engine::Image>("Icon");
    Label& headline = Add<Label>("Headline");
    Label& timerTxt = Add<Label>("Timer");

    std::string currentEventMode;
    engine::Ticks endDt = 0;
    Page page = Page::Start;
};

}  // namespace game
