#pragma once

#include "store/offers/OfferBadge.h"

namespace game {

/// The server's sale: a stretch of time in which the shop shows its discounted gold packs in place
/// of the usual ones. It has a badge, which gives way to the starter pack's, and a pop-up.
class DiscountOffer : public engine::Component, public engine::Singleton<DiscountOffer> {
public:
    DiscountOffer();

    bool IsRunning() const;
    void SetWindow(engine::Ticks start, engine::Ticks end);
    /// Fetches the offer's picture first, if it has one, and opens whether that worked or not.
    void OpenDiscountPopUp();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void onDownloadEnded(const std::string& bundleName);
    static void ShowDiscountPopUp();

    OfferBadge& discountOfferHandler;

    engine::Ticks tempDiscountTime = 0;
    engine::Ticks tempDiscountTimeEnd = 0;
    bool discountActive = false;
    bool awaitsPicture = false;
};

}  // namespace game
