#pragma once

#include <string>

namespace game {

/// A mediator: the adapter over one advert network. It reports how each advert ended to the AdsManager.
class IAds {
public:
    virtual ~IAds() = default;

    /// Starts the network, or starts it again.
    virtual void Init() = 0;
    /// Sees to it that a new advert gets loaded.
    virtual void LoadAd() = 0;
    virtual bool HasCached() const = 0;
    virtual void ShowRewardedVideo() = 0;
    virtual std::string MediatorName() const = 0;
    /// The lowest is asked first.
    virtual int Priority() const = 0;
};

}  // namespace game
