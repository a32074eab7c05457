#pragma once

#include "engine/Widgets.h"
#include "rewards/trophies/Trophies.h"
#include "ui/text/Label.h"

#include <span>

namespace game {

/// One trophy on a shelf. A tap tells what it was won for.
class TrophyDesk : public engine::Button {
public:
    explicit TrophyDesk(const Trophy& trophy);
};

/// A shelf of trophies of one kind.
class TrophiesDesk : public engine::Node {
public:
    static constexpr std::size_t TROPHIES_IN_DESK = 5;

    TrophiesDesk(std::span<const Trophy> shown, const engine::Sprite& deskSprite);
};

/// Shelves of trophies, for any window to hold and show through a Slot. It is filled when told to,
/// and does not follow trophies won meanwhile.
class TrophiesController : public engine::Node {
public:
    TrophiesController();

    /// All of the player's: places, then event milestones, then deeds.
    void UpdateTrophies();
    /// Places alone, which may be another player's.
    void setEventWeeklyTrophiesOnly(const PlacementCounts& trophiesEarned);
    /// The player's milestones of one event, or with no code of all.
    void setEventTrophiesOnly(std::string_view eventCode = "");
    void DestroyAllDesks();

private:
    void addDesks(const Trophies& trophies, const engine::Sprite& deskSprite);

    engine::ScrollList<TrophiesDesk>& trophiesDesks = Add<engine::ScrollList<TrophiesDesk>>("Shelves");
    Label& emptyText = Add<Label>("Empty", "trophies_empty");
};

}  // namespace game
