#pragma once

#include "engine/Widgets.h"
#include "store/ads/AdNetworks.h"
#include "ui/text/Label.h"

namespace game {

/// Stands in for a video advert: a poster that says what it is, and goes away after a few seconds
/// unless the player closes it first.
class PlaceholderAdvert : public engine::Component {
public:
    static constexpr float SECONDS = 4;

    PlaceholderAdvert();

    void Play(std::function<void(bool watched)> onEnded);

protected:
    void OnUpdate() override;

private:
    void showTimeLeft();
    void end(bool watched);

    Label& title = Add<Label>("Title", "advert_placeholder_title");
    Label& description = Add<Label>("Description", "advert_placeholder_description");
    Label& timeText = Add<Label>("Time");
    engine::Slider& progress = Add<engine::Slider>("Progress");
    engine::Button& closeBtn = Add<engine::Button>("Close", [this] { end(false); });

    std::function<void(bool)> ended;
    float secondsLeft = 0;
};

/// A network that needs no consent, as it learns nothing, and never runs out of placeholders.
class PlaceholderAdNetwork : public AdNetwork {
public:
    explicit PlaceholderAdNetwork(PlaceholderAdvert& screen) : screen(screen) {}

    void UpdateConsent(bool /*underAge*/, Outcome onAnswered) override { onAnswered(""); }
    void ShowConsentFormIfRequired(Outcome onDismissed) override { onDismissed(""); }
    bool CanRequestAds() const override { return true; }
    void Start(engine::Action onStarted) override { onStarted(); }
    void Load(const std::string& unit, const std::string& keyword, Loaded onLoaded) override;

private:
    PlaceholderAdvert& screen;
};

class PlaceholderAdMediation : public AdMediation {
public:
    explicit PlaceholderAdMediation(PlaceholderAdvert& screen) : screen(screen) {}

    void Start(const std::string& /*appKey*/, Started onStarted) override { onStarted({}); }
    void SetListener(Listener& newListener) override { listener = &newListener; }
    bool IsLoaded() const override { return listener != nullptr; }
    void Show() override;
    void TrackPurchase(double amount, const std::string& currency) override;

private:
    PlaceholderAdvert& screen;
    Listener* listener = nullptr;
};

}  // namespace game
