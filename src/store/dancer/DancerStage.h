#pragma once

#include "engine/Widgets.h"
#include "ui/text/Label.h"

namespace game {

/// The dancer's corner of the town screen: herself with the next multiplier, and a frame with the
/// bonus that runs. With nothing more to offer she leaves, and the make-it-rain shortcuts take her place.
class DancerStage : public engine::Component {
public:
    explicit DancerStage(engine::Action showPopUp);

    /// Puts Lulu on the stage. An event gives `girl` and `girlKicking` its own pictures afterwards.
    void Init();
    void ShowAdButton(bool bonusActive);
    void HideAdButton(bool bonusActive);
    void SetMultipliers(int current, int next);
    void SetTimeLeft(const std::string& text, float share);
    void ShowTimer(bool shown) { TimeFrameText.SetActive(shown); }

    engine::Button& ShowPopUpBtn = Add<engine::Button>("Open");
    engine::Image& girl = ShowPopUpBtn.Add<engine::Image>("Girl");
    engine::Image& girlKicking = ShowPopUpBtn.Add<engine::Image>("GirlKicking");
    engine::Node& ActiveBonusFrame = AddHidden("Frame");
    engine::Button& MakeItRainShortcuts = Add<engine::Button>("Rain");

private:
    void setShown(bool shown, bool bonusActive);
    void slideShortcuts(bool aside);
    void scheduleIdle();
    void playIdle();

    engine::Animator& anim = Add<engine::Animator>("Animator");
    Label& BonusText = ShowPopUpBtn.Add<Label>("Next");
    Label& MultiplierText = ActiveBonusFrame.Add<Label>("Multiplier");
    Label& TimeFrameText = ActiveBonusFrame.Add<Label>("Time");
    engine::Slider& timeCooldownFrame = ActiveBonusFrame.Add<engine::Slider>("Bar");
};

}  // namespace game
