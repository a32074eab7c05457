#pragma once

#include "store/purchasing/PurchasingService.h"
#include "ui/popups/PopUpHandler.h"

#include <optional>

namespace game {

/// Stands in for a store: it sells at the catalogue's list prices, on a sheet that says plainly
/// that no money is charged. Unconfirmed orders are kept in a file of the data folder.
class PracticeTill : public engine::Component, public PurchasingService {
public:
    static constexpr const char* ORDERS_FILE = "store/orders.json";

    void Connect(engine::Action onConnected) override { Invoke(0, std::move(onConnected)); }
    void FetchProducts(const std::vector<std::string>& ids, Outcome onDone) override;
    const std::vector<Product>& Products() const override { return products; }
    void FetchPurchases(Outcome onDone) override;
    void Purchase(const std::string& productId) override;
    void Confirm(const Order& order) override;

private:
    void pay(const std::string& productId);
    bool keep(std::vector<Order> orders);

    PopUpHandler& sheet = Add<PopUpHandler>("Sheet", "store/PracticeTill");
    Label& productText = sheet.Add<Label>("Product");
    Label& priceText = sheet.Add<Label>("Price");

    std::vector<Product> products;
    std::vector<Order> unconfirmed;
};

}  // namespace game
