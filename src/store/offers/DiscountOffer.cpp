/*
 * Runs a sale between two points in time and opens its pop-up. The window comes from the
 * preferences at creation or from SetWindow, and OnUpdate checks it against the clock to drive the
 * badge and refresh the shop. OpenDiscountPopUp may first have to wait for a picture; both bundle
 * events lead to onDownloadEnded, which then opens the pop-up, so a failed download does not hold
 * it back.
 */
#include "store/offers/DiscountOffer.h"

#include "engine/io/Preferences.h"
#include "services/content/ContentBundles.h"
#include "services/network/ServerPrefs.h"
#include "store/IAPManager.h"
#include "store/ShopManager.h"
#include "store/offers/StarterPackManager.h"
#include "ui/popups/PopUpManager.h"

namespace game {
namespace {

constexpr int TYPE_WITHOUT_DOWNLOAD = 2;

}  // namespace

DiscountOffer::DiscountOffer()
    : discountOfferHandler(
          Add<OfferBadge>("Badge", "icons/discount", [] { ShopManager::Instance().ShowOnlyShopWindow(); })) {}

void DiscountOffer::OnCreate() {
    auto& bundle = ContentBundles::Instance().AssetBundleOfferHandler;
    bundle.LoadedEvent.Subscribe(*this, &DiscountOffer::onDownloadEnded);
    bundle.NotLoadedEvent.Subscribe(*this, &DiscountOffer::onDownloadEnded);

    const engine::Preferences& stored = engine::Prefs();
    // With no stored sale both ends stay 0, which makes an empty window.
    if (stored.HasKey(prefs::DISCOUNT))
        SetWindow(stored.GetLong(prefs::DISCOUNT_TIME), stored.GetLong(prefs::DISCOUNT_TIME_END));
}

bool DiscountOffer::IsRunning() const {
    const engine::Ticks now = engine::Now();
    // The start belongs to the sale and the end does not, so a window with equal ends never runs.
    return tempDiscountTime <= now && now < tempDiscountTimeEnd;
}

void DiscountOffer::SetWindow(engine::Ticks start, engine::Ticks end) {
    tempDiscountTime = start;
    tempDiscountTimeEnd = end;
}

void DiscountOffer::OpenDiscountPopUp() {
    ContentBundles& bundles = ContentBundles::Instance();
    auto& bundle = bundles.AssetBundleOfferHandler;
    // The bundle is asked for once in a run, so there is nothing to wait for after its download has ended.
    const bool needsPicture = engine::Prefs().GetInt(prefs::DISCOUNT_TYPE) != TYPE_WITHOUT_DOWNLOAD;
    if (!needsPicture || bundle.Loaded() || (bundle.WasRequested() && !awaitsPicture)) return ShowDiscountPopUp();
    // Set before the load is asked for, in case the answer comes within that call; onDownloadEnded
    // would otherwise ignore it.
    awaitsPicture = true;
    bundles.LoadOffer();
}

void DiscountOffer::onDownloadEnded(const std::string& /*bundleName*/) {
    // Clearing the flag gives one pop-up for each wait, and none for a download that nobody here
    // waits for.
    if (std::exchange(awaitsPicture, false)) ShowDiscountPopUp();
}

void DiscountOffer::ShowDiscountPopUp() {
    PopUpManager::Instance().ShowDiscountPopUp();
}

void DiscountOffer::OnUpdate() {
    const bool running = IsRunning();
    // Checked again on every update, so the badge returns by itself once the starter pack's has
    // gone.
    if (running && !StarterPackManager::Instance().IsBadgeShown()) {
        discountOfferHandler.SetEndOfferTs(tempDiscountTimeEnd);
    } else {
        discountOfferHandler.Show(false);
    }
    // The shop is refreshed only on a change. As discountActive starts out false, a sale already
    // running at launch counts as one.
    if (std::exchange(discountActive, running) != running) IAPManager::Instance().UpdateGoldItemsInShop();
}

}  // namespace game
