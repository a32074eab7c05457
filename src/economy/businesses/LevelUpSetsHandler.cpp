/*
 * Steps a button through the buy sets, telling the businesses manager of each choice before the
 * caption changes.
 */
#include "economy/businesses/LevelUpSetsHandler.h"

#include "economy/businesses/BusinessesManager.h"
#include "engine/Log.h"

namespace game {
namespace {

// Indexed by the value of LevelUpSet, so the order must match the enum.
constexpr std::array CAPTIONS{"buyset_one", "buyset_ten", "buyset_hundred", "buyset_max", "buyset_ocd"};

}  // namespace

LevelUpSetsHandler::LevelUpSetsHandler() : TextButton(CAPTIONS[0], [this] { OnClick(); }) {}

void LevelUpSetsHandler::SetSet(LevelUpSet newSet) {
    if (!engine::HasIndex(CAPTIONS, static_cast<int>(newSet))) {
        engine::LogError("Uknown state of level up set: {}", static_cast<int>(newSet));
        newSet = LevelUpSet::one;
    }
    chosen = newSet;
    BusinessesManager::Instance().onLevelUpSetChanged(chosen);
    label.SetKey(CAPTIONS[static_cast<int>(chosen)]);
}

void LevelUpSetsHandler::OnClick() {
    // The remainder leads from the last set to the first: ocd is 4, and 5 % 5 gives one.
    SetSet(static_cast<LevelUpSet>((static_cast<int>(chosen) + 1) % std::ssize(CAPTIONS)));
}

}  // namespace game
