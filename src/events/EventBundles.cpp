/*
 * Keeps one downloader for each event code and answers whoever asked for its bundle. Load answers
 * at once if the bundle is loaded; otherwise it stores the receiver and starts the downloader.
 * Both outcomes of a download end in onDownloadOver, which updates the list of cached codes in the
 * preferences and then calls the receiver. Delete clears `requested`, by which a bundle that
 * arrives after all is recognised as unwanted.
 */
#include "events/EventBundles.h"

#include "engine/Log.h"
#include "engine/Strings.h"
#include "engine/io/Preferences.h"
#include "events/EventCodes.h"
#include "services/network/ServerPrefs.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <utility>

namespace game {

void EventBundleShelf::Load(const std::string& code, Receiver receiver) {
    // A code that is not valid is answered with null straight away, and gets no entry.
    if (!IsEventCode(code)) return receiver(nullptr);
    Entry& entry = entryOf(code);
    if (entry.downloader.Loaded()) return receiver(entry.downloader.MainBundle());

    engine::Preferences& prefs = engine::Prefs();
    if (!prefs.HasKey(prefs::EVENT_ASSET_BUNDLE_VERSION)) prefs.SetInt(prefs::EVENT_ASSET_BUNDLE_VERSION, 0);
    entry.requested = true;
    // An entry has room for one receiver, so a later Load for the same code replaces one that
    // still waits. It is stored before the downloader starts, to be in place whenever that
    // reports.
    entry.receiver = std::move(receiver);
    entry.downloader.LoadAsset(bundleName(code),
                               static_cast<unsigned>(prefs.GetInt(prefs::EVENT_ASSET_BUNDLE_VERSION)));
}

void EventBundleShelf::Delete(const std::string& code) {
    if (!IsEventCode(code)) return;
    // An announcement that goes is worth a line in the log; the event's own bundle is not.
    if (*suffix) engine::LogError("Event info {} deleted", code);
    Entry& entry = entryOf(code);
    entry.requested = false;
    if (entry.downloader.IsLoading()) return entry.downloader.Abort();
    entry.downloader.DeleteAsset(bundleName(code));
    // With no download under way to report its end, this is called directly, so that the list is
    // updated and a waiting receiver answered.
    onDownloadOver(code);
}

bool EventBundleShelf::IsLoaded(const std::string& code) const {
    // Looks without entryOf, which would create an entry for a code that was only asked about.
    return entries.contains(code) && entries.at(code).downloader.Loaded();
}

bool EventBundleShelf::WasRequested(const std::string& code) const {
    return entries.contains(code) && entries.at(code).requested;
}

std::vector<std::string> EventBundleShelf::CachedCodes() const {
    std::vector<std::string> codes = engine::Split(engine::Prefs().GetString(listKey), ',');
    std::erase(codes, "");
    return codes;
}

EventBundleShelf::Entry& EventBundleShelf::entryOf(const std::string& code) {
    const auto [found, isNew] = entries.try_emplace(code);
    AssetBundleDownloader& downloader = found->second.downloader;
    // Subscribing only for a new entry keeps one download from being reported several times. The
    // handler copies the code because it outlives this call.
    if (isNew) {
        const auto over = [this, code](const std::string&) { onDownloadOver(code); };
        downloader.LoadedEvent.Subscribe(downloader, over);
        downloader.NotLoadedEvent.Subscribe(downloader, over);
    }
    return found->second;
}

void EventBundleShelf::onDownloadOver(const std::string& code) {
    Entry& entry = entries.at(code);
    // It may have been deleted while it waited its turn.
    if (!entry.requested && entry.downloader.Loaded()) entry.downloader.DeleteAsset(bundleName(code));
    setCached(code, entry.downloader.Loaded());
    // The slot is emptied before the call, so a receiver is called once and may itself call Load
    // without losing the new receiver.
    if (const Receiver receiver = std::exchange(entry.receiver, nullptr)) receiver(entry.downloader.MainBundle());
}

void EventBundleShelf::setCached(const std::string& code, bool cached) const {
    std::vector<std::string> codes = CachedCodes();
    if (!cached) {
        std::erase(codes, code);
    } else if (std::ranges::find(codes, code) == codes.end()) {
        // A bundle loaded again keeps its place in the list.
        codes.push_back(code);
    }
    // Adding "c" to "a,b" stores "a,b,c"; removing "a" from that leaves "b,c".
    engine::Prefs().SetString(listKey, fmt::format("{}", fmt::join(codes, ",")));
}

}  // namespace game
