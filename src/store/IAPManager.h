#pragma once

#include "engine/Component.h"
#include "engine/JsonFwd.h"
#include "store/ShopItemData.h"

namespace game {

class OrderDesk;
class PopUpPatentHandler;
class PurchasingService;
class ShopWindow;

/// The in-app store. It keeps the shop's window, gets the products' prices from the purchasing
/// service, and leads a purchase for money as far as the payment: first the server is asked whether
/// this is the game to credit, then the player. The OrderDesk takes it from there.
class IAPManager : public engine::Component, public engine::Singleton<IAPManager> {
public:
    static constexpr const char* CachedItems = "cachedItems";

    IAPManager();

    void InitializePurchasing();

    /// Asks the player whether to buy a product, with no word to the server.
    void ProceedBuyingItem(const ShopItemData& item);
    void InitPurchaseStore(const std::string& productId);
    void RestorePurchases() const;

    void LoadCachedData();
    void SetFetchedItemsToCache(const engine::Json& products);

    void UpdateGoldItemsInShop();
    /// After a change of mode.
    void CheckHideCardsEvent();
    /// The boosters of which there is no more to sell.
    void UpdateBoughtBoosters(const std::vector<std::string>& ids);

    engine::Event<> PricesUpdated;
    engine::Event<> BoughtSomething;

    ShopWindow& window;
    PopUpPatentHandler& patentPopUp;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void onCheckProgress(const ShopItemData& item);
    void fetchProducts();
    void onInitialized();
    void storeInCache(const engine::Json& products) const;
    void applyProducts(const engine::Json& products, bool withPrices);

    PurchasingService& service;
    OrderDesk& orders;
    /// The product that the player last chose, while the server has not answered.
    const ShopItemData* buyItem = nullptr;
    bool initialized = false;
};

}  // namespace game
