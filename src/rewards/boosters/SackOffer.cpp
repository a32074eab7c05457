#include "rewards/boosters/SackOffer.h"

namespace game {

// WIRE(SackOffer): the pop-up, once the wallet and the adverts are in
void SackOffer::Show(RandomBonusType, bool, Outcome newOutcome) {
    newOutcome(false);
}

}  // namespace game
