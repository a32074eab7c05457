#pragma once

#include "engine/Component.h"
#include "store/ShopItemData.h"
#include "store/purchasing/PurchasingService.h"

#include <deque>

namespace game {

/// Hands over what has been paid for. An order is granted, then saved, and only then confirmed, so
/// that a crash at any point leaves it with the purchasing service. The record names the orders
/// that it holds, so that one which comes back is not granted again.
class OrderDesk : public engine::Component {
public:
    explicit OrderDesk(PurchasingService& service) : service(service) {}

    void OnPurchasePending(const Order& order) { pending.push_back(order); }

protected:
    void OnUpdate() override;

private:
    struct Purchase {
        std::string productId;
        std::string transactionId;
        std::string currency;
    };

    void settle(const Order& order);
    Purchase purchaseOf(const Order& order, const std::string& cartProductId) const;
    /// False for a product that this game does not know.
    bool ProcessPurchase_General(const Purchase& purchase);
    void report(const Purchase& purchase) const;
    static void RegisterBoughtItem(const ShopItemData& item);

    PurchasingService& service;
    std::deque<Order> pending;
};

}  // namespace game
