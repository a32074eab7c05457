/*
 * Fills one pop-up for two moments of an event, its start and its end, with the texts and the end
 * time kept in the preferences. ShowPage stores the page, the mode and the end time, which the
 * button, the countdown and the hide handler read later. The button joins the event on the start
 * page; on the end page it hides the pop-up and then asks for the results.
 */
#include "events/PopUpEventInfoHandler.h"

#include "engine/io/Preferences.h"
#include "events/EventBundles.h"
#include "events/EventCalendar.h"
#include "events/EventCodes.h"
#include "events/EventEnding.h"
#include "events/EventModeSwitch.h"
#include "services/network/ServerPrefs.h"
#include "ui/text/TimeLeft.h"

namespace game {
namespace {

// The image is switched off when there is no picture, so the same pop-up can be reused for an
// event that lacks one.
void showIfAny(engine::Image& image, const engine::Sprite& picture) {
    image.SetSprite(picture);
    image.SetActive(static_cast<bool>(picture));
}

/// The server sends a translation key or, for an event newer than the game, the words themselves.
std::string announcedText(const char* prefKey) {
    return TranslationManager::Instance().GetTextRaw(engine::Prefs().GetString(prefKey));
}

}  // namespace

PopUpEventInfoHandler::PopUpEventInfoHandler() : PopUpHandler("events/InfoPopUp") {
    UpdatePopUpInfo([this] { ButtonClick(); }, [this] { Hide(); });
    noBtn.label.SetActive(false);
    HideWindowEvent.Subscribe(*this, &PopUpEventInfoHandler::windowHidden);
}

void PopUpEventInfoHandler::ShowPage(Page newPage, const EventInfoData& art) {
    const bool start = newPage == Page::Start;
    page = newPage;
    // Kept in a member, so that joining, and the deletion in windowHidden, concern the event that
    // was shown even if another is announced meanwhile.
    currentEventMode = AnnouncedEvent();
    endDt = engine::Prefs().GetLong(prefs::EVENT_TIME_END);

    titleText.SetLiteral(announcedText(prefs::EVENT_NAME));
    descriptionText.SetLiteral(announcedText(start ? prefs::EVENT_DESCRIPTION_START : prefs::EVENT_DESCRIPTION_END));
    headline.SetKey(start ? "event_info_start" : "event_info_end");
    headline.SetActive(currentEventMode != EVENT_MODE_RAILROAD && currentEventMode != EVENT_MODE_RIVERBOAT);
    yesBtn.label.SetKey(start ? "event_info_join" : "event_info_rewards");
    showIfAny(bg, start ? art.popUpStartBg : art.popUpEndBg);
    showIfAny(icon, art.icon);
    timerTxt.SetActive(start);
    // Written once before Show, so that the countdown does not open with the text of an earlier
    // event.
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
    // Here the pop-up is hidden by the callback given to JoinEvent, not at once as on the end
    // page.
    if (page == Page::Start) return EventModeSwitch::Instance().JoinEvent(currentEventMode, Guard([this] { Hide(); }));
    Hide();
    EventEnding::Instance().AskForResults();
}

void PopUpEventInfoHandler::windowHidden() {
    // The page still tells which announcement was closed. Only the end page drops the event's info
    // bundle; after the start page it stays.
    if (page == Page::End) EventBundles::Instance().info.Delete(currentEventMode);
    EventEnding::Instance().CheckEndEventRewardSoon();
}

}  // namespace game
