/*
 * Clears bundles left by another version, queues the map and card bundles, and watches them until
 * none is loading. OnLateUpdate drives this: it follows the current download, puts the deadline
 * off whenever there is progress, and calls stall once the deadline passes. From the warning,
 * downloadRetry starts over and downloadSkip goes on without the rest. Both the normal end and a
 * skip go through startLoadMain, which sets assetsFinishedLoading and so ends the watching.
 */
#include "core/startup/WelcomeManager.h"

#include "core/MainScene.h"
#include "engine/Random.h"
#include "engine/Scenes.h"
#include "engine/io/Preferences.h"
#include "engine/io/Settings.h"
#include "services/accounts/SocialManager.h"
#include "services/content/ContentBundles.h"
#include "ui/skins/DVS_SkinApplic_Manager.h"

#include <fmt/format.h>

namespace game {
namespace {

using engine::Prefs;

constexpr const char* HAS_DELETE_ASSET_BUNDLES_PREF = "HAS_DELETE_ASSET_BUNDLES";
constexpr const char* LAST_BUNDLE_VERSION_PREF = "LastBundleVersion";
// This limits the time without progress, not the whole download: a slow bundle may take minutes as
// long as its byte count keeps changing.
constexpr int STALL_SECONDS = 20;
constexpr int QUOTES = 13;
constexpr float QUOTE_SECONDS = 3.5f;
constexpr float LOAD_MAIN_DELAY = 0.3f;
/// How much of the bar the bundles stand for.
constexpr float BUNDLES_SHARE = 0.3f;

void deleteAllAssetBundles() {
    ContentBundles::Instance().DeleteAllAssetBundles();
    Prefs().SetInt(HAS_DELETE_ASSET_BUNDLES_PREF, 1);
}

// Bundles are deleted when the version differs from the last launch's, say 1.1 after 1.0, and also
// when no deletion has ever been recorded. The version is then stored, so the next launch of the
// same version keeps them.
void clearBundlesOfOtherVersion() {
    const std::string& version = engine::Setting("version");
    if (!Prefs().HasKey(HAS_DELETE_ASSET_BUNDLES_PREF) || Prefs().GetString(LAST_BUNDLE_VERSION_PREF) != version) {
        deleteAllAssetBundles();
    }
    Prefs().SetString(LAST_BUNDLE_VERSION_PREF, version);
}

std::string kilobytes(std::int64_t bytes) {
    // Rounded up, so 1,500 bytes show as 2KB and a single byte as 1KB.
    return engine::FormatNumber(std::ceil(static_cast<double>(bytes) / 1024), "n0") + "KB";
}

/// "map : 500KB / 1,500KB (33.33%)", or as much of that as is known.
std::string describeProgress(const std::string& bundle, const engine::HttpTransfer& transfer) {
    std::string done = fmt::format("{} : {}", bundle, kilobytes(transfer.downloadedBytes));
    const std::int64_t total = transfer.contentLength.value_or(0);
    // A missing or zero length gives only the amount fetched so far, which also avoids a division
    // by zero.
    if (total <= 0) return done;
    const float progress = static_cast<float>(transfer.downloadedBytes) / static_cast<float>(total);
    return fmt::format("{} / {} ({}%)", done, kilobytes(total), engine::FormatNumber(progress * 100, "n2"));
}

}  // namespace

WelcomeManager::WelcomeManager() {
    Add<Label>("Name", "game_name");
    warningPopup.Add<Label>("Title", "loading_stalled_title");
    warningPopup.Add<Label>("Description", "loading_stalled_description");
    warningPopup.Add<TextButton>("Skip", "loading_stalled_skip", [this] { downloadSkip(); });
    warningPopup.Add<TextButton>("Retry", "loading_stalled_retry", [this] { downloadRetry(); });
    Present("startup/Loading", engine::Layer::Scene);
}

void WelcomeManager::OnCreate() {
    engine::Image& background = Add<engine::Image>("Background");
    DVS_SkinApplic_Manager::DressLoadingScreen(background, Add<engine::Image>("Logo"));
    // Must come before init, or the bundles that init asks for could be deleted while they load.
    clearBundlesOfOtherVersion();
    init();
    SocialManager::Instance().Connect();
}

void WelcomeManager::init() {
    slider.SetValue(0);
    quoteText.SetKey("downloading_game_data");
    downloadProgressText.SetText("");
    showProgressTexts(false);
    // A retry comes here after the old deadline has passed; without a new one the next late update
    // could stall at once.
    restartDeadline();
    ContentBundles::Instance().LoadMaps();
    ContentBundles::Instance().LoadCards();
}

void WelcomeManager::OnLateUpdate() {
    // While the warning is open nothing is followed, so the empty queue that stall leaves is not
    // taken for a finished download.
    if (assetsFinishedLoading || warningPopup.IsActive()) return;
    const AssetBundleDownloader* download = AssetBundleDownloader::CurrentLoading();
    if (!download) return startLoadMain();
    follow(*download);
    if (engine::Now() > maxTimeToWaitTs) stall();
}

// Time for which the game stood still is not the download's fault.
void WelcomeManager::OnPause(bool) {
    // The argument is not used: a call in either direction gives the download its full time again.
    restartDeadline();
}

void WelcomeManager::follow(const AssetBundleDownloader& download) {
    // The name is stored and compared in one step, so moving to another bundle counts as progress
    // even before a transfer exists.
    if (std::exchange(lastDownloadedAssetBundle, download.AssetName()) != download.AssetName()) restartDeadline();
    const engine::HttpTransfer* transfer = download.Transfer();
    if (!transfer) return;
    // Any difference counts, not just growth, so the fall to a new bundle's lower count also
    // restarts the deadline.
    if (std::exchange(lastDownloadedBytes, transfer->downloadedBytes) != transfer->downloadedBytes) restartDeadline();
    showProgressTexts(true);
    downloadProgressText.SetText(describeProgress(download.AssetName(), *transfer));
}

void WelcomeManager::restartDeadline() {
    maxTimeToWaitTs = engine::Now() + STALL_SECONDS * engine::TICKS_PER_SECOND;
}

void WelcomeManager::stall() {
    // The queue is emptied before the abort, so that no waiting bundle is left to follow the
    // aborted one.
    AssetBundleDownloader::ClearQueue();
    AssetBundleDownloader::CurrentLoading()->Abort();
    warningPopup.SetActive(true);
}

void WelcomeManager::downloadSkip() {
    startLoadMain();
    warningPopup.SetActive(false);
}

void WelcomeManager::downloadRetry() {
    // Deletes the bundles that did arrive as well, so a retry fetches everything again.
    deleteAllAssetBundles();
    init();
    warningPopup.SetActive(false);
}

void WelcomeManager::showProgressTexts(bool shown) {
    progressText.SetActive(shown);
    downloadProgressText.SetActive(shown);
}

void WelcomeManager::startLoadMain() {
    showProgressTexts(false);
    // Without this OnLateUpdate would find no download in the next frame and start the town's load
    // again.
    assetsFinishedLoading = true;
    // The town is built in one go, with no progress to show, so the bar fills while it is waited for.
    TweenValue(BUNDLES_SHARE, 1, LOAD_MAIN_DELAY * 0.8f, [this](float value) { slider.SetValue(value); });
    // The bar takes 0.8 of this delay, 0.24 of 0.3 seconds, so it is full before the load begins.
    Invoke(LOAD_MAIN_DELAY, [] { engine::LoadScene(MAIN_SCENE); });
    StartRoutine(rotateQuotes());
}

engine::Routine WelcomeManager::rotateQuotes() {
    while (true) {
        quoteText.SetKey(fmt::format("loading_phrase_{}", engine::Random::Shared().Range(1, QUOTES + 1)));
        co_await engine::Seconds(QUOTE_SECONDS);
    }
}

}  // namespace game
