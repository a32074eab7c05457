/*
 * Turns the advert bonus into figures on the event's screen, and shows the duel's present rival.
 * The figures are made in the constructor for the band tour and the theme park only; in other
 * layouts the list stays empty and the loops do nothing. OnCreate works out a first bonus from the
 * saved progress, and OnUpdate then takes it from the adverts panel.
 */
#include "events/screen/EventCharacters.h"

#include "core/GameManager.h"
#include "core/moves/Restarts.h"
#include "engine/Time.h"
#include "events/EventData.h"
#include "store/dancer/AdsPanelHandler.h"

namespace game {
namespace {

/// The lead singer again, in her finale dress. She takes her own place.
constexpr int FINALE_SINGER = 3;

}  // namespace

EventLuluHandler::EventLuluHandler(const EventData& event) : event(event) {
    const bool isBand = event.layout == EventLayout::BandTour;
    if (!isBand && event.layout != EventLayout::ThemePark) return;
    SetLayout(isBand ? "events/Singers" : "events/Popcorn");
    for (int step = 0; step < AdsPanelHandler::MAX_AD_BONUS; ++step) {
        figures.Append(isBand ? event.Picture("singers", step) : event.Picture("popcorn"));
    }
}

void EventLuluHandler::OnCreate() {
    const GameManager& game = GameManager::Instance();
    const EventModeProgressData* mode = game.progressData.eventModeProgressData.Find(game.currentEventMode);
    // The progress goes in, and is checked, only after the screen is built: its time may still be no date.
    const engine::Ticks end =
        mode ? std::clamp<engine::Ticks>(mode->AdsData.AdExpirationTs, 0, wire::MAX_DATE_TICKS) : 0;
    // Without progress for this mode the end is 0, which lies in the past. The limits set above
    // also keep a damaged date from overflowing this subtraction.
    const int bonus = AdsPanelHandler::BonusFor(end - engine::Now());
    if (event.layout == EventLayout::ThemePark) {
        for (int step = 0; step < figures.Count(); ++step) figures[step].SetActive(step < bonus);
    }
    if (event.layout == EventLayout::Duel) AdsPanelHandler::Instance().stage.ShowTimer(bonus > 1);
}

void EventLuluHandler::OnUpdate() {
    AdsPanelHandler& panel = AdsPanelHandler::Instance();
    const int bonus = panel.AdBonus();
    for (int step = 0; step < figures.Count(); ++step) {
        // With a bonus of 3, figures 0, 1 and 2 are shown. With 4, figure 3 appears and figure 0
        // goes, so the singer is not on stage twice.
        const bool hasChanged = event.layout == EventLayout::BandTour && step == 0 && bonus > FINALE_SINGER;
        figures[step].SetActive(step < bonus && !hasChanged);
    }
    if (event.layout == EventLayout::Duel) panel.stage.ShowTimer(bonus > 1);
}

void EventLuluHandler::OnDisable() {
    // The panel is not owned by this screen and may already be gone, hence the check. The timer is
    // turned on again in case the duel had switched it off.
    if (AdsPanelHandler* panel = AdsPanelHandler::TryInstance()) panel->stage.ShowTimer(true);
}

void DuelCharacterHandler::OnUpdate() {
    portraitImg.SetSprite(event.Picture("map/rival", CurrentTown()));
    // The event needs a quote for each town that can be reached, as at() throws beyond the last.
    quoteTxt.SetKey(event.quoteList.at(CurrentTown()));
}

}  // namespace game
