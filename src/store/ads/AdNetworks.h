#pragma once

#include "engine/Types.h"

#include <vector>

namespace game {

/// One loaded advert, good for one showing.
class RewardedAd {
public:
    virtual ~RewardedAd() = default;
    virtual bool CanShow() const = 0;
    virtual void Show(std::function<void(bool rewarded)> onClosed) = 0;
};

/// What the game needs of a network that hands out adverts one by one, and asks for consent first.
/// An empty error means that all went well.
class AdNetwork {
public:
    using Outcome = std::function<void(const std::string& error)>;
    using Loaded = std::function<void(std::unique_ptr<RewardedAd> advert, const std::string& error)>;

    virtual ~AdNetwork() = default;
    virtual void UpdateConsent(bool underAge, Outcome onAnswered) = 0;
    virtual void ShowConsentFormIfRequired(Outcome onDismissed) = 0;
    virtual bool CanRequestAds() const = 0;
    virtual void Start(engine::Action onStarted) = 0;
    virtual void Load(const std::string& unit, const std::string& keyword, Loaded onLoaded) = 0;
};

/// What the game needs of a network that keeps an advert loaded by itself.
class AdMediation {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void OnLoadFailed() = 0;
        virtual void OnShowFailed() = 0;
        /// The player has watched to the end. OnClosed follows, as it does when they have not.
        virtual void OnFinished() = 0;
        virtual void OnClosed() = 0;
    };
    using Started = std::function<void(const std::vector<std::string>& errors)>;

    virtual ~AdMediation() = default;
    virtual void Start(const std::string& appKey, Started onStarted) = 0;
    virtual void SetListener(Listener& listener) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    virtual void TrackPurchase(double amount, const std::string& currency) = 0;
};

}  // namespace game
