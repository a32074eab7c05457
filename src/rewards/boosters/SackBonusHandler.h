#pragma once

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Widgets.h"
#include "rewards/boosters/SackOffer.h"

namespace game {

/// The money sack that is let down over the town every few minutes. Caught before its fuse burns
/// down, it holds a short profit boost, gold or cash. Nothing of it is saved.
class SackBonusHandler : public engine::Component, public engine::Singleton<SackBonusHandler> {
public:
    using RandomBonusType = game::RandomBonusType;

    static constexpr int BOOST_BONUS_MULTIPLIER = 3;

    SackBonusHandler();

    /// Begins the wait for the first sack.
    void Init();
    /// The tap on the sack.
    void ActivateBonus();
    /// Ends a boost whose time is up.
    void checkCurrentBonus();
    /// Ends a running boost at once, as when the player leaves for another mode.
    void EndBoost();

    RandomBonusType BonusType() const { return bonusType; }
    /// The multiplier, the gold or the divisor of the town's profits; 1 once a boost has ended.
    int BonusModifier() const { return bonusModifier; }
    engine::Ticks ActiveBonusEndTs() const { return activeBonusEndTs; }
    bool IsActiveBonus() const { return isActiveBonus; }

    /// A holiday or an event brings a sack of its own.
    void SetPictures(engine::Sprite newClosed, engine::Sprite newOpen);

    /// BonusType and BonusModifier are to be applied.
    engine::Event<> BonusChangedEvent;

    /// The sack does not move on its rope, and stays until it is tapped.
    bool keepInPlace = false;
    /// Otherwise it is only out of reach between its visits.
    bool disableSackWhenInactive = true;

protected:
    void OnCreate() override { Init(); }
    void OnUpdate() override;
    /// A boost that ended during an absence must be over before offline profit is worked out.
    void OnPause(bool /*paused*/) override { checkCurrentBonus(); }

private:
    void assignNewTimestamp(bool force);
    void checkToShow();
    void putBackInPlace();
    void comeDown();
    void leave();
    void open();
    void grant(bool upgraded);
    engine::Tween& moveRope(float from, float to, float seconds);

    RandomBonusType bonusType = RandomBonusType::Boost;
    int bonusModifier = 1;
    engine::Ticks activeBonusEndTs = 0;
    bool isActiveBonus = false;

    engine::Ticks resetTimestamp = 0;
    engine::Ticks showTimestamp = 0;
    bool isShown = false;
    bool awaitingPopupDisplay = false;
    float ropeHeight = 0;
    engine::Random rnd = engine::Random::Shared().Fork();
    engine::Sprite closedPicture = "characters/sack";
    engine::Sprite openPicture = "characters/sack-open";

    engine::Animator& rope = Add<engine::Animator>("Rope");
    engine::Button& sackBtn = AddHidden<engine::Button>("Catch", [this] { ActivateBonus(); });
    engine::Image& picture = sackBtn.Add<engine::Image>("Picture", closedPicture);
    SackOffer offer;
};

}  // namespace game
