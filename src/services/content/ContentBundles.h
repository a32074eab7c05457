#pragma once

#include "engine/Instances.h"
#include "services/content/AssetBundleDownloader.h"

namespace game {

/// The game's four fixed bundles. Each is asked for once in a run: whether or not it came, a second
/// call of its loader does nothing. To use one, check Loaded() and otherwise wait for its LoadedEvent.
class ContentBundles : public engine::Service<ContentBundles> {
public:
    /// A downloader that knows its bundle's name and the preference that holds its version.
    class FixedBundle : public AssetBundleDownloader {
    public:
        FixedBundle(const char* name, const char* versionKey) : name(name), versionKey(versionKey) {}

        bool WasRequested() const { return requested; }
        /// No picture while the bundle is not loaded.
        engine::Sprite LoadSprite(const std::string& path) const;

    private:
        friend class ContentBundles;
        void request();

        const char* name;
        const char* versionKey;
        bool requested = false;
    };

    ContentBundles();

    void LoadMaps() { AssetBundleMapHandler.request(); }
    void LoadCards() { AssetBundleCardHandler.request(); }
    void LoadNews() { AssetBundleNewsHandler.request(); }
    void LoadOffer() { AssetBundleOfferHandler.request(); }
    /// Unloads all four and lets them be asked for again. Clears the cache of all but the news.
    void DeleteAllAssetBundles();

    /// "backgrounds/era-N.svg", "pages/map_NNN.svg", "assets/movies/resetvideo.mp4" and "assets/movies/outro.mp4".
    FixedBundle AssetBundleMapHandler;
    /// "CardThumbnails/ID.svg".
    FixedBundle AssetBundleCardHandler;
    /// "news-ID.svg".
    FixedBundle AssetBundleNewsHandler;
    /// "OfferGo.svg".
    FixedBundle AssetBundleOfferHandler;
};

}  // namespace game
