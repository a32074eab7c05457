/*
 * Lays trophies out on shelves and opens the shared close-up when one is tapped. A fill starts
 * with DestroyAllDesks and then calls addDesks once per kind, so that kinds do not mix on a shelf.
 * The text for an empty desk comes on with the clearing and goes off with the first shelf added.
 */
#include "rewards/trophies/TrophiesController.h"

#include "core/GameManager.h"
#include "rewards/deeds/AchievementsManager.h"
#include "rewards/trophies/TrophyCloseUp.h"

namespace game {
namespace {

constexpr const char* DEFAULT_DESK = "trophies/shelf";
constexpr const char* PLACEMENT_DESK = "trophies/shelf-ranks";

}  // namespace

// Captures a copy, because the list that the trophy comes from is gone by the time of a tap.
TrophyDesk::TrophyDesk(const Trophy& trophy) : Button([trophy] { TrophyCloseUp::Instance().OpenTrophyPopUp(trophy); }) {
    Add<engine::Image>("Icon", trophy.icon);
    Label& amountTxt = Add<Label>("Amount");
    amountTxt.SetText(std::to_string(trophy.amount));
    amountTxt.SetActive(trophy.amount > 0);
}

TrophiesDesk::TrophiesDesk(std::span<const Trophy> shown, const engine::Sprite& deskSprite) {
    Add<engine::Image>("Board", deskSprite);
    auto& slots = Add<engine::List<TrophyDesk>>("Trophies");
    for (const Trophy& trophy : shown) slots.Append(trophy);
}

TrophiesController::TrophiesController() {
    SetLayout("rewards/TrophiesDesk");
}

void TrophiesController::UpdateTrophies() {
    // Must come first, as it clears the old shelves; the calls after it append.
    setEventWeeklyTrophiesOnly(GameManager::Instance().progressData.trophiesEarned);
    addDesks(EventTrophies(), DEFAULT_DESK);
    addDesks(DeedTrophies(AchievementsManager::Instance().GetTrophiesEarned()), DEFAULT_DESK);
}

void TrophiesController::setEventWeeklyTrophiesOnly(const PlacementCounts& trophiesEarned) {
    DestroyAllDesks();
    addDesks(PlacementTrophies(trophiesEarned), PLACEMENT_DESK);
}

void TrophiesController::setEventTrophiesOnly(std::string_view eventCode) {
    DestroyAllDesks();
    addDesks(EventTrophies(eventCode), DEFAULT_DESK);
}

void TrophiesController::DestroyAllDesks() {
    trophiesDesks.DestroyChildren();
    emptyText.SetActive(true);
}

void TrophiesController::addDesks(const Trophies& trophies, const engine::Sprite& deskSprite) {
    // Takes up to five at a time: 12 trophies fill shelves of 5, 5 and 2. An empty list adds no
    // shelf.
    for (std::span<const Trophy> left = trophies; !left.empty();) {
        const std::size_t count = std::min(left.size(), TrophiesDesk::TROPHIES_IN_DESK);
        trophiesDesks.Append(left.first(count), deskSprite);
        left = left.subspan(count);
        emptyText.SetActive(false);
    }
}

}  // namespace game
