#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace game {

/// The economy's number: a double, and the thousands count that picks its suffix, so that any
/// amount fits a label as "1.23 m" or "45.60 aa".
class InfiniteNumber {
public:
    InfiniteNumber() = default;
    explicit InfiniteNumber(double newAmount);

    double Amount() const { return amount; }

    /// None of these clamps an overflow; HandleInfinity does.
    void SetAmount(double newAmount);
    void AddAmount(double addAmount) { SetAmount(amount + addAmount); }
    void RemoveAmount(double removeAmount) { SetAmount(amount - removeAmount); }
    void HandleInfinity();

    std::string GetSuffix() const;
    /// The mantissa in front of the suffix, cut and not rounded.
    double GetAmountCompare(bool truncate = false, int maxDecimals = 3) const;
    /// The mantissa in one of engine::FormatNumber's formats, then the suffix.
    std::string ToStringMinimal(std::string_view format = "n2", bool truncate = false, int maxDecimals = 3) const;

    std::partial_ordering operator<=>(const InfiniteNumber& other) const { return amount <=> other.amount; }
    bool operator==(const InfiniteNumber& other) const { return amount == other.amount; }

private:
    void checkSuffix();

    double amount = 0;
    int suffixCount = 0;
};

}  // namespace game
