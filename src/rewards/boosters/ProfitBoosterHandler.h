#pragma once

#include "engine/Time.h"
#include "engine/Widgets.h"
#include "rewards/boosters/ProfitBoosterData.h"
#include "ui/text/Label.h"

namespace game {

/// The piano. A tap on it doubles all profit for a while, after which it must rest. Further taps
/// draw a tune out or cut the rest short, by a second each. A bought boost ignores taps, outlives
/// resets and needs no rest.
class ProfitBoosterHandler : public engine::Component, public engine::Singleton<ProfitBoosterHandler> {
public:
    static constexpr int BOOSTER_MULTIPLIER = 2;
    static constexpr int BOOSTER_DURATION_IN_SECONDS = 30;
    static constexpr engine::Ticks COOLDOWN = 5 * engine::TICKS_PER_MINUTE;

    ProfitBoosterHandler();

    /// Starts over, ready to play.
    void Init();
    const ProfitBoosterData& Data() const { return data; }
    /// A boost that has run out meanwhile stays in the data until the next UpdateCountdown, for
    /// offline profit to read.
    void SetData(const ProfitBoosterData& saved);

    int BoosterMultiplier() const { return isBoosterActive ? BOOSTER_MULTIPLIER : 1; }
    bool IsBoosterActive() const { return isBoosterActive; }
    bool IsBoosterReady() const { return isBoosterReady; }

    void ButtonPressed();
    /// Lengthens a running boost of the same kind, and replaces one of the other.
    void ActivateBooster(int secondsDuration, bool isBought);
    void MakeBoosterReady();
    void ResetProfitBooster();
    void UpdateCountdown();

    /// A holiday or an event brings an instrument of its own.
    void SetPictures(engine::Sprite newIdle, engine::Sprite newPlaying);

    /// A boost has begun, grown or ended, or other data was installed.
    engine::Event<> ChangedEvent;

protected:
    void OnUpdate() override { UpdateCountdown(); }

private:
    engine::Ticks uncappedTimeLeft() const;
    engine::Ticks boostTimeLeft(engine::Ticks precision) const;
    engine::Ticks cooldownLeft() const;

    void updateBoost();
    void updateCooldown();
    void countTap();
    void expire(engine::Ticks end);
    bool deactivate(engine::Ticks end);
    void listenToAdverts();
    void stopListeningToAdverts();
    void onAdvertOver();
    void showState();

    ProfitBoosterData data;
    bool isBoosterActive = false;
    bool isBoosterReady = false;
    bool isWatchingAd = false;
    engine::Ticks adStartTs = 0;
    engine::Sprite idlePicture = "characters/piano";
    engine::Sprite playingPicture = "characters/piano-playing";

    engine::Button& playBtn = Add<engine::Button>("Play", [this] { ButtonPressed(); });
    engine::Image& picture = playBtn.Add<engine::Image>("Picture", idlePicture);
    engine::Animator& pianoAnimator = Add<engine::Animator>("Animator");
    engine::Slider& countdownSlider = Add<engine::Slider>("Bar");
    Label& countdownText = Add<Label>("Countdown");
};

}  // namespace game
