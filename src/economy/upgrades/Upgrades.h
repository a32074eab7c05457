#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

enum class UpgradeType { Profit_Increase, Time_Reduce, Levels_Increase, Investor_Effectiveness, Nothing = 10 };
enum class InvestorUpgradeType { Profit_Multiplier, Extra_Shops, Investor_Effectiveness };

struct ItemUpgrade {
    /// The slot that stands for every row.
    static constexpr int COLLECTOR_INDEX_MASS = 20000;

    /// The key of its name.
    std::string Translation_key;
    /// Names come round again in a long list. This counts from 1 how often this one has.
    int Grade = 1;
    /// A factor, a number of levels or percentage points, by the upgrade's type.
    float Value = 0;
};

struct CashUpgrade : ItemUpgrade {
    UpgradeType UType = UpgradeType::Nothing;
    double Cost = 0;
    /// The row slot that it improves.
    int Index = 0;

    bool IsMassUpgrade() const { return Index == COLLECTOR_INDEX_MASS; }
};

/// An upgrade paid in pioneers.
struct InvestorUpgrade : ItemUpgrade {
    InvestorUpgradeType IUType = InvestorUpgradeType::Profit_Multiplier;
    double Cost = 0;
    /// The row slot that it improves.
    int Business = 0;

    bool AffectsAllBusinesses() const { return Business == COLLECTOR_INDEX_MASS; }
};

/// A mode's upgrades of one kind. An upgrade's place in its list is what the save remembers it by.
template <class Upgrade>
struct UpgradeTypes {
    struct List {
        std::vector<Upgrade> Upgrades;
    };
    struct AllAreas {
        std::vector<List> Areas;
    };

    /// By economy variant.
    std::vector<AllAreas> Types;
};

using CashUpgradeTypes = UpgradeTypes<CashUpgrade>;
using PioneerUpgradeTypes = UpgradeTypes<InvestorUpgrade>;

/// These read a table in which the line "variant" opens a variant, "area" opens an area's list, and
/// any other is an upgrade: "cost type slot value grade key". They throw on a line that is none of those.
CashUpgradeTypes ParseCashUpgrades(std::string_view table);
PioneerUpgradeTypes ParsePioneerUpgrades(std::string_view table);

}  // namespace game
