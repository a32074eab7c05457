/*
 * Plays the part of the purchasing service on the device itself. Listings come from the catalogue,
 * and confirming the sheet writes an order to the orders file before it is announced as pending.
 * The order stays there until Confirm removes it, and FetchPurchases announces whatever the file
 * still holds. All changes to the orders go through keep, so memory and file stay in step.
 */
#include "store/purchasing/PracticeTill.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "store/ShopCatalogue.h"
#include "ui/popups/PopUpManager.h"

namespace game {
namespace {

constexpr float PAYMENT_SECONDS = 0.5f;

Product ListingOf(const ShopItemData& item) {
    const TranslationManager& texts = TranslationManager::Instance();
    return {.id = item.id,
            .title = texts.GetTextWithoutArabicFixing(item.title),
            .description = texts.GetTextWithoutArabicFixing(item.description),
            .priceText = "$" + engine::FormatNumber(item.listPrice, "n2"),
            .price = item.listPrice,
            .currency = "USD"};
}

// A missing field or a wrong type throws, and FetchPurchases catches it.
std::vector<Order> ParseOrders(const std::string& text) {
    std::vector<Order> orders;
    for (const engine::Json& entry : engine::ParseJson(text)) {
        orders.push_back({entry.at("transactionId"), entry.at("productIds"), ""});
    }
    return orders;
}

}  // namespace

void PracticeTill::FetchProducts(const std::vector<std::string>& ids, Outcome onDone) {
    products.clear();
    for (const std::string& id : ids) {
        if (const ShopItemData* item = ShopCatalogue::Instance().FindProduct(id)) products.push_back(ListingOf(*item));
    }
    onDone(true);
}

void PracticeTill::FetchPurchases(Outcome onDone) {
    // Without a file there are simply no orders, which is not an error.
    const std::string text = engine::DataFolder().Read(ORDERS_FILE).value_or("[]");
    try {
        unconfirmed = ParseOrders(text);
    } catch (const std::exception& error) {
        engine::LogError("{} cannot be read, and is put aside: {}", ORDERS_FILE, error.what());
        // The orders file is emptied only once its text has been copied; if the copy fails, the
        // unreadable file stays where it is.
        if (engine::DataFolder().Write(ORDERS_FILE + std::string(".damaged"), text)) keep({});
        return onDone(false);
    }
    // Loops over a copy, since a subscriber that confirms an order at once would replace the list
    // under the loop.
    for (const Order& order : std::vector(unconfirmed)) PurchasePendingEvent.Raise(order);
    onDone(true);
}

void PracticeTill::Purchase(const std::string& productId) {
    const Product* product = FindProduct(productId);
    if (!product) return;
    // The lookup needs no null test here, because FetchProducts lists only products that the
    // catalogue knows.
    productText.SetKey(ShopCatalogue::Instance().FindProduct(productId)->description);
    priceText.SetText(product->priceText);
    sheet.UpdatePopUpInfo([this, productId] { pay(productId); }, [this] { sheet.Hide(); }, GetText("till_title"),
                          GetText("till_description"));
    sheet.ChangeYesText(GetText("till_confirm"));
    sheet.ChangeNoText(GetText("till_cancel"));
    sheet.Show();
}

void PracticeTill::pay(const std::string& productId) {
    sheet.Hide();
    // The start of the device id and the current time tell one transaction from another, which the
    // receipts and Confirm depend on.
    const Order order{fmt::format("practice-{:.8}-{}", engine::Setting("deviceId"), engine::Now()), {productId}, ""};
    std::vector<Order> orders = unconfirmed;
    orders.push_back(order);
    // The order is on file before the half-second wait begins. If the game closes during it, the
    // next FetchPurchases announces the order.
    if (keep(std::move(orders))) return Invoke(PAYMENT_SECONDS, [this, order] { PurchasePendingEvent.Raise(order); });

    PopUpManager::Instance().ShowPopUp(GetText("till_title"), GetText("till_failed"));
    PopUpManager::Instance().MakeOkBox();
}

// If the write fails, the order remains in both memory and file and is announced again by a later
// FetchPurchases.
void PracticeTill::Confirm(const Order& order) {
    std::vector<Order> orders = unconfirmed;
    std::erase_if(orders, [&order](const Order& held) { return held.transactionId == order.transactionId; });
    keep(std::move(orders));
}

bool PracticeTill::keep(std::vector<Order> orders) {
    engine::Json file = engine::Json::array();
    for (const Order& order : orders) {
        file.push_back({{"transactionId", order.transactionId}, {"productIds", order.productIds}});
    }
    // Written first and taken over in memory only on success, so a failed write leaves the earlier
    // list valid in both places.
    if (!engine::DataFolder().Write(ORDERS_FILE, engine::WriteJson(file))) return false;
    unconfirmed = std::move(orders);
    return true;
}

}  // namespace game
