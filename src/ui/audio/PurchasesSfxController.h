#pragma once

#include "engine/Component.h"

namespace game {

/// Rings up the upgrades, the outlaws and the shop's goods.
class PurchasesSfxController : public engine::Component {
protected:
    void OnCreate() override;

private:
    template <class... Arguments>
    void playOn(engine::Event<Arguments...>& bought, const char* effect);
};

}  // namespace game
