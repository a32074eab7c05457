/*
 * Loads a bundle by walking a list of files: first the manifest, then the dependencies and the
 * bundle that it lists, each from the cache if the copy matches and from the host otherwise.
 * LoadAsset puts the downloader into a shared queue, and advanceQueue starts the next one when
 * none is loading. A download ends in succeed or fail, which clear isLoading, raise the events and
 * then advance the queue; without that last call the waiting ones would be stuck.
 */
#include "services/content/AssetBundleDownloader.h"

#include "engine/Instances.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/io/Files.h"
#include "services/content/BundleCache.h"
#include "services/network/Addresses.h"

#include <deque>

namespace game {
namespace {

// Holds handles, not pointers, so that advanceQueue can pass over a downloader that was destroyed
// while it waited.
struct DownloadQueue : engine::Service<DownloadQueue> {
    std::deque<engine::Handle<AssetBundleDownloader>> waiting;
    engine::Handle<AssetBundleDownloader> current;
};

/// A name comes from the server, and goes into both an address and a file's path.
bool isBundleName(const std::string& name) {
    // In an address, ? and # would cut the path short and % would start an escape, so the file
    // fetched would not be the one named.
    return engine::IsSafePath(name) && name.find_first_of("?#%: ") == std::string::npos;
}

}  // namespace

/// One file of a download.
struct AssetBundleDownloader::Item {
    std::string name;
    /// The manifest's version number, or the hash that the manifest gives for any other bundle.
    std::string version;

    // Nothing lists a hash for the manifest itself, so it is taken as it comes.
    bool Matches(const std::string& bytes) const { return name == MANIFEST || BundleCache::HashOf(bytes) == version; }

