#pragma once

#include "engine/Widgets.h"
#include "ui/widgets/TextButton.h"

namespace game {

class Achievement;

/// The star, or the cup, that stands for one stage of a deed.
class StageController : public engine::Image {
public:
    void SetAsTrophy(bool isTrophy) { SetSprite(isTrophy ? "icons/trophy" : "icons/star"); }
    void SetComplete(bool isComplete) { SetAlpha(isComplete ? 1 : 0.22f); }
};

/// One achievement's row in the deeds window.
class HeroicDeedHandler : public engine::Node {
public:
    explicit HeroicDeedHandler(Achievement& achievement);

    const Achievement& AchievementRef() const { return achievement; }
    void UpdateData();
    bool CanClaimReward() const;
    void Claim();
    engine::Button& GetClaimButtonGo() { return claimBtn; }

    /// With the gold of the stage being claimed.
    engine::Event<int> EarnRewardEvent;

private:
    void showProgress();

    Achievement& achievement;

    engine::Image& icon = Add<engine::Image>("Icon");
    Label& titleTxt = Add<Label>("Title");
    Label& descriptionTxt = Add<Label>("Description");
    Label& stageTxt = Add<Label>("Stage");
    Label& progressTxt = Add<Label>("Progress");
    engine::Slider& progressSlider = Add<engine::Slider>("Bar");
    TextButton& claimBtn = Add<TextButton>("Claim", "deeds_claim", [this] { Claim(); });
    Label& rewardTxt = claimBtn.Add<Label>("Reward");
    engine::Node& completedImgGo = AddHidden("Completed");
    engine::List<StageController>& stagesControllers = Add<engine::List<StageController>>("Stages");
};

}  // namespace game
