/*
 * Draws the dancer, the frame of the running bonus and the make-it-rain shortcuts. ShowAdButton
 * and HideAdButton both go through setShown, which brings the dancer on while the shortcuts slide
 * aside, or the reverse. While she is on stage, playIdle and scheduleIdle call each other at
 * random intervals, until setShown cancels the pending call. The texts and the bar are set from
 * outside and do not affect who is on stage.
 */
#include "store/dancer/DancerStage.h"

#include "core/GameManager.h"
#include "engine/Random.h"
#include "events/EventCodes.h"
#include "rewards/boosters/MakeItRainBoosterManager.h"

namespace game {
namespace {

constexpr const char* IDLE = "playIdle";
constexpr engine::Vec2 OFF_STAGE{120, 0};
constexpr float SHORTEST_REST = 4;
constexpr float LONGEST_REST = 9;

}  // namespace

DancerStage::DancerStage(engine::Action showPopUp) {
    SetLayout("store/Dancer");
    ShowPopUpBtn.SetAction(std::move(showPopUp));
    MakeItRainShortcuts.SetAction([] { MakeItRainBoosterManager::Instance().ShowOffers(); });
    // The shortcuts begin aside and disabled, to match the dancer, whom Init puts on the stage.
    MakeItRainShortcuts.SetOffset(OFF_STAGE);
    MakeItRainShortcuts.SetInteractable(false);
    Init();
}

void DancerStage::Init() {
    const bool farsi = TranslationManager::Instance().IsFarsi();
    girl.SetSprite(farsi ? "characters/dancer-gown-idle" : "characters/dancer-idle");
    girlKicking.SetSprite(farsi ? "characters/dancer-gown-twirl" : "characters/dancer-kick");
    anim.SetBool("isShown", true);
}

void DancerStage::ShowAdButton(bool bonusActive) {
    setShown(true, bonusActive);
}

void DancerStage::HideAdButton(bool bonusActive) {
    setShown(false, bonusActive);
}

void DancerStage::setShown(bool shown, bool bonusActive) {
    const std::string& mode = GameManager::Instance().currentEventMode;
    const bool inEvent = mode != DEFAULT_EVENT_MODE;
    // An event's host never leaves. The band tour shows the bonus in its own scenery, with no figures.
    const bool onStage = shown || inEvent;
    const bool showsFigures = mode != EVENT_MODE_BANDTOUR;

    // In an event the frame shows even with no bonus running, except in the band tour. Elsewhere
    // it follows the bonus.
    ActiveBonusFrame.SetActive(inEvent ? showsFigures : bonusActive);
    // The theme park keeps the next multiplier in view even when the button is to be hidden.
    BonusText.SetActive(showsFigures && (shown || mode == EVENT_MODE_THEMEPARK));
    anim.SetBool("isShown", onStage);
    ShowPopUpBtn.SetInteractable(onStage);
    slideShortcuts(onStage);
    // A call may come while an idle is still pending. Without the cancel, each such call would
    // start another chain beside the first.
    CancelInvoke(IDLE);
    if (onStage) scheduleIdle();
}

void DancerStage::slideShortcuts(bool aside) {
    // Clicks are switched at once, without waiting for the slide to finish.
    MakeItRainShortcuts.SetInteractable(!aside);
    // An earlier slide may still be running, and would pull the same offset another way.
    MakeItRainShortcuts.CancelTweens();
    MakeItRainShortcuts.TweenOffset(aside ? OFF_STAGE : engine::Vec2(), aside ? 0.25f : 2.1f)
        .SetEase(engine::Ease::InOutBack);
}

void DancerStage::scheduleIdle() {
    Invoke(IDLE, engine::Random::Shared().Range(SHORTEST_REST, LONGEST_REST), [this] { playIdle(); });
}

void DancerStage::playIdle() {
    // Out of view the animation is skipped, but the next one is still scheduled, so the chain
    // survives until she is visible again.
    if (girl.IsOnScreen()) anim.SetTrigger(engine::Random::Shared().Range(0, 2) == 0 ? "idle_a" : "idle_b");
    scheduleIdle();
}

// At the top level the caller passes the same number twice, so both labels read x5.
void DancerStage::SetMultipliers(int current, int next) {
    MultiplierText.SetText("x" + std::to_string(current));
    BonusText.SetText("x" + std::to_string(next));
}

void DancerStage::SetTimeLeft(const std::string& text, float share) {
    TimeFrameText.SetText(text);
    timeCooldownFrame.SetValue(share);
}

}  // namespace game
