#pragma once

#include "engine/Instances.h"
#include "services/content/AssetBundleDownloader.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace game {

/// One kind of bundle for every event, with a list in the preferences of those that are cached.
class EventBundleShelf {
public:
    /// Is given nothing when the bundle did not come.
    using Receiver = std::function<void(const AssetBundle*)>;

    EventBundleShelf(const char* suffix, const char* listKey) : suffix(suffix), listKey(listKey) {}

    /// Answers at once when the bundle is loaded already.
    void Load(const std::string& code, Receiver receiver);
    /// Unloads the bundle and clears it from the cache. A download under way fails.
    void Delete(const std::string& code);
    /// Takes a bundle that came but cannot be used off the list. It stays loaded, so that it is not
    /// downloaded again until the next launch.
    void Uncache(const std::string& code) const { setCached(code, false); }

    bool IsLoaded(const std::string& code) const;
    /// Since it was last deleted, whatever came of it.
    bool WasRequested(const std::string& code) const;
    std::vector<std::string> CachedCodes() const;

private:
    struct Entry {
        AssetBundleDownloader downloader;
        Receiver receiver;
        bool requested = false;
    };

    std::string bundleName(const std::string& code) const { return "Events/" + code + suffix; }
    Entry& entryOf(const std::string& code);
    void onDownloadOver(const std::string& code);
    void setCached(const std::string& code, bool cached) const;

    const char* suffix;
    const char* listKey;
    /// Never erased from, so that a bundle may be deleted by whoever hears of its arrival.
    std::map<std::string, Entry> entries;
};

/// An event comes in two bundles: a small one that announces it, and the rest for those who join.
struct EventBundles : engine::Service<EventBundles> {
    EventBundleShelf data{"", "CACHED_EVENT_ASSET_BUNDLES"};
    EventBundleShelf info{"_info", "CACHED_EVENT_INFO_ASSET_BUNDLES"};

    void Delete(const std::string& code) {
        data.Delete(code);
        info.Delete(code);
    }
};

}  // namespace game
