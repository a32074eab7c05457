#pragma once

#include "store/ShopManager.h"

namespace game {

/// The wallet's balance, for a window that covers the gold plate.
class GoldPurse : public engine::Component {
protected:
    void OnEnable() override { OnLateUpdate(); }
    void OnLateUpdate() override { gold.SetText(std::to_string(ShopManager::Instance().ShownGold())); }

private:
    Label& gold = Add<Label>("Gold");
};

}  // namespace game
