/*
 * Plays a timed poster in place of a video advert and tells the caller whether it ran to its end.
 * PlaceholderAdNetwork hands the poster out wrapped as an advert that can be shown once, while
 * PlaceholderAdMediation plays it directly and turns the result into listener events. In both
 * cases Play stores the callback and starts the countdown, OnUpdate runs it down, and end hides
 * the poster and reports.
 */
#include "store/ads/PlaceholderAdverts.h"

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace game {
namespace {

class LoadedPlaceholder : public RewardedAd {
public:
    explicit LoadedPlaceholder(PlaceholderAdvert& screen) : screen(screen) {}

    bool CanShow() const override { return !shown; }
    void Show(std::function<void(bool)> onClosed) override {
        shown = true;
        screen.Play(std::move(onClosed));
    }

private:
    PlaceholderAdvert& screen;
    bool shown = false;
};

}  // namespace

PlaceholderAdvert::PlaceholderAdvert() {
    Present("store/PlaceholderAdvert", engine::Layer::Cover);
    SetActive(false);
}

void PlaceholderAdvert::Play(std::function<void(bool)> onEnded) {
    ended = std::move(onEnded);
    secondsLeft = SECONDS;
    showTimeLeft();
    SetActive(true);
    BringToFront();
}

void PlaceholderAdvert::OnUpdate() {
    // No key may reach the windows behind.
    engine::Input& input = engine::Input::Instance();
    if (input.WentDown(engine::Key::Return)) input.Consume(engine::Key::Return);
    if (input.WentDown(engine::Key::Back)) {
        input.Consume(engine::Key::Back);
        return end(false);
    }

    secondsLeft -= engine::DeltaTime();
    if (secondsLeft <= 0) return end(true);
    showTimeLeft();
}

void PlaceholderAdvert::showTimeLeft() {
    // Rounding up makes the text start at 4 and stay at 1 through the last second: 0.2 seconds
    // left still reads 1.
    timeText.SetKey("advert_placeholder_time", {std::to_string(static_cast<int>(std::ceil(secondsLeft)))});
    progress.SetValue(1 - secondsLeft / SECONDS);
}

void PlaceholderAdvert::end(bool watched) {
    SetActive(false);
    // The callback is taken out before it runs, so a Play called from inside it keeps its own new
    // callback.
    if (const auto callback = std::exchange(ended, nullptr)) callback(watched);
}

void PlaceholderAdNetwork::Load(const std::string& /*unit*/, const std::string& /*keyword*/, Loaded onLoaded) {
    onLoaded(std::make_unique<LoadedPlaceholder>(screen), "");
}

void PlaceholderAdMediation::Show() {
    screen.Play([this](bool watched) {
        // A full view raises both events, and OnFinished has to come first: the listener would
        // take an earlier OnClosed for an advert broken off.
        if (watched) listener->OnFinished();
        listener->OnClosed();
    });
}

void PlaceholderAdMediation::TrackPurchase(double amount, const std::string& currency) {
    engine::LogInfo("Advert mediation: purchase of {} {}", amount, currency);
}

}  // namespace game
