#pragma once

#include "engine/Component.h"
#include "engine/Time.h"

namespace game {

/// Reports the milestones of a player's progress, each once for an installation, together with how
/// long they took. Tell it a total whenever that may have grown.
class AnalyticsController : public engine::Component, public engine::Singleton<AnalyticsController> {
public:
    void LifetimePioneers(double pioneers, int area) const;
    void SacrificedPioneers(double pioneers, int area) const;
    void CurrentSettlers(double settlers, int area) const;
    void LifetimeCash(double cash, int area) const;
    void Cities(int city) const;

    void LowCards(int count) const;
    void MediumCards(int count) const;
    void HighCards(int count) const;
    void LeaderCards(int count) const;
    void TripleCards(int count) const;
    void GoldSpent(int gold) const;
    void GoldBought(int gold) const;

protected:
    void OnCreate() override;

private:
    using NameOfStep = std::function<std::string(int step)>;

    engine::Routine countPlayingTime();
    void reportPowers(const char* counterKey, double value, int area, const char* code, int digits,
                      const char* text) const;
    void reportCount(const char* counterKey, int value, const char* prefix, const char* text) const;
    /// Reports the steps of a ladder, counted from 0, from the first unreported one up to `reached`.
    void climb(const char* counterKey, int reached, const NameOfStep& name) const;

    int playingTimeMin = 0;
    engine::Ticks initTimeTics = 0;
};

}  // namespace game
