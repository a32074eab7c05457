#pragma once

#include "engine/Component.h"
#include "engine/io/Http.h"
#include "engine/widgets/Image.h"
#include "services/network/Addresses.h"

namespace game {

/// Shows pictures from the web, and keeps a copy of each in the data folder for good. A picture
/// arrives on a later frame; when it cannot be had, the image stays as it is and nothing is called.
class ImageDownloader : public engine::Component {
public:
    /// `serverUrl` goes before every address. Without one, addresses are complete.
    explicit ImageDownloader(std::string serverUrl = "") : serverUrl(std::move(serverUrl)) {}

    /// An earlier picture that is still on its way to that image no longer goes into it.
    void LoadImage(const std::string& partialUrl, engine::Image& image, engine::Action onComplete = nullptr);
    /// Goes round the cache.
    void LoadFromWeb(const std::string& partialUrl, engine::Image& image, engine::Action onComplete = nullptr);

private:
    using Transfer = std::shared_ptr<engine::HttpTransfer>;

    /// Null when offline, or when the address is not one of the web.
    Transfer startDownload(const std::string& partialUrl);
    void showWhenLoaded(Transfer load, const std::string& partialUrl, engine::Image& image, engine::Action onComplete);
    engine::Routine show(Transfer load, std::string partialUrl, engine::Handle<engine::Image> image,
                         engine::Action onComplete);
    engine::Routine save(Transfer download, std::string cacheName);

    std::string serverUrl;
};

/// The main scene's downloader for the content host's pictures, such as "cards/17.svg".
class ContentImages : public ImageDownloader, public engine::Singleton<ContentImages> {
public:
    ContentImages() : ImageDownloader(BaseAssetsUrl()) {}
};

}  // namespace game
