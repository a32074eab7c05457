#include "events/PopUpEventInfoHandler.h"

#include "engine/io/Preferences.h"
#include "events/EventBundles.h"
#include "events/EventCalendar.h"
#include "events/EventCodes.h"
#include "events/EventEnding.h"
#include "events/EventModeSwitch.h"
#include "services/network/ServerPrefs.h"

namespace game {
namespace {

void showIfAny(engine::Image& image, const engine::Sprite& picture) {
    image.SetSprite(picture);
    image.SetActive(static_cast<bool>(picture));
}

}  // namespace

PopUpEventInfoHandler::PopUpEventInfoHandler() : PopUpHandler("events/InfoPopUp") {
    UpdatePopUpInfo([this] { ButtonClick(); }, [this] { Hide(); });
    noBtn.label.SetActive(false);
    HideWindowEvent.Subscribe(*this, &PopUpEventInfoHandler::windowHidden);
}

void PopUpEventInfoHandler::ShowPage(Page newPage, const EventInfoData& art) {
    const engine::Preferences& prefs = engine::Prefs();
    const bool start = newPage == Page::Start;
    page = newPage;
    currentEventMode = AnnouncedEvent();
    endDt = prefs.GetLong(prefs::EVENT_TIME_END);

    // The server may send keys. Any other words are shown as they come.
    titleText.SetKey(prefs.GetString(prefs::EVENT_NAME));
    descriptionText.SetKey(prefs.GetString(start ? prefs::EVENT_DESCRIPTION_START : prefs::EVENT_DESCRIPTION_END));
    headline.SetKey(start ? "event_info_start" : "event_info_end");
    headline.SetActive(currentEventMode != EVENT_MODE_RAILROAD && currentEventMode != EVENT_MODE_RIVERBOAT);
    yesBtn.label.SetKey(start ? "event_info_join" : "event_info_rewards");
    showIfAny(bg, start ? art.popUpStartBg : art.popUpEndBg);
    showIfAny(icon, art.icon);
    timerTxt.SetActive(start);
    showTimeLeft();
    Show();
}

void PopUpEventInfoHandler::OnUpdate() {
    showTimeLeft();
    PopUpHandler::OnUpdate();
}

void PopUpEventInfoHandler::showTimeLeft() {
    timerTxt.SetText(FormatTimeLeft(endDt - engine::Now()));
}

void PopUpEventInfoHandler::ButtonClick() {
    if (page == Page::Start) return EventModeSwitch::Instance().JoinEvent(currentEventMode, Guard([this] { Hide(); }));
    Hide();
    EventEnding::Instance().AskForResults();
}

void PopUpEventInfoHandler::windowHidden() {
    if (page == Page::End) EventBundles::Instance().info.Delete(currentEventMode);
    EventEnding::Instance().CheckEndEventRewardSoon();
}

}  // namespace game
