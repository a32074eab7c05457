/*
 * Lets a sack down at random intervals and hands out what it holds. OnUpdate waits for
 * showTimestamp and calls comeDown; a tap then leads through ActivateBonus to open, which draws
 * the prize and lets SackOffer present it. The answer comes back to grant, which sets the bonus
 * before it raises BonusChangedEvent. The next wait starts in assignNewTimestamp, which a running
 * boost puts off until EndBoost.
 */
#include "rewards/boosters/SackBonusHandler.h"

#include "core/GameManager.h"
#include "rewards/deeds/AchievementsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "store/ads/AdsManager.h"
#include "ui/audio/Sounds.h"

namespace game {
namespace {

// The wait is drawn in seconds, so a sack comes two to five minutes after the last one was dealt
// with.
constexpr int MIN_FREQ = 120;
constexpr int MAX_FREQ = 300;
constexpr float FUSE_SECONDS = 12;
constexpr float POPUP_DELAY = 0.3f;

// The sack is let down on a long rope, which burns away above it.
constexpr float ROPE_AT_REST = 140;
constexpr float ROPE_LET_OUT = 1000;
constexpr float ROPE_BURNT = 620;
constexpr float ROPE_GONE = 0;
constexpr float ROPE_JERK_SECONDS = 0.5f;

void logEvent(const std::string& name) {
    AnalyticsManager::Instance().LogEvent(GameManager::Instance().WithModePrefix(name));
}

// Boost has 40 chances in 100, Gold 35 and Profits 25. A roll of 0.6 gives Gold.
RandomBonusType drawKind(engine::Random& rnd) {
    const float roll = rnd.Range(0.0f, 1.0f);
    if (roll <= 0.4f) return RandomBonusType::Boost;
    return roll <= 0.75f ? RandomBonusType::Gold : RandomBonusType::Profits;
}

bool drawUpgradeOffer(engine::Random& rnd, RandomBonusType kind) {
    const float roll = rnd.Range(0.0f, 1.0f);
    if (AdsManager::Instance().CanWatchAd()) return roll <= 0.1666f;
    // Without adverts the upgrade costs gold, and gold for gold would be no offer.
    return kind != RandomBonusType::Gold && roll <= 0.1f;
}

}  // namespace

SackBonusHandler::SackBonusHandler() {
    SetLayout("rewards/Sack");
}

void SackBonusHandler::Init() {
    CancelInvoke();
    StopSound("fuse");
    rope.CancelTweens();
    putBackInPlace();
    assignNewTimestamp(true);
}

void SackBonusHandler::SetPictures(engine::Sprite newClosed, engine::Sprite newOpen) {
    closedPicture = std::move(newClosed);
    openPicture = std::move(newOpen);
    picture.SetSprite(closedPicture);
}

void SackBonusHandler::OnUpdate() {
    checkCurrentBonus();
    checkToShow();
}

void SackBonusHandler::assignNewTimestamp(bool force) {
    if (isActiveBonus && !force) return;
    if (disableSackWhenInactive) sackBtn.SetActive(false);
    showTimestamp = engine::Now() + rnd.Range(MIN_FREQ, MAX_FREQ) * engine::TICKS_PER_SECOND;
    // One second ahead of the visit, which leaves time for the half-second jerk in putBackInPlace.
    resetTimestamp = showTimestamp - engine::TICKS_PER_SECOND;
    isShown = false;
}

void SackBonusHandler::checkCurrentBonus() {
    if (isActiveBonus && engine::Now() >= activeBonusEndTs) EndBoost();
}

void SackBonusHandler::EndBoost() {
    // The flag must be cleared before assignNewTimestamp is called, which would otherwise return
    // without setting a new wait. A second call does nothing.
    if (!std::exchange(isActiveBonus, false)) return;
    // A boost cut short ends now, while one that ran out during an absence keeps its own earlier
    // end.
    activeBonusEndTs = std::min(activeBonusEndTs, engine::Now());
    bonusModifier = 1;
    BonusChangedEvent.Raise();
    assignNewTimestamp(false);
}

void SackBonusHandler::checkToShow() {
    // The call to leave in open can clear isShown while the offer still waits for an answer, so
    // the pending offer has to hold back the next sack by itself.
    if (isShown || offer.IsPending() || isActiveBonus) return;
    const engine::Ticks now = engine::Now();
    if (sackBtn.IsActive() && now >= resetTimestamp) putBackInPlace();
    if (now >= showTimestamp) comeDown();
}

void SackBonusHandler::putBackInPlace() {
    sackBtn.SetActive(false);
    if (!keepInPlace) moveRope(ropeHeight, ROPE_AT_REST, ROPE_JERK_SECONDS);
}

void SackBonusHandler::comeDown() {
    isShown = true;
    awaitingPopupDisplay = false;
    sackBtn.SetActive(true);
    sackBtn.SetInteractable(true);
    picture.SetSprite(closedPicture);
    rope.SetBool("keepInPlace", keepInPlace);
    rope.SetBool("isClicked", false);
    // From a rest height of 140 the rope starts at 1140 and burns down to 620 in 12 seconds.
    // Reaching the end means that the sack was not caught in time.
    if (!keepInPlace) moveRope(ropeHeight + ROPE_LET_OUT, ROPE_BURNT, FUSE_SECONDS).OnComplete([this] { leave(); });
    PlaySound("sack");
    LoopSound("fuse");
}

void SackBonusHandler::leave() {
    sackBtn.SetInteractable(false);
    StopSound("fuse");
    if (keepInPlace) return assignNewTimestamp(false);
    moveRope(ropeHeight, ROPE_GONE, ROPE_JERK_SECONDS).OnComplete([this] { assignNewTimestamp(false); });
}

engine::Tween& SackBonusHandler::moveRope(float from, float to, float seconds) {
    const auto setHeight = [this](float height) {
        ropeHeight = height;
        rope.SetNumber("height", height);
    };
    // Only one tween may drive the height. This also stops the burning rope, with its call to
    // leave, when a caught sack is pulled away.
    rope.CancelTweens();
    setHeight(from);
    return rope.TweenValue(from, to, seconds, setHeight);
}

void SackBonusHandler::ActivateBonus() {
    // Stays set until the next comeDown, so one sack can be opened only once however often it is
    // tapped.
    if (std::exchange(awaitingPopupDisplay, true)) return;
    rope.SetBool("isClicked", true);
    picture.SetSprite(openPicture);
    Invoke("ShowPopupContents", POPUP_DELAY, [this] { open(); });
}

void SackBonusHandler::open() {
    logEvent("sack_click_on_sack");
    leave();
    // The kind changes here but bonusModifier only in grant, so the two belong together only from
    // BonusChangedEvent on.
    bonusType = drawKind(rnd);
    GetAchievement(AchievementIds::Town_Marshal).IncrementByOne();
    if (disableSackWhenInactive) sackBtn.SetActive(false);
    offer.Show(bonusType, drawUpgradeOffer(rnd, bonusType), [this](bool upgraded) { grant(upgraded); });
}

void SackBonusHandler::grant(bool upgraded) {
    if (upgraded) logEvent("sack_extra_reward");
    const SackPrize& prize = upgraded ? UPGRADED_SACK_PRIZE : BASE_SACK_PRIZE;
    switch (bonusType) {
        case RandomBonusType::Boost:
            bonusModifier = BOOST_BONUS_MULTIPLIER;
            activeBonusEndTs = engine::Now() + prize.boostSeconds * engine::TICKS_PER_SECOND;
            isActiveBonus = true;
            break;
        case RandomBonusType::Gold: bonusModifier = prize.gold; break;
        case RandomBonusType::Profits: bonusModifier = prize.profitsDivisor; break;
    }
    BonusChangedEvent.Raise();
    // Does nothing after a Boost, whose next wait begins in EndBoost. Gold and Profits start
    // theirs here.
    assignNewTimestamp(false);
}

}  // namespace game
