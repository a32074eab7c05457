/*
 * Ties each fixed bundle to the preference that holds its version, and lets it be requested once
 * until DeleteAllAssetBundles resets it. The loaders go through request(), which hands name and
 * version to the downloader.
 */
#include "services/content/ContentBundles.h"

#include "engine/io/Preferences.h"
#include "services/content/BundleCache.h"
#include "services/network/ServerPrefs.h"

namespace game {

engine::Sprite ContentBundles::FixedBundle::LoadSprite(const std::string& path) const {
    return Loaded() ? MainBundle()->LoadSprite(path) : engine::Sprite();
}

void ContentBundles::FixedBundle::request() {
    // The flag goes up before the load starts, so a failed load is not tried again. The version is
    // read here, not at construction, so a number stored in between counts.
    if (!std::exchange(requested, true)) LoadAsset(name, static_cast<unsigned>(engine::Prefs().GetInt(versionKey)));
}

ContentBundles::ContentBundles()
    : AssetBundleMapHandler("map", prefs::ASSET_BUNDLE_VERSION),
      AssetBundleCardHandler("cards", prefs::ASSET_BUNDLE_VERSION),
      AssetBundleNewsHandler("news_art", prefs::NEWS_ASSET_BUNDLE_VERSION),
      AssetBundleOfferHandler("offer", prefs::OFFER_ASSET_BUNDLE_VERSION) {}

void ContentBundles::DeleteAllAssetBundles() {
    for (FixedBundle* bundle :
         {&AssetBundleMapHandler, &AssetBundleCardHandler, &AssetBundleNewsHandler, &AssetBundleOfferHandler}) {
        bundle->Unload();
        // Without this, request() would go on doing nothing after the unload.
        bundle->requested = false;
        if (bundle != &AssetBundleNewsHandler) BundleCache::ClearAllCachedVersions(bundle->name);
    }
    BundleCache::ClearAllCachedVersions(AssetBundleDownloader::MANIFEST);
}

}  // namespace game
