#pragma once

#include "engine/Component.h"
#include "ui/widgets/TextButton.h"

namespace game {

/// The shop's entry that pays gold for adverts: a few of them in a window of hours that opens with
/// the first. The window and the count are in the record, and shared by all modes.
class IAPAdToGold : public engine::Component {
public:
    static constexpr int COOLDOWN_HOURS = 6;
    static constexpr int MAX_ADS = 6;
    static constexpr int GOLD_PER_AD = 5;

    /// Lights the shop's dot if the player has not looked since a used-up window ended.
    static void CheckLastAdNotification();
    /// Lights it whenever no window is running, as after a launch.
    static void NotifyIfAvailable();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void watchAd();
    void ShowAd();
    void onEarned();
    void payReward();

    Label& title = Add<Label>("Title", "adtogold_title");
    Label& description = Add<Label>("Description", "adtogold_description", TextValues{std::to_string(GOLD_PER_AD)});
    TextButton& adButton = Add<TextButton>("Watch", "", [this] { watchAd(); });
    engine::Node& notificationImg = AddHidden("Badge");

    /// Earned and about to be paid. They count against the limit already.
    int pendingRewards = 0;
};

}  // namespace game
