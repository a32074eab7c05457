#pragma once

#include "economy/businesses/BusinessTables.h"
#include "ui/text/Label.h"
#include "ui/windows/WindowHandlerBase.h"

namespace game {

/// One business's line in the statistics.
class BusinessStatsFrame : public engine::Node {
public:
    /// A factor on profit as the percentage that it adds, and a divisor of prices as the one that it saves.
    static std::string ModifierText(double modifier);
    static std::string DiscountText(double discount);

    void ChangeId(int id, const BusinessDesign& design, bool inThisArea);

private:
    engine::Image& icon = Add<engine::Image>("Icon");
    Label& nameTxt = Add<Label>("Name");
    Label& modifierTxt = Add<Label>("Profit");
    Label& discountTxt = Add<Label>("Discount");
    Label& elsewhereTxt = Add<Label>("Elsewhere", "businessstats_elsewhere");
};

/// Lists what the patent cards do for every business, those of this area first.
class BusinessStatsHandler : public ObjectWindowHandler, public engine::Singleton<BusinessStatsHandler> {
public:
    BusinessStatsHandler();

protected:
    void OnEnable() override;

private:
    engine::ScrollList<BusinessStatsFrame>& frames = Add<engine::ScrollList<BusinessStatsFrame>>("Rows");
};

}  // namespace game
