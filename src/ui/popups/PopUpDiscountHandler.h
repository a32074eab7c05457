#pragma once

#include "ui/popups/PopUpHandler.h"

namespace game {

/// Announces a sale, and leads to the shop.
class PopUpDiscountHandler : public PopUpHandler {
public:
    PopUpDiscountHandler();

    /// The server's own picture for the sale that has one, or else the one that ships with the game.
    void UpdateOfferImage();

private:
    void openShop();

    engine::Image& offer = Add<engine::Image>("Offer");
};

}  // namespace game