    /// A damaged copy counts as none.
    std::unique_ptr<AssetBundle> OpenCached() const {
        std::optional<std::string> bytes = BundleCache::Read(name, version);
        return bytes && Matches(*bytes) ? AssetBundle::Open(name, std::move(*bytes)) : nullptr;
    }
};

AssetBundleDownloader::AssetBundleDownloader() : AssetBundleDownloader(BaseAssetsUrl() + "AssetBundles_6000_0/") {}

AssetBundleDownloader::AssetBundleDownloader(const std::string& folderUrl) : bundleURL(folderUrl + "Android/") {}

void AssetBundleDownloader::LoadAsset(std::string name, unsigned newVersion) {
    auto& waiting = DownloadQueue::Instance().waiting;
    const bool isQueued = std::ranges::any_of(waiting, [this](const auto& other) { return other.Get() == this; });
    // Returning before the fields are set matters, because a download under way still reads
    // assetName after its waits.
    if (isQueued || isLoading || Loaded()) return;
    assetName = std::move(name);
    version = newVersion;
    waiting.emplace_back(this);
    advanceQueue(true);
}

void AssetBundleDownloader::DeleteAsset(const std::string& name) {
    Unload();
    if (BundleCache::ClearAllCachedVersions(name)) {
        engine::LogInfo("Cleared Cache for asset : {}", name);
        DeletedEvent.Raise(name);
    } else {
        engine::LogInfo("Can't Clear Cache for asset : {}", name);
        NotDeletedEvent.Raise(name);
    }
}

void AssetBundleDownloader::Unload() {
    assetBundlesDependent.clear();
    mainBundle.reset();
}

void AssetBundleDownloader::Abort() {
    if (!isLoading) return DeleteAsset(assetName);
    // The routine has to stop before fail drops the transfer, since its wait condition looks into
    // it.
    StopAllRoutines();
    fail("Aborted");
}

AssetBundleDownloader* AssetBundleDownloader::CurrentLoading() {
    return DownloadQueue::Instance().current.Get();
}

void AssetBundleDownloader::ClearQueue() {
    DownloadQueue::Instance().waiting.clear();
}

void AssetBundleDownloader::advanceQueue(bool waitAFrame) {
    DownloadQueue& queue = DownloadQueue::Instance();
    if (queue.current && queue.current->isLoading) return;
    queue.current = {};
    // The pop also runs for the handle just taken. With a dead handle in front of a live one, the
    // first pass takes and drops the dead one, and the second ends the loop with the live one as
    // current.
    for (; !queue.current && !queue.waiting.empty(); queue.waiting.pop_front()) queue.current = queue.waiting.front();
    if (queue.current) queue.current->StartRoutine(queue.current->download(waitAFrame));
}

engine::Routine AssetBundleDownloader::download(bool waitAFrame) {
    isLoading = true;
    // With everything in the cache, the loop below has no wait of its own.
    if (waitAFrame) co_await engine::NextFrame();

    Bundles opened;
    try {
        std::vector<Item> items{{MANIFEST, std::to_string(version)}};
        // Walked by index because the first pass appends to the list. For a bundle "map" that
        // depends on "shared", it grows from the manifest alone to manifest, shared, map.
        for (std::size_t next = 0; next < items.size(); ++next) {
            const Item item = items[next];
            std::unique_ptr<AssetBundle> bundle = item.OpenCached();
            if (!bundle) {
                transfer = engine::Network().Send({.url = bundleURL + item.name});
                co_await engine::Until([this] { return transfer->done; });
                bundle = takeDownloaded(item);
            }
            if (next == 0) {
                std::ranges::move(itemsToFetch(*bundle), std::back_inserter(items));
            } else {
                opened.push_back(std::move(bundle));
            }
        }
    } catch (const std::exception& error) {
        co_return fail(error.what());
    }
    // Outside the try, so an exception from a listener is not taken for a failed download.
    succeed(std::move(opened));
}

std::unique_ptr<AssetBundle> AssetBundleDownloader::takeDownloaded(const Item& item) {
    // Cleared before anything can throw, so Transfer() shows no request once this one is over.
    const auto finished = std::exchange(transfer, nullptr);
    if (!finished->error.empty()) throw std::runtime_error(finished->error + " from " + bundleURL + item.name);

    std::unique_ptr<AssetBundle> bundle = AssetBundle::Open(item.name, finished->body);
    if (!bundle) throw std::runtime_error("Main bundle was not found.");
    if (!item.Matches(finished->body)) {
        // It may be the cached manifest that is behind the host.
        BundleCache::ClearAllCachedVersions(MANIFEST);
        throw std::runtime_error(item.name + " is not what the manifest lists");
    }
    // Older copies of a bundle make way for the new one, while manifests of other versions stay.
    if (item.name != MANIFEST) BundleCache::ClearAllCachedVersions(item.name);
    BundleCache::Store(item.name, item.version, finished->body);
    return bundle;
}

/// The dependencies in the manifest's order, and last the bundle itself.
std::vector<AssetBundleDownloader::Item> AssetBundleDownloader::itemsToFetch(const AssetBundle& manifest) const {
    try {
        const engine::Json listing = manifest.LoadJson("manifest.json");
        // A manifest with no dependencies for this bundle gives an empty list, and only the bundle
        // itself is fetched.
        auto names = listing.value("dependencies", engine::Json::object()).value(assetName, std::vector<std::string>());
        names.push_back(assetName);

        std::vector<Item> items;
        for (const std::string& name : names) {
            // The manifest's own name is refused because Matches would accept any bytes under it.
            if (!isBundleName(name) || name == MANIFEST) throw std::runtime_error("Not a bundle's name: " + name);
            // A bundle without a listed hash throws here, which fails the whole download.
            items.push_back({name, listing.at("sha256").at(name).get<std::string>()});
        }
        return items;
    } catch (const std::exception&) {
        // The next attempt is not to trip over the same copy.
        BundleCache::ClearAllCachedVersions(MANIFEST);
        throw;
    }
}

void AssetBundleDownloader::succeed(Bundles opened) {
    // The list is not empty, since itemsToFetch puts the bundle itself at its end.
    mainBundle = std::move(opened.back());
    opened.pop_back();
    assetBundlesDependent = std::move(opened);
    isLoading = false;
    LoadedEvent.Raise(std::string(assetName));
    advanceQueue();
}

void AssetBundleDownloader::fail(const std::string& why) {
    // Copied because a listener to the events below may call LoadAsset, which replaces assetName.
    const std::string name = assetName;
    transfer.reset();
    // Cleared before the events, or a retry from a listener would be ignored as still loading.
    isLoading = false;
    DeleteAsset(name);
    engine::LogWarning("The bundle {} did not load: {}", name, why);
    NotLoadedEvent.Raise(name);
    advanceQueue();
}

}  // namespace game
