#pragma once

#include "core/InfiniteNumber.h"
#include "economy/businesses/BusinessTables.h"
#include "engine/Time.h"
#include "engine/Widgets.h"
#include "ui/widgets/BtnHelper.h"
#include "ui/widgets/TextButton.h"

namespace game {

/// The hand that asks for a tap on a row that stands idle.
class ClickyHandler : public engine::Animator {
public:
    void Play();
    void Stop();
};

/// The cycle bar, in its area's colours. Its view draws the shadow a little ahead of it.
class SliderHandler : public engine::Slider {
public:
    void ChangeEra(const AreaDesign& area);

    engine::Node& stripes = AddHidden("Stripes");

private:
    engine::Node& shadow = Add("Shadow");
};

/// What the player sees of a business, and its buttons. It holds no rule: a BusinessHandler tells
/// it what to show. The steps that are called every frame format nothing until it has changed.
class BusinessRow : public engine::Component {
public:
    /// A cycle this short, in seconds, is too quick for a moving bar.
    static constexpr float DURATION_TO_SHOW_STRIPES = 0.5f;
    /// Seconds between the purchases of a held buy button: the first wait, and the least it shrinks to.
    static constexpr float HOLD_FIRST_REPEAT = 0.5f;
    static constexpr float HOLD_FASTEST_REPEAT = 0.1f;

    /// "03:05:09", or "Inf" for a span that nobody would wait out.
    static std::string TimeText(engine::Ticks span);

    void ShowBusiness(const BusinessDesign& design);
    void ShowUnlocked(bool unlocked);
    void ShowAffordable(bool affordable);
    void ShowLevels(int totalLevels, float towardsBonus);
    void ShowProfit(double perCycle, std::optional<double> perSecond);
    void ShowCost(int levels, const InfiniteNumber& cost);
    /// `ticksLeft` is empty while no cycle runs.
    void ShowCycle(float seconds, double ticks, std::optional<double> ticksLeft);
    void ShowStripes(bool shown) { sliderToCollect.stripes.SetActive(shown); }
    void ShowTapHint(bool shown) { shown ? clicky.Play() : clicky.Stop(); }

    void Excite() { iconAnimator.SetTrigger("excite"); }
    /// The row is set anew, for another game, town or business, and a buy button held down buys no more.
    void EndHold() { holdToBuy.Release(); }

    void checkIdleAnimation();
    void playBulletAnimation();

    /// One of these three shows: the open business, or a locked one that can or cannot be paid for.
    engine::Node& openPanel = AddHidden("Open");
    engine::Button& unlockBtn = AddHidden<engine::Button>("Unlock");
    engine::Node& lockedPanel = Add("Locked");

    engine::Button& tapBtn = openPanel.Add<engine::Button>("Tap");
    TextButton& levelUpBtn = openPanel.Add<TextButton>("Buy");
    engine::Button& levelsBtn = openPanel.Add<engine::Button>("Bonuses");
    /// Held, the buy button buys again and again, faster as it goes.
    BtnHelper& holdToBuy =
        levelUpBtn.Add<BtnHelper>("Repeat", levelUpBtn, nullptr, HOLD_FIRST_REPEAT, HOLD_FASTEST_REPEAT);
    SliderHandler& sliderToCollect = openPanel.Add<SliderHandler>("Cycle");

protected:
    void OnCreate() override;

private:
    engine::Image& icon = Add<engine::Image>("Icon");
    engine::Image& iconAccent = Add<engine::Image>("Accent");
    engine::Animator& iconAnimator = Add<engine::Animator>("Motion");
    ClickyHandler& clicky = openPanel.AddHidden<ClickyHandler>("Hint");

    Label& nameTxt = openPanel.Add<Label>("Name");
    Label& timeTxt = openPanel.Add<Label>("Time");
    Label& profitTxt = openPanel.Add<Label>("Profit");
    Label& profitPerSecTxt = openPanel.AddHidden<Label>("PerSecond");
    Label& levelsTxt = openPanel.Add<Label>("Levels");
    engine::Slider& levelSlider = openPanel.Add<engine::Slider>("NextBonus");
    engine::Animator& bulletAnim = openPanel.AddHidden<engine::Animator>("Bullet");
    Label& priceTxt = levelUpBtn.Add<Label>("Price");

    Label& toUnlockName = unlockBtn.Add<Label>("Name");
    Label& toUnlockPrice = unlockBtn.Add<Label>("Price");
    Label& toUnlockCall = unlockBtn.Add<Label>("Call", "business_unlock");
    Label& lockedName = lockedPanel.Add<Label>("Name");
    Label& lockedPrice = lockedPanel.Add<Label>("Price");

    std::int64_t shownSeconds = -1;

    /// In game time.
    double idleAnimTs = 0;
};

}  // namespace game
