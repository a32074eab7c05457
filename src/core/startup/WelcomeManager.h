#pragma once

#include "engine/Time.h"
#include "engine/Widgets.h"
#include "ui/widgets/TextButton.h"

namespace game {

class AssetBundleDownloader;

/// The loading scene: fetches the bundles that the town needs, and then loads the town. When a
/// download stalls, the player chooses between trying again and going on without it.
class WelcomeManager : public engine::Component {
public:
    WelcomeManager();

protected:
    void OnCreate() override;
    /// Late, so that a download that ends in a frame is seen in the same frame.
    void OnLateUpdate() override;
    void OnPause(bool paused) override;

private:
    void init();
    void follow(const AssetBundleDownloader& download);
    void restartDeadline();
    void stall();
    void downloadSkip();
    void downloadRetry();
    void showProgressTexts(bool shown);
    void startLoadMain();
    engine::Routine rotateQuotes();

    engine::Slider& slider = Add<engine::Slider>("Bar");
    Label& quoteText = Add<Label>("Quote");
    Label& progressText = AddHidden<Label>("Downloading", "downloading_asset");
    Label& downloadProgressText = AddHidden<Label>("Progress");
    engine::Node& warningPopup = AddHidden("Stalled");

    bool assetsFinishedLoading = false;
    engine::Ticks maxTimeToWaitTs = 0;
    std::int64_t lastDownloadedBytes = 0;
    std::string lastDownloadedAssetBundle;
};

}  // namespace game
