#pragma once

#include "engine/Object.h"
#include "rewards/boosters/SackPrize.h"

namespace game {

class SimplePopUpHandler;

/// The pop-up that says what a sack holds, and may offer more for an advert or for gold. However
/// it is answered or closed, it has exactly one outcome.
class SackOffer : public engine::Object {
public:
    using Outcome = std::function<void(bool upgraded)>;

    void Show(RandomBonusType kind, bool offerUpgrade, Outcome newOutcome);
    /// From Show until the outcome.
    bool IsPending() const { return outcome != nullptr; }

private:
    void showUpgrade(RandomBonusType kind);
    void awaitAnswer(SimplePopUpHandler& popUp);
    engine::Action answer(void (SackOffer::*step)());
    void decline();
    void watchAdvert();
    void upgradeShortly();
    void buy();
    void settle(bool upgraded);

    Outcome outcome;
    engine::Handle<SimplePopUpHandler> shownPopUp;
    bool awaitingAnswer = false;
};

}  // namespace game
