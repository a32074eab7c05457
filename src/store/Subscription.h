#pragma once

/// The no-advert subscription. While it runs, advert rewards are given with no advert.
namespace game::Subscription {

bool IsRunning();
/// A day that has begun counts.
int DaysLeft();
/// From its end, or from now if that has passed.
void Extend(int days);

}  // namespace game::Subscription
