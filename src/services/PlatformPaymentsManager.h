#pragma once

#include "engine/Instances.h"

namespace game {

struct ShopItemData;

/// Stands between the shop and the platform's payment service.
class PlatformPaymentsManager : public engine::Service<PlatformPaymentsManager> {
public:
    void InitPurchaseProcess(const ShopItemData& buyItem) const;
    void GetStoreItems() const;
    /// This platform has no list of its own to hand over.
    void OnItemsFetchedCallback() const;

    /// Marks the orders that are registered with the server as test purchases.
    bool isSandbox = false;
};

}  // namespace game
