/*
 * Turns the values handed to a row into texts, bar positions and visible panels, and times its
 * small animations. What is shown stays until the next call replaces it; the row remembers only
 * the second last written and when the idle motion is next due. ShowUnlocked chooses between the
 * open and the locked state, and ShowAffordable then refines the locked one.
 */
#include "economy/businesses/BusinessRow.h"

#include "economy/businesses/BusinessSurroundings.h"
#include "engine/Random.h"
#include "ui/audio/Sounds.h"

namespace game {
namespace {

using engine::Random;
using engine::Ticks;

constexpr float IDLE_ANIM_DURATION_MIN = 30;
constexpr float IDLE_ANIM_DURATION_MAX = 60;
constexpr double EXCITE_SECONDS = 0.5;
constexpr float BULLET_SECONDS = 1;
constexpr float LONGEST_HINT_DELAY = 2;
constexpr Ticks LONGEST_SHOWN_SPAN = 10'000 * engine::TICKS_PER_HOUR;

}  // namespace

void ClickyHandler::Play() {
    if (IsActive()) return;
    SetActive(true);
    Invoke(Random::Shared().Range(0.0f, LONGEST_HINT_DELAY), [this] { SetBool("isActive", true); });
}

void ClickyHandler::Stop() {
    if (!IsActive()) return;
    // A stop may come before the random delay has run out, and the waiting call would otherwise
    // still set the flag on a hidden hint.
    CancelInvoke();
    SetBool("isActive", false);
    SetActive(false);
}

void SliderHandler::ChangeEra(const AreaDesign& area) {
    SetColor(area.barColor);
    shadow.SetColor(area.barShadowColor);
}

void BusinessRow::OnCreate() {
    // The first idle motion comes sooner than the later ones, and at a different moment for each
    // row.
    idleAnimTs = engine::GameTime() + Random::Shared().Range(1.0f, IDLE_ANIM_DURATION_MIN);
}

void BusinessRow::ShowBusiness(const BusinessDesign& design) {
    for (Label* label : {&nameTxt, &toUnlockName, &lockedName}) label->SetKey(design.nameKey);
    icon.SetSprite(design.picture);
    iconAccent.SetSprite(design.accent);
}

void BusinessRow::ShowUnlocked(bool unlocked) {
    openPanel.SetActive(unlocked);
    // A locked row counts as too dear until ShowAffordable next says otherwise.
    unlockBtn.SetActive(false);
    lockedPanel.SetActive(!unlocked);
}

void BusinessRow::ShowAffordable(bool affordable) {
    levelUpBtn.SetInteractable(affordable);
    // On an open row only the buy button depends on the money; going on would lay a locked panel
    // over it.
    if (openPanel.IsActive()) return;
    unlockBtn.SetActive(affordable);
    lockedPanel.SetActive(!affordable);
}

void BusinessRow::ShowLevels(int totalLevels, float towardsBonus) {
    levelsTxt.SetText(std::to_string(totalLevels));
    levelSlider.SetValue(towardsBonus);
}

void BusinessRow::ShowProfit(double perCycle, std::optional<double> perSecond) {
    profitTxt.SetText(InfiniteNumber(perCycle).ToStringMinimal("0.##"));
    profitPerSecTxt.SetActive(perSecond.has_value());
    profitPerSecTxt.SetText(perSecond ? InfiniteNumber(*perSecond).ToStringMinimal("0.##") + "/sec" : "");
}

void BusinessRow::ShowCost(int levels, const InfiniteNumber& cost) {
    levelUpBtn.label.SetKey("business_upgrade_buy_multiplier", {std::to_string(levels)});
    const std::string price = cost.ToStringMinimal("n2");
    priceTxt.SetText(price);
    toUnlockPrice.SetText("$ " + price);
    lockedPrice.SetText("$ " + price);
}

void BusinessRow::ShowCycle(float seconds, double ticks, std::optional<double> ticksLeft) {
    const bool tooQuick = seconds <= DURATION_TO_SHOW_STRIPES;
    // With 1 second left of a 4-second cycle the bar stands at 1 - 1/4 = 0.75. Without a cycle it
    // is empty, however quick the business is.
    sliderToCollect.SetValue(!ticksLeft ? 0 : tooQuick ? 1 : static_cast<float>(1 - *ticksLeft / ticks));

    // An empty optional compares as less than any number, so an idle row, like one whose cycle has
    // just run out, shows the length of a whole cycle.
    const Ticks span = engine::TruncateTicks(ticksLeft > 0.0 ? *ticksLeft : ticks);
    const std::int64_t wholeSeconds = span / engine::TICKS_PER_SECOND;
    // The stored second starts at -1, so even a first value of 0 is written.
    if (std::exchange(shownSeconds, wholeSeconds) != wholeSeconds) timeTxt.SetText(TimeText(span));
}

std::string BusinessRow::TimeText(Ticks span) {
    return span < 0 || span > LONGEST_SHOWN_SPAN ? "Inf" : engine::FormatCountdown(span);
}

void BusinessRow::checkIdleAnimation() {
    if (engine::GameTime() <= idleAnimTs) return;
    if (openPanel.IsActive() && iconAnimator.SecondsSince("excite") > EXCITE_SECONDS) iconAnimator.SetTrigger("idle");
    // The due time moves on even if the motion was skipped, for a locked or just excited row, and
    // it counts from the last due time, not from now.
    idleAnimTs += Random::Shared().Range(IDLE_ANIM_DURATION_MIN, IDLE_ANIM_DURATION_MAX);
}

void BusinessRow::playBulletAnimation() {
    // One purchase may pass a hundred bonuses, and one shot does for them all.
    if (bulletAnim.SecondsSince("play") == 0) return;
    levelSlider.SetActive(false);
    bulletAnim.SetActive(true);
    bulletAnim.SetTrigger("play");
    // The end of an earlier shot may still be waiting, and would bring the slider back in the
    // middle of this one.
    bulletAnim.CancelInvoke();
    bulletAnim.Invoke(BULLET_SECONDS, [this] {
        levelSlider.SetActive(true);
        bulletAnim.SetActive(false);
    });
    if (!surroundings::JustLoaded()) RandomAudio::Instance().PlayRandomAudioClip();
}

}  // namespace game
