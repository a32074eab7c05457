#pragma once

#include "core/InfiniteNumber.h"
#include "engine/Component.h"
#include "store/ShopItemData.h"

#include <optional>

namespace game {

/// What the boosters do, wherever they were bought.
class GoldBoosters : public engine::Component, public engine::Singleton<GoldBoosters> {
public:
    /// Applies the booster, takes the gold and saves. The seller has checked that the player can pay.
    void onBuyBooster(const ShopItemData& item, int cost);

    /// That many hours of the running businesses' profit.
    static double GetMakeItRainProfit(int hours);
    /// Whether making it rain would pay anything. When not, tells the player so.
    static bool RequireProfit(const ShopItemData& item);
    /// Freezes the cash as the buy pop-up opens, so that the player is paid what it showed.
    void SetMakeItRainProfitTemp(const ShopItemData& item);
    static std::string GetBoosterBuyDescription(const ShopItemData& item);

    static bool IsCardUpgrade(std::string_view id);

protected:
    void OnCreate() override;

private:
    /// These say whether the id was one of theirs.
    bool applyTownBooster(const ShopItemData& item, int cost);
    static bool applyCardUpgrade(const ShopItemData& item, int cost);
    void makeItRain(int hours);

    std::optional<InfiniteNumber> makeItRainProfitTemp;
};

}  // namespace game
