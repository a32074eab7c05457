#pragma once

#include "engine/Event.h"
#include "engine/io/Http.h"
#include "services/content/AssetBundle.h"

namespace game {

/// Fetches one content bundle, and any that it depends on, from the cache or the content host. All
/// downloaders share one queue, so only one works at a time. The outcome is never told from within
/// LoadAsset. Keep a downloader in a Service: a download goes on across scenes.
class AssetBundleDownloader : public engine::Object {
public:
    /// The bundle that lists the others' hashes.
    static constexpr const char* MANIFEST = "Android";

    /// From the game's own content host.
    AssetBundleDownloader();
    explicit AssetBundleDownloader(const std::string& folderUrl);

    /// Ignored while it is queued, loading or loaded. A new version fetches the manifest again, and
    /// the bundle only if that says it has changed.
    void LoadAsset(std::string name, unsigned version);
    /// Unloads the bundle, and clears the cached copies of the named one.
    void DeleteAsset(const std::string& name);
    /// What has been taken from the bundle stays good.
    void Unload();
    /// Ends its download as a failure.
    void Abort();

    bool IsLoading() const { return isLoading; }
    bool Loaded() const { return mainBundle != nullptr; }
    /// Null unless loaded.
    const AssetBundle* MainBundle() const { return mainBundle.get(); }
    const std::string& AssetName() const { return assetName; }
    /// The request under way, if there is one.
    const engine::HttpTransfer* Transfer() const { return transfer.get(); }

    /// The downloader at work; null when the queue has run dry.
    static AssetBundleDownloader* CurrentLoading();
    /// Those that are waiting never start.
    static void ClearQueue();

    /// Each is given the bundle's name. A failed download is deleted before NotLoadedEvent is raised.
    engine::Event<const std::string&> LoadedEvent;
    engine::Event<const std::string&> NotLoadedEvent;
    engine::Event<const std::string&> DeletedEvent;
    engine::Event<const std::string&> NotDeletedEvent;

private:
    struct Item;
    using Bundles = std::vector<std::unique_ptr<AssetBundle>>;

    /// A download that follows on another may find all in the cache and end in the same frame.
    static void advanceQueue(bool waitAFrame = false);
    engine::Routine download(bool waitAFrame);
    std::unique_ptr<AssetBundle> takeDownloaded(const Item& item);
    std::vector<Item> itemsToFetch(const AssetBundle& manifest) const;
    void succeed(Bundles opened);
    void fail(const std::string& why);

    std::string bundleURL;
    std::string assetName;
    unsigned version = 0;
    bool isLoading = false;
    std::shared_ptr<engine::HttpTransfer> transfer;
    std::unique_ptr<AssetBundle> mainBundle;
    Bundles assetBundlesDependent;
};

}  // namespace game
