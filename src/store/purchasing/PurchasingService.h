#pragma once

#include "engine/Event.h"

#include <algorithm>

namespace game {

/// A product as the purchasing service lists it, in the player's language and currency.
struct Product {
    std::string id;
    std::string title;
    std::string description;
    std::string priceText;
    double price = 0;
    std::string currency;
    bool available = true;
};

/// A purchase that has been paid for.
struct Order {
    std::string transactionId;
    std::vector<std::string> productIds;
    /// Some stores say what was bought only in this, a compact JSON web signature.
    std::string signedTransaction;
};

/// What the game needs of a store that takes money. Every product is a consumable. The service
/// holds on to an order, across restarts, until the game confirms it.
class PurchasingService {
public:
    using Outcome = std::function<void(bool succeeded)>;

    virtual ~PurchasingService() = default;

    virtual void Connect(engine::Action onConnected) = 0;
    virtual void FetchProducts(const std::vector<std::string>& ids, Outcome onDone) = 0;
    virtual const std::vector<Product>& Products() const = 0;
    /// Reports every unconfirmed order as pending again.
    virtual void FetchPurchases(Outcome onDone) = 0;
    /// Nothing is heard of a purchase that fails or is cancelled.
    virtual void Purchase(const std::string& productId) = 0;
    virtual void Confirm(const Order& order) = 0;

    const Product* FindProduct(std::string_view id) const {
        const auto found = std::ranges::find(Products(), id, &Product::id);
        return found == Products().end() ? nullptr : &*found;
    }

    engine::Event<const Order&> PurchasePendingEvent;
};

}  // namespace game
