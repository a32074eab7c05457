#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/Json.h"
#include "wire/Ticks.h"

namespace server {

/// Which game a record belongs to and how far it has come.
struct Progress {
    wire::Ticks game = 0;  ///< The moment it was first started, which tells it from any other.
    int town = 0;
    double profits = 0;
    int boughtGold = 0;
};

struct EventProgress {
    double profits;
    int milestone;
};

/// A player's progress record. The server keeps its text untouched and reads the few figures that
/// it needs. A figure that is missing or no number counts as 0.
class Record {
public:
    /// Gives nothing for a text that is not a record.
    static std::optional<Record> Parse(std::string text);

    /// A new game that keeps what is not progress: the name, settings, consents and subscription.
    static Record Erased(const std::optional<Record>& old, wire::Ticks now);

    const std::string& Text() const { return text; }
    Progress MainProgress() const;
    /// In any of the things that only playing adds to: resets, cards, gold earned and gold spent.
    bool HasDoneMoreThan(const Record& other) const;
    /// Gives nothing unless the record has taken part in that run.
    std::optional<EventProgress> ProgressIn(const std::string& eventCode, const std::string& runId) const;

    bool WantsNewsletter() const;
    int CardCount() const;
    std::optional<int> AchievementProgress(int achievementId) const;
    /// Category to band to count.
    Json Trophies() const;

private:
    Record(std::string text, Json json) : text(std::move(text)), json(std::move(json)) {}

    const Json& mode(const std::string& name) const;

    std::string text;
    Json json;
};

}  // namespace server
