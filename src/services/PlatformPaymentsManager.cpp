/*
 * Passes purchase and catalogue calls on to the one IAPManager and keeps no state itself.
 */
#include "services/PlatformPaymentsManager.h"

#include "engine/Json.h"
#include "store/IAPManager.h"

namespace game {

void PlatformPaymentsManager::InitPurchaseProcess(const ShopItemData& buyItem) const {
    IAPManager::Instance().InitPurchaseStore(buyItem.id);
}

void PlatformPaymentsManager::GetStoreItems() const {
    IAPManager::Instance().LoadCachedData();
}

void PlatformPaymentsManager::OnItemsFetchedCallback() const {
    // The fetched list is handed over as an empty JSON array, so no items come from here.
    IAPManager::Instance().SetFetchedItemsToCache(engine::Json::array());
}

}  // namespace game
