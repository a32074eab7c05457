#pragma once

#include "engine/Instances.h"

namespace game {

/// Stands between the shop and the platform's payment service.
class PlatformPaymentsManager : public engine::Service<PlatformPaymentsManager> {
public:
    // WIRE(IAPManager): InitPurchaseProcess(item) calls InitPurchaseStore(item.id); GetStoreItems() calls
    // LoadCachedData(); OnItemsFetchedCallback() calls SetFetchedItemsToCache({})

    /// Marks the orders that are registered with the server as test purchases.
    bool isSandbox = false;
};

}  // namespace game
