#pragma once

#include "economy/businesses/BusinessTables.h"

#include <array>

namespace game {

/// Who the outlaws of one mode are, and what they ask.
struct OutlawTables {
    struct Outlaw {
        std::string name;
        engine::Sprite portrait;
    };
    /// The manager, the accountant and the discount.
    using Gang = std::array<Outlaw, 3>;

    static OutlawTables Read(const engine::Json& json, const BusinessTables& businesses, const SpriteSource& sprites);
    /// The managers, a gap, Quick Buy, the accountants and the discounts.
    static constexpr int SlotCount(int rows) { return 3 * rows + 2; }

    const Outlaw& QuickBuy() const { return gangs[gangs.size() - 2].front(); }

    /// By slot.
    std::vector<double> managersCosts;
    /// By business id, and after those Quick Buy's and a spare.
    std::vector<Gang> gangs;
};

}  // namespace game
