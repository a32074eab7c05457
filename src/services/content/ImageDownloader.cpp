/*
 * Fetches pictures from the cache or the web and puts them into images. Both sources yield an
 * HttpTransfer, so the rest of the path is the same: show() waits for it to be done, then sets the
 * sprite. For a download, failUnlessPicture first turns a body that is no picture into an error,
 * which show() and save() both heed. Showing can be cancelled for an image, while saving runs on
 * by itself.
 */
#include "services/content/ImageDownloader.h"

#include "engine/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Shell.h"

#include <fmt/format.h>

namespace game {
namespace {

using namespace std::string_view_literals;

std::string_view pathOfAddress(std::string_view address) {
    // The query goes first, so that a slash inside it is not taken for the start of the path. A
    // path "/a/b.png" followed by "?v=2" gives "/a/b.png", and an address with no path gives an
    // empty text.
    address = address.substr(0, address.find_first_of("?#"));
    const std::size_t start = address.find('/', address.find("://") + 3);
    return start == std::string_view::npos ? "" : address.substr(start);
}

/// The cache shares the data folder with the save. A name from the server is refused unless it stays
/// inside, and is a picture's, as none of the game's own files is.
std::optional<std::string> cacheNameOf(const std::string& partialUrl) {
    const std::string name = IsWebAddress(partialUrl) ? fmt::format("Images{}", pathOfAddress(partialUrl)) : partialUrl;
    // The endings are compared with their case, so "a.PNG" is refused.
    const bool namesPicture = std::ranges::any_of(std::array{".svg"sv, ".png"sv, ".jpg"sv, ".jpeg"sv},
                                                  [&name](std::string_view ending) { return name.ends_with(ending); });
    if (namesPicture && engine::IsSafePath(name)) return name;
    engine::LogWarning("Image {} was refused: it is not the name of a picture", partialUrl);
    return std::nullopt;
}

std::shared_ptr<engine::HttpTransfer> loadCached(const std::string& cacheName) {
    std::optional<std::string> bytes = engine::DataFolder().Read(cacheName);
    // A stored file that cannot be shown counts as missing. LoadImage then downloads the picture
    // again, and save() writes over the bad copy.
    if (!bytes || !engine::Desktop().CanShowPicture(*bytes)) return nullptr;
    auto load = std::make_shared<engine::HttpTransfer>();
    load->body = std::move(*bytes);
    load->done = true;
    return load;
}

engine::Routine failUnlessPicture(std::shared_ptr<engine::HttpTransfer> download) {
    co_await engine::Until([&download] { return download->done; });
    if (!download->error.empty() || engine::Desktop().CanShowPicture(download->body)) co_return;
    download->error = "It is not a picture";
}

std::string showRoutineOf(const engine::Image& image) {
    // The image's address serves as the routine's name, which keeps apart images that exist at the
    // same time.
    return fmt::to_string(fmt::ptr(&image));
}

}  // namespace

void ImageDownloader::LoadImage(const std::string& partialUrl, engine::Image& image, engine::Action onComplete) {
    const std::optional<std::string> cacheName = cacheNameOf(partialUrl);
    Transfer load = cacheName ? loadCached(*cacheName) : nullptr;
    if (cacheName && !load) {
        load = startDownload(partialUrl);
        // Only a fresh download is saved; a cached one came from that very file.
        if (load) StartRoutine(save(load, *cacheName));
    }
    showWhenLoaded(load, partialUrl, image, std::move(onComplete));
}

void ImageDownloader::LoadFromWeb(const std::string& partialUrl, engine::Image& image, engine::Action onComplete) {
    showWhenLoaded(startDownload(partialUrl), partialUrl, image, std::move(onComplete));
}

ImageDownloader::Transfer ImageDownloader::startDownload(const std::string& partialUrl) {
    const std::string url = serverUrl + partialUrl;
    if (!IsWebAddress(url)) {
        engine::LogWarning("Image {} was refused: it is not a web address", url);
        return nullptr;
    }
    if (!engine::Network().IsReachable()) return nullptr;
    Transfer download = engine::Network().Send({.url = url});
    // Started first, so that it has spoken before the picture is shown or saved.
    StartRoutine(failUnlessPicture(download));
    return download;
}

void ImageDownloader::showWhenLoaded(Transfer load, const std::string& partialUrl, engine::Image& image,
                                     engine::Action onComplete) {
    // Stopped even when there is no new load, so a refused or offline request also cancels the
    // earlier picture. The save routine has no such name and goes on, so the cancelled picture
    // still reaches the cache.
    StopRoutine(showRoutineOf(image));
    if (load) StartRoutine(show(std::move(load), partialUrl, image, std::move(onComplete)), showRoutineOf(image));
}

// Everything is taken by value, since the routine outlives the call that started it. The image is
// held by a handle and tested after the wait, as it may be gone by then.
engine::Routine ImageDownloader::show(Transfer load, std::string partialUrl, engine::Handle<engine::Image> image,
                                      engine::Action onComplete) {
    co_await engine::Until([&load] { return load->done; });
    if (!load->error.empty()) {
        engine::LogWarning("Image {}{} did not download {}", serverUrl, partialUrl, load->error);
    } else if (image) {
        // The body is copied, not moved, because save() may still have to write the same transfer.
        image->SetSprite({partialUrl, std::make_shared<const std::string>(load->body)});
        if (onComplete) onComplete();
    }
}

engine::Routine ImageDownloader::save(Transfer download, std::string cacheName) {
    co_await engine::Until([&download] { return download->done; });
    if (download->error.empty()) engine::DataFolder().Write(cacheName, download->body);
}

}  // namespace game
