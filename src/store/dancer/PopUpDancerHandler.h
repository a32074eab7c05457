#pragma once

#include "ui/popups/SimplePopUpHandler.h"
#include "ui/widgets/TextButton.h"

namespace game {

/// Where the dancer offers the next step of the advert bonus.
class PopUpDancerHandler : public SimplePopUpHandler {
public:
    enum class Way { Watch, Buy, Free };

    PopUpDancerHandler();

    void Describe(int adBonus, bool canWatchAd);
    /// Shows that way's button and no other.
    void Offer(Way way, bool interactable);
    void SetCost(int gold) { buyBtn.label.SetText(std::to_string(gold)); }
    void SetTimeLeft(const std::string& text, float share);

    Label& title = Add<Label>("Title", "luludancer_title");

private:
    Label& description = Add<Label>("Description");
    engine::Slider& timeCooldownFrame = Add<engine::Slider>("Bar");
    Label& timeText = Add<Label>("Time");
    TextButton& watchBtn = Add<TextButton>("Watch", "luludancer_watch");
    TextButton& buyBtn = AddHidden<TextButton>("Buy");
    TextButton& freeBtn = AddHidden<TextButton>("Free", "luludancer_free");
};

}  // namespace game
