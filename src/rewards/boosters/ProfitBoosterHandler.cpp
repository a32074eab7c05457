/*
 * Runs a timed boost and the rest that follows it from one record: a time stamp, a length and a
 * count of taps. Each update goes to updateBoost while a boost is active and to updateCooldown
 * otherwise. Both work out the time left from the clock, so no counter has to be kept running.
 * LastProfitSurgeTs is the start of a boost and then its end, from which the rest is measured. An
 * advert holds back the expiry until it is over.
 */
#include "rewards/boosters/ProfitBoosterHandler.h"

#include "engine/Maths.h"
#include "rewards/deeds/AchievementsManager.h"
#include "store/ads/AdsManager.h"
#include "ui/audio/Sounds.h"

#include <fmt/core.h>

namespace game {
namespace {

using engine::Ticks;
using engine::TICKS_PER_SECOND;

constexpr Ticks TICKS_PER_MILLISECOND = TICKS_PER_SECOND / 1000;
constexpr Ticks FREE_BOOST = ProfitBoosterHandler::BOOSTER_DURATION_IN_SECONDS * TICKS_PER_SECOND;
constexpr engine::Color BOUGHT_FILL{0.91f, 0.64f, 0.16f};
constexpr engine::Color FREE_FILL{0.35f, 0.66f, 0.23f};

// Rounds down to whole seconds. With 3725 seconds left, a bought boost reads 1:02:05.
std::string formatBoost(Ticks left, bool isBought) {
    const Ticks seconds = left / TICKS_PER_SECOND;
    if (!isBought) return fmt::format("{}s", seconds);
    return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

float share(Ticks part, Ticks whole) {
    return static_cast<float>(static_cast<double>(part) / static_cast<double>(whole));
}

}  // namespace

ProfitBoosterHandler::ProfitBoosterHandler() {
    SetLayout("rewards/Piano");
}

void ProfitBoosterHandler::Init() {
    data = {};
    isWatchingAd = false;
    MakeBoosterReady();
}

void ProfitBoosterHandler::SetData(const ProfitBoosterData& saved) {
    data = saved;
    data.BoosterDurationInTicks = std::clamp<Ticks>(saved.BoosterDurationInTicks, 0, wire::MAX_DATE_TICKS);
    data.LastProfitSurgeTs = std::clamp<Ticks>(saved.LastProfitSurgeTs, 0, wire::MAX_DATE_TICKS);
    // The length is tested first because taps made during a rest would otherwise look like time
    // left on a boost. With taps in the record, less than one whole second left counts as over.
    isBoosterActive = data.BoosterDurationInTicks > 0 && boostTimeLeft(TICKS_PER_SECOND) > 0;
    showState();
    ChangedEvent.Raise();
}

void ProfitBoosterHandler::SetPictures(engine::Sprite newIdle, engine::Sprite newPlaying) {
    idlePicture = std::move(newIdle);
    playingPicture = std::move(newPlaying);
    showState();
}

Ticks ProfitBoosterHandler::uncappedTimeLeft() const {
    return data.LastProfitSurgeTs + data.BoosterDurationInTicks + data.ClicksToSpeedCooldown * TICKS_PER_SECOND -
           engine::Now();
}

Ticks ProfitBoosterHandler::boostTimeLeft(Ticks precision) const {
    const Ticks left = uncappedTimeLeft();
    return data.ClicksToSpeedCooldown > 0 ? std::min(left / precision * precision, FREE_BOOST) : left;
}

// Each tap takes a second off. One minute into the rest and after 40 taps, 300 - 40 - 60 = 200
// seconds remain.
Ticks ProfitBoosterHandler::cooldownLeft() const {
    return data.LastProfitSurgeTs + COOLDOWN - data.ClicksToSpeedCooldown * TICKS_PER_SECOND - engine::Now();
}

void ProfitBoosterHandler::UpdateCountdown() {
    if (isBoosterActive) return updateBoost();
    const bool ranOutWhileClosed = data.BoosterDurationInTicks > 0;
    // The rest is dated from the true end of the boost: if that was two minutes ago, three minutes
    // of rest remain. The minimum keeps the end out of the future when SetData has rounded away a
    // last fraction of a second.
    if (ranOutWhileClosed) expire(engine::Now() + std::min<Ticks>(uncappedTimeLeft(), 0));
    updateCooldown();
}

void ProfitBoosterHandler::updateBoost() {
    const Ticks left = boostTimeLeft(TICKS_PER_MILLISECOND);
    if (left <= 0) return expire(engine::Now() + left);
    countdownText.SetText(formatBoost(left, data.IsBought));
    countdownSlider.SetValue(share(left, data.BoosterDurationInTicks));
}

void ProfitBoosterHandler::updateCooldown() {
    const Ticks left = cooldownLeft();
    isBoosterReady = left <= 0;
    // Replaces the value that showState set, so that the piano opens once it has rested.
    pianoAnimator.SetBool("isClosed", !isBoosterReady);
    countdownSlider.SetValue(share(COOLDOWN - left, COOLDOWN));
    if (!isBoosterReady) {
        countdownText.SetText(engine::FormatCountdown(left % engine::TICKS_PER_DAY));
    } else if (countdownText.Key().empty()) {
        countdownText.SetKey("profitbooster_ready");
    }
}

void ProfitBoosterHandler::ButtonPressed() {
    if (isBoosterActive) {
        if (data.IsBought) return;
        countTap();
        RandomAudio("piano", 5).PlayRandomAudioClip();
    } else if (isBoosterReady) {
        ActivateBooster(BOOSTER_DURATION_IN_SECONDS, false);
    } else {
        countTap();
        pianoAnimator.SetTrigger("poke");
    }
}

// One count serves both states, as it lengthens a boost and shortens a rest. Taps are dropped from
// 30 seconds left upwards. During a rest the same test lets through at most 30 taps more than the
// seconds passed: 40 after ten seconds.
void ProfitBoosterHandler::countTap() {
    if (uncappedTimeLeft() >= FREE_BOOST) return;
    engine::AddSaturated(data.ClicksToSpeedCooldown, 1);
    GetAchievement(AchievementIds::Tap_Achievements).IncrementByOne();
    GetAchievement(AchievementIds::Piano_Player).IncrementByOne();
}

void ProfitBoosterHandler::ActivateBooster(int secondsDuration, bool isBought) {
    if (!isBoosterActive) listenToAdverts();
    // Taps that shortened the rest must not lengthen the new boost as well.
    data.ClicksToSpeedCooldown = 0;
    // The extra second lets the countdown be seen at its full length.
    const Ticks length = (Ticks{secondsDuration} + 1) * TICKS_PER_SECOND;
    if (isBoosterActive && isBought == data.IsBought) {
        // A record whose times are no dates is not loaded again.
        data.BoosterDurationInTicks = std::min(data.BoosterDurationInTicks + length, wire::MAX_DATE_TICKS);
    } else {
        isBoosterActive = true;
        data.BoosterDurationInTicks = length;
        data.IsBought = isBought;
        data.LastProfitSurgeTs = engine::Now();
        showState();
    }
    GetAchievement(AchievementIds::Piano_Player).AddToProgress(secondsDuration);
    ChangedEvent.Raise();
}

void ProfitBoosterHandler::expire(Ticks end) {
    if (deactivate(end) && data.IsBought) MakeBoosterReady();
}

bool ProfitBoosterHandler::deactivate(Ticks end) {
    // The boost stays active during an advert, so that onAdvertOver can give the time back. The
    // next update after that tries again.
    if (isWatchingAd) return false;
    isBoosterActive = false;
    isBoosterReady = false;
    data.ClicksToSpeedCooldown = 0;
    data.BoosterDurationInTicks = 0;
    data.LastProfitSurgeTs = end;
    showState();
    stopListeningToAdverts();
    ChangedEvent.Raise();
    return true;
}

void ProfitBoosterHandler::MakeBoosterReady() {
    isBoosterActive = false;
    data.BoosterDurationInTicks = 0;
    // Dated one whole rest ago, so cooldownLeft is at most zero and the next updateCooldown sets
    // isBoosterReady.
    data.LastProfitSurgeTs = engine::Now() - COOLDOWN;
    showState();
}

void ProfitBoosterHandler::ResetProfitBooster() {
    if (!isBoosterActive) {
        MakeBoosterReady();
    } else if (!data.IsBought) {
        deactivate(engine::Now() - COOLDOWN);
    }
}

void ProfitBoosterHandler::listenToAdverts() {
    // Init and MakeBoosterReady can end a boost without unsubscribing, so old subscriptions are
    // cleared before new ones are made.
    stopListeningToAdverts();
    AdsManager& ads = AdsManager::Instance();
    ads.ShowingAd.Subscribe(*this, [this] {
        isWatchingAd = true;
        adStartTs = engine::Now();
    });
    ads.AdWatchedEvent.Subscribe(*this, &ProfitBoosterHandler::onAdvertOver);
    ads.AdWatchErrorEvent.Subscribe(*this, &ProfitBoosterHandler::onAdvertOver);
}

void ProfitBoosterHandler::stopListeningToAdverts() {
    AdsManager& ads = AdsManager::Instance();
    for (engine::Event<>* event : {&ads.ShowingAd, &ads.AdWatchedEvent, &ads.AdWatchErrorEvent})
        event->Unsubscribe(*this);
}

// The time spent on an advert is given back to the boost.
void ProfitBoosterHandler::onAdvertOver() {
    // The exchange ignores an end without a beginning. A 20-second advert moves the start on by 20
    // seconds, which leaves as much boost as when it began.
    if (std::exchange(isWatchingAd, false)) data.LastProfitSurgeTs += engine::Now() - adStartTs;
}

void ProfitBoosterHandler::showState() {
    countdownSlider.SetColor(isBoosterActive && data.IsBought ? BOUGHT_FILL : FREE_FILL);
    pianoAnimator.SetBool("bonus_active", isBoosterActive);
    pianoAnimator.SetBool("isClosed", !isBoosterActive);
    picture.SetSprite(isBoosterActive ? playingPicture : idlePicture);
}

}  // namespace game
