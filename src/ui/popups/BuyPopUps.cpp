/*
 * Fills in what differs from one sale to the next, and lets the calls that a layout has no place
 * for log an error and leave the window's texts and actions as they were. A pack gets its price
 * through the inherited UpdateCost and its picture through UpdatePack.
 */
#include "ui/popups/BuyPopUps.h"

#include "engine/Log.h"

namespace game {

void PopUpCostHandler::UpdatePopUpInfo(engine::Action, engine::Action, std::string) {
    engine::LogError("Only description isn't available in cost pop up and shouldn't be used.");
}

void PicturePopUp::UpdatePopUpInfo(engine::Action, engine::Action, std::string) {
    engine::LogError("Only description isn't available in image pop up and shouldn't be used.");
}

void PicturePopUp::ChangeNoText(std::string) {
    engine::LogError("No text in no button in image handler pop up.");
}

void PopUpImageHandler::UpdateCost(std::string costStr, bool isGold) {
    goldCoinImg.SetActive(isGold);
    ChangeYesText(std::move(costStr));
}

void PopUpPatentsPackHandler::UpdatePack(std::string_view packId) {
    static constexpr std::pair<std::string_view, const char*> PACK_SPRITES[]{
        {"packBasic", "cards/pack-basic"},         {"packSilver", "cards/pack-silver"},
        {"packGold", "cards/pack-gold"},           {"packPlatinum", "cards/pack-platinum"},
        {"packLegendary", "cards/pack-legendary"},
    };
    for (const auto& [id, sprite] : PACK_SPRITES) {
        if (id == packId) return UpdateImages(sprite);
    }
    // The window is reused, so after an unknown id it still has the picture it had before.
    engine::LogError("Unhandled pack: {}", packId);
}

}  // namespace game
