/*
 * Works out the subscription's state from a single expiry time in the progress record, so an
 * extension shows in the next query.
 */
#include "store/Subscription.h"

#include "core/GameManager.h"

namespace game::Subscription {

bool IsRunning() {
    return GameManager::Instance().progressData.noAdSubscriptionExpirationTS >= engine::Now();
}

int DaysLeft() {
    if (!IsRunning()) return 0;
    const engine::Ticks left = GameManager::Instance().progressData.noAdSubscriptionExpirationTS - engine::Now();
    // Whole days are rounded down and one is added: 36 hours left give 1 + 1 = 2.
    return static_cast<int>(left / engine::TICKS_PER_DAY) + 1;
}

// With 3 days left, 30 more give 33; after a lapse, they give 30 from now.
void Extend(int days) {
    engine::Ticks& expiry = GameManager::Instance().progressData.noAdSubscriptionExpirationTS;
    // A record whose times are no dates is not loaded again.
    expiry = std::min(std::clamp(expiry, engine::Now(), wire::MAX_DATE_TICKS) + days * engine::TICKS_PER_DAY,
                      wire::MAX_DATE_TICKS);
}

}  // namespace game::Subscription
