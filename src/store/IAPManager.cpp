/*
 * Connects the shop window to the purchasing service, and leads a tap on a gold cell to the
 * question whether to buy. At start it connects, asks for the products' details and polls until
 * they are there, then fills the cells, caches the details and opens the store by setting
 * `initialized`. A tap first has the progress checked by the server, whose answer opens the buy
 * pop-up; a yes there passes the item to PlatformPaymentsManager. InitPurchaseStore is the step
 * that hands a product id to the service, and it refuses until the products have arrived.
 */
#include "store/IAPManager.h"

#include "core/GameManager.h"
#include "core/moves/Restarts.h"
#include "core/saving/RecordInstaller.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/io/Preferences.h"
#include "services/PlatformPaymentsManager.h"
#include "services/network/NetworkRequests.h"
#include "store/GoldBoosters.h"
#include "store/ShopCatalogue.h"
#include "store/purchasing/BuyTexts.h"
#include "store/purchasing/OrderDesk.h"
#include "store/purchasing/PracticeTill.h"
#include "store/shop/ShopWindow.h"
#include "ui/popups/PopUpManager.h"
#include "ui/popups/PopUpPatentHandler.h"

namespace game {
namespace {

constexpr float PRODUCTS_RETRY_SECONDS = 0.5f;

}  // namespace

// Members are initialised in the order in which the header declares them, so `service` must stay
// declared above `orders`, which is built with a reference to it.
IAPManager::IAPManager()
    : window(Add<ShopWindow>("Window")),
      patentPopUp(Add<PopUpPatentHandler>("BuyCard")),
      service(Add<PracticeTill>("Till")),
      orders(Add<OrderDesk>("Orders", service)) {}

void IAPManager::OnCreate() {
    // Whatever was cached before is dropped, so LoadCachedData finds products only after
    // onInitialized or SetFetchedItemsToCache has stored them anew.
    engine::Prefs().DeleteKey(CachedItems);
    ShopManager::Instance().shopWindow = window;

    window.ShowWindowEvent.Subscribe(*this, [] { PlatformPaymentsManager::Instance().OnItemsFetchedCallback(); });
    window.gold.buyEvent.Subscribe(*this, [this](IAPCell& cell) { onCheckProgress(cell.Item); });
    window.boosters.BuyBoosterEvent.Subscribe(GoldBoosters::Instance(), &GoldBoosters::onBuyBooster);
    // Cards and boosters each have their own event; both are passed on as BoughtSomething, so a
    // listener needs to know only this class.
    for (engine::Event<>* bought : {&window.cards.BoughtEvent, &window.boosters.BoughtEvent}) {
        bought->Subscribe(*this, [this] { BoughtSomething.Raise(); });
    }
    // Subscribed here, before OnStart connects, so that the desk is already listening when the
    // fetch of purchases brings back an unfinished order.
    service.PurchasePendingEvent.Subscribe(orders, &OrderDesk::OnPurchasePending);
}

void IAPManager::OnStart() {
    InitializePurchasing();
    PlatformPaymentsManager::Instance().GetStoreItems();
    CheckHideCardsEvent();
}

void IAPManager::InitializePurchasing() {
    // Once the products are in, further calls do nothing. Until then a call connects again.
    if (!initialized) service.Connect(Guard([this] { fetchProducts(); }));
}

void IAPManager::fetchProducts() {
    std::vector<std::string> ids;
    const ShopCatalogue& catalogue = ShopCatalogue::Instance();
    for (const ShopItemList* list : {&catalogue.GoldDollarsShop, &catalogue.SubscriptionShop}) {
        for (const ShopItemData& item : list->Items) ids.push_back(item.id);
    }
    // The purchases are asked for only when the products have been fetched. A failure is logged
    // and ends this chain.
    service.FetchProducts(ids, Guard([this](bool fetched) {
                              if (!fetched) return engine::LogError("OnProductsFetchFailed");
                              // An order that an earlier run did not finish comes back as pending.
                              service.FetchPurchases([](bool succeeded) {
                                  if (!succeeded) engine::LogError("OnPurchasesFetchFailed");
                              });
                          }));
    // This does not wait for the answer above: onInitialized looks for itself whether the service
    // has products yet.
    onInitialized();
}

// Looks again every half second until the service has products, then runs the rest once. If two
// calls of fetchProducts have set off two such chains, the first to find products sets
// `initialized` and the other stops at the first line.
void IAPManager::onInitialized() {
    if (initialized) return;
    if (service.Products().empty()) return Invoke(PRODUCTS_RETRY_SECONDS, [this] { onInitialized(); });

    engine::Json products = engine::Json::array();
    for (const Product& product : service.Products()) {
        products.push_back({{"id", product.id},
                            {"name", product.title},
                            {"price", product.priceText},
                            {"description", product.description}});
    }
    // One currency label serves the whole gold window, so the last product's is taken. The list
    // has a last element, because an empty one has returned above.
    window.gold.SetCurrencyTypeText(service.Products().back().currency);
    // The prices are stored as well, but LoadCachedData does not show them: only the call below
    // passes `withPrices` as true.
    storeInCache(products);
    applyProducts(products, true);
    PricesUpdated.Raise();
    initialized = true;
}

void IAPManager::storeInCache(const engine::Json& products) const {
    engine::Prefs().SetString(CachedItems, engine::WriteJson({{"products", products}}));
}

void IAPManager::LoadCachedData() {
    // With exceptions turned off, text that is not JSON gives a discarded value, in which
    // `contains` finds nothing, so a missing or broken cache leaves the cells as they are.
    const auto cache = engine::Json::parse(engine::Prefs().GetString(CachedItems), nullptr, false);
    if (cache.contains("products")) applyProducts(cache.at("products"), false);
}

void IAPManager::SetFetchedItemsToCache(const engine::Json& products) {
    storeInCache(products);
    applyProducts(products, false);
}

// Takes entries keyed by "id", as onInitialized writes them, or by "identifier". An entry for
// which the gold window has no cell is skipped. Without prices the cell is given an empty price
// text, so an old price is not passed off as today's.
void IAPManager::applyProducts(const engine::Json& products, bool withPrices) {
    for (const engine::Json& product : products) {
        const auto text = [&product](const char* key) { return engine::TextMember(product, key); };
        if (IAPCell* cell = window.gold.FindCell(text(product.contains("id") ? "id" : "identifier"))) {
            cell->RemoteValues(text("name"), text("description"), withPrices ? text("price") : "");
        }
    }
}

void IAPManager::onCheckProgress(const ShopItemData& item) {
    // The goods would not be kept, and the server would store a record that must not replace its own.
    if (!RecordInstaller::Instance().updateProgress()) return ShowRefusal("saving_locked");
    // Only the address is kept, so the item must still exist when the server answers. A second tap
    // before that replaces the first.
    buyItem = &item;
    NetworkRequests::Instance().RequestsPlayer.CheckUserProgress(
        Guard([this](const engine::Json&) {
            // Taking the item out lets one choice open one pop-up. After taps on A and then B, the
            // first answer opens the pop-up for B and the second finds null and does nothing.
            if (const ShopItemData* chosen = std::exchange(buyItem, nullptr)) ProceedBuyingItem(*chosen);
        }),
        GameManager::Instance().progressData.ToJsonStr());
}

void IAPManager::ProceedBuyingItem(const ShopItemData& item) {
    // The pop-up keeps this callback and runs it later, and it holds the item by reference. The
    // item must therefore outlast the pop-up, as those in the catalogue do.
    const auto initPurchaseProcess = [&item] {
        PopUpManager::Instance().CloseImgBuyPopUp();
        PlatformPaymentsManager::Instance().InitPurchaseProcess(item);
    };
    const BuyTexts texts = BuyTextsOf(item);
    PopUpManager::Instance().ShowImageBuyPopUp(item, initPurchaseProcess, texts.title, texts.description, false);
}

// A product must be both known to the service and marked available; otherwise the call ends in a
// log line and no purchase starts.
void IAPManager::InitPurchaseStore(const std::string& productId) {
    if (!initialized) return engine::LogInfo("BuyProductID FAIL. Not initialized.");
    const Product* product = service.FindProduct(productId);
    if (!product || !product->available) {
        return engine::LogInfo(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    }
    service.Purchase(productId);
}

void IAPManager::RestorePurchases() const {
    if (!initialized) return engine::LogInfo("RestorePurchases FAIL. Not initialized.");
    engine::LogInfo("RestorePurchases FAIL. Not supported on this platform. Current = desktop");
}

void IAPManager::UpdateGoldItemsInShop() {
    window.gold.UpdateGoldItemsInShop();
}

void IAPManager::CheckHideCardsEvent() {
    window.UpdateForMode();
}

void IAPManager::UpdateBoughtBoosters(const std::vector<std::string>& ids) {
    window.boosters.UpdateBoughtBoosters(ids);
}

}  // namespace game
