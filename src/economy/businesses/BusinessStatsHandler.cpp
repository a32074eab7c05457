/*
 * Fills the statistics window with one line per business, built anew whenever the window is
 * enabled, so that the card values are those of that moment. The two text helpers turn raw factors
 * into percentages, with a dash where a card changes nothing.
 */
#include "economy/businesses/BusinessStatsHandler.h"

#include "core/GameProgressStatics.h"
#include "economy/EconomyData.h"
#include "economy/businesses/BusinessSurroundings.h"
#include "profile/help/HelpButtonHandler.h"

namespace game {

using engine::FormatNumber;

std::string BusinessStatsFrame::ModifierText(double modifier) {
    // A factor of 1.5 gives 50%, and 3 gives 200%; 1 gives the dash.
    const auto percent = engine::Saturate<std::int64_t>((modifier - 1) * 100);
    return percent == 0 ? "-" : std::to_string(percent) + "%";
}

std::string BusinessStatsFrame::DiscountText(double discount) {
    // A divisor of 4 leaves a quarter of the price, so 100 - 100 / 4 = 75% is saved. Zero is kept
    // out of the division and reads as no discount, just as 1 does.
    const float percent = discount == 0 ? 0 : 100 - 100 / static_cast<float>(discount);
    if (percent == 0) return "-";
    // Near a hundred, the decimals are all that there is to tell two discounts apart.
    return (percent < 99 ? FormatNumber(std::nearbyint(percent)) : FormatNumber(percent, "0.#####")) + "%";
}

void BusinessStatsFrame::ChangeId(int id, const BusinessDesign& design, bool inThisArea) {
    icon.SetSprite(design.smallIcon);
    nameTxt.SetKey(design.nameKey);
    modifierTxt.SetText(ModifierText(surroundings::CardBoost(id)));
    discountTxt.SetText(DiscountText(surroundings::CardDiscount(id)));
    elsewhereTxt.SetActive(!inThisArea);
}

BusinessStatsHandler::BusinessStatsHandler() : ObjectWindowHandler("economy/BusinessStats") {
    Add<Label>("Title", "businessstats_title");
    Add<HelpButtonHandler>("Help", HelpIds::Businesses);
    Add<Label>("Intro", "businessstats_intro");
    Add<Label>("ProfitHeader", "businessstats_profit");
    Add<Label>("DiscountHeader", "businessstats_discount");
}

void BusinessStatsHandler::OnEnable() {
    const std::vector<BusinessDesign>& designs = Economy::Data().businesses.designs;
    const std::vector<int>& activeIds = GameProgressStatics::Instance().ActiveBusinessIds;
    // Without this, each opening would add the whole list again below the old one.
    frames.DestroyChildren();
    for (const int id : activeIds) frames.Append().ChangeId(id, designs.at(id), true);
    for (int id = 0; id < std::ssize(designs); ++id) {
        // The businesses of this area already have their lines above, and the rest follow in the
        // order of their ids, which are their places in the table.
        if (std::ranges::count(activeIds, id) == 0) frames.Append().ChangeId(id, designs[id], false);
    }
}

}  // namespace game
