#pragma once

#include "engine/Component.h"

namespace game {

/// The features do not call each other for most changes. They raise events or tell this class, and
/// it passes the change on to whoever must react, and saves.
class Relays : public engine::Component, public engine::Singleton<Relays> {
public:
    void addListeners();

    /// The sack's bonus has been granted, or has ended.
    void onBonusChanged();
    void onAdBonusChanged();
    void onProfitBoosterChanged();
    void onChangedStyle(int newStyle);
    /// Keeps a purchase in the snapshot and forces it onto the server.
    void onIAPBought();
    /// Cancels the notifications of every switch that is off.
    void UpdateAllNotificationSettings();

    void onInvestorEffectivenessChanged();
    /// Shows the profile how many level bonuses have been earned.
    void updateUnlockables();
    /// Tells the games service of every trophy, in case it missed one.
    void reportEarnedTrophies();

    /// The dancer's and the piano's multipliers, each 1 while it is off.
    int getAdsBoost() const;
    int getPianoBoost() const;
};

}  // namespace game
