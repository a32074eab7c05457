#pragma once

#include "store/ads/AdsHandlerData.h"
#include "store/dancer/DancerStage.h"
#include "store/dancer/PopUpDancerHandler.h"

namespace game {

/// The advert bonus, which Lulu the dancer hands out. Each step adds two hours to it, up to eight,
/// and the more hours are left the higher it multiplies every business's profit.
class AdsPanelHandler : public engine::Component, public engine::Singleton<AdsPanelHandler> {
public:
    static constexpr int MAX_AD_BONUS = 5;
    /// In hours.
    static constexpr int MAX_AD_BONUS_DURATION = 8;
    static constexpr int GOLD_COST = 25;

    /// The multiplier that a bonus gives with this many ticks left.
    static int BonusFor(std::int64_t timeLeft);

    /// Starts with no bonus, at launch and on entering an event.
    void Init();
    void LateInit();

    const AdsHandlerData& Data() const { return data; }
    /// Installs a loaded record.
    void SetData(const AdsHandlerData& loaded);
    void RefreshActiveState() { changeActiveState(true); }
    void CalculateAdBonus();

    int AdBonus() const { return adBonus; }
    bool IsBonusActive() const { return isBonusActive; }
    /// What profit is multiplied by just now.
    int Boost() const { return isBonusActive ? adBonus : 1; }

    /// A gift of bonus time, which the cap does not touch.
    void AddBonusTicks(std::int64_t ticks);
    void SetAdExprirationTimestamp(std::int64_t ticks);

    void ShowPopUp();
    /// The three ways to take a step.
    void ShowAd();
    void BuyBonus();
    void GetFreeBonus() { onAdWatched(); }

    DancerStage& stage = Add<DancerStage>("Stage", [this] { ShowPopUp(); });
    PopUpDancerHandler& popUp = Add<PopUpDancerHandler>("PopUp");

protected:
    void OnStart() override { stage.ShowAdButton(isBonusActive); }
    void OnUpdate() override;

private:
    std::int64_t timeLeft() const;
    void onAdWatched();
    void setAdBonus(int value);
    void changeActiveState(bool force);
    void showTimeLeft();
    void updateButtons();
    void scheduleNotification() const;

    AdsHandlerData data;
    int adBonus = 1;
    bool isBonusActive = false;
    bool instanceInitialised = false;
};

}  // namespace game
