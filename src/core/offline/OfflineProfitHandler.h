#pragma once

#include "core/InfiniteNumber.h"
#include "engine/Time.h"
#include "ui/popups/SimplePopUpHandler.h"
#include "ui/widgets/TextButton.h"

namespace game {

/// The newspaper that tells what the town earned while the player was away, and offers to double
/// it for an advert or for gold. Its very first edition is a welcome, with no figures.
class OfflineProfitHandler : public SimplePopUpHandler, public engine::Singleton<OfflineProfitHandler> {
public:
    /// Absent while the welcome is still to be shown.
    static constexpr const char* PREFS_KEY_FIRST_TIMER = "firstTimer";

    OfflineProfitHandler();

    void UpdateInfo(engine::Ticks duration, InfiniteNumber newProfits);
    void Show() override;

    engine::Event<InfiniteNumber> DoubleProfits;

protected:
    void OnUpdate() override { refreshOffer(); }

private:
    void showWelcome(bool welcome);
    void onHideWindow();
    void scheduleIdle();
    void refreshOffer();
    void showProfit(double amount);

    void ShowAd();
    void onAdWatch();
    void onGoldPay();
    void doubleProfit();

    Label& headline = Add<Label>("Headline");
    engine::Image& background = Add<engine::Image>("Picture");
    Label& welcomeText = AddHidden<Label>("Welcome", "offline_welcome_description");
    engine::Animator& infoPanel = Add<engine::Animator>("Info");
    Label& awayText = infoPanel.Add<Label>("Away");
    Label& earnedText = infoPanel.Add<Label>("Earned");
    Label& offerText = infoPanel.Add<Label>("Offer");
    TextButton& watchAdBtn = infoPanel.Add<TextButton>("Watch", "offline_double_advert", [this] { ShowAd(); });
    TextButton& goldBtn = infoPanel.Add<TextButton>("Gold", "", [this] { onGoldPay(); });
    TextButton& continueBtn = Add<TextButton>("Continue", "", [this] { Hide(); });

    InfiniteNumber profit;
    bool watchedAd = false;
};

}  // namespace game
