#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

enum class UpgradeType { Profit_Increase, Time_Reduce, Levels_Increase, Investor_Effectiveness, Nothing = 10 };
enum class InvestorUpgradeType { Profit_Multiplier, Extra_Shops, Investor_Effectiveness };

struct ItemUpgrade {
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
    /// The row slot that it improves, or MASS_COLLECTOR_INDEX.
    int Index = 0;
};

/// An upgrade paid in pioneers.
struct InvestorUpgrade : ItemUpgrade {
    InvestorUpgradeType IUType = InvestorUpgradeType::Profit_Multiplier;
    double Cost = 0;
    /// The row slot that it improves, or MASS_COLLECTOR_INDEX.
    int Business = 0;
};

/// A mode's upgrades of one kind. An upgrade's place in its list is what the save remembers it by.
///
/// In the text, the line "variant" opens an economy variant, "area" opens an area's list, and any
/// other is an upgrade: "cost type slot value grade key". There are thousands of those and a player
/// is in one area for weeks, so a list is read only when it is first asked for.
template <class Upgrade>
class UpgradeTypes {
public:
    UpgradeTypes() = default;
    /// Throws unless the text opens with a variant and an area.
    explicit UpgradeTypes(std::string_view text);

    /// Empty where the table does not reach. Throws on a line that is no upgrade.
    std::span<const Upgrade> List(int variant, int area) const;
    /// Reads every list now, so that none can throw later.
    void ReadAll() const;

private:
    struct AreaList {
        std::string text;
        mutable std::optional<std::vector<Upgrade>> upgrades;

        std::span<const Upgrade> Read() const;
    };

    std::vector<std::vector<AreaList>> variants;
};

using CashUpgradeTypes = UpgradeTypes<CashUpgrade>;
using PioneerUpgradeTypes = UpgradeTypes<InvestorUpgrade>;

}  // namespace game
