/*
 * Splits a double into a short mantissa and a suffix for labels. Both come from the number's
 * decimal digits, written out by WholePart, and not from a division, which could round a mantissa
 * up. Each change of the amount has to be followed by checkSuffix, or the suffix would belong to
 * the old value.
 */
#include "core/InfiniteNumber.h"

#include "engine/Log.h"
#include "engine/NumberFormat.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace game {
namespace {

/// The whole part's first fifteen digits, which is all that a double can vouch for, and its length.
struct WholePart {
    std::array<char, 32> scientific{};
    int length = 0;

    explicit WholePart(double amount) {
        char* const first = scientific.data();
        char* const end = std::to_chars(first, first + scientific.size(), std::trunc(std::abs(amount)),
                                        std::chars_format::scientific, 14)
                              .ptr;
        // Without the literal's closing zero this is 18, the place just after "e+". from_chars
        // takes no plus sign, so reading has to start behind it.
        constexpr int EXPONENT_AT = sizeof "1.23456789012345e+" - 1;
        std::from_chars(first + EXPONENT_AT, end, length);
        // The exponent is one less than the number of digits: 1234567 is written with e+06 and has
        // length 7.
        ++length;
    }

    // Skips the decimal point, which stands at index 1.
    int Digit(int place) const { return scientific[place == 0 ? 0 : place + 1] - '0'; }
};

}  // namespace

InfiniteNumber::InfiniteNumber(double newAmount) : amount(newAmount) {
    checkSuffix();
}

void InfiniteNumber::SetAmount(double newAmount) {
    // The negative amount is logged and then stored all the same.
    if (newAmount < 0) engine::LogError("Negative number: {}", engine::FormatNumber(newAmount));
    amount = newAmount;
    checkSuffix();
}

void InfiniteNumber::HandleInfinity() {
    if (!std::isinf(amount)) return;
    amount = std::numeric_limits<double>::max();
    checkSuffix();
}

std::string InfiniteNumber::GetSuffix() const {
    constexpr std::array NAMED{"", "k", "m", "b", "t"};
    if (suffixCount < std::ssize(NAMED)) return NAMED[suffixCount];
    // The largest double ends at "dt", so two letters are always enough.
    const int index = suffixCount - static_cast<int>(NAMED.size());
    return {static_cast<char>('a' + index / 26), static_cast<char>('a' + index % 26)};
}

double InfiniteNumber::GetAmountCompare(bool truncate, int maxDecimals) const {
    if (std::isinf(amount)) engine::LogInfo(" I have an infinity??? The double? Infinity");
    if (!std::isfinite(amount)) return amount;
    if (amount < 1000) return truncate ? std::trunc(amount) : amount;

    const WholePart whole(amount);
    // One to three digits stand before the point. For 1234567 it is one, and with three decimals
    // the loop collects 1234, which is returned as 1.234.
    const int leading = (whole.length - 1) % 3 + 1;
    const int decimals = truncate ? 0 : std::clamp(maxDecimals, 0, 3);
    double digits = 0;
    for (int place = 0; place < leading + decimals; ++place) digits = digits * 10 + whole.Digit(place);
    return digits / std::pow(10, decimals);
}

std::string InfiniteNumber::ToStringMinimal(std::string_view format, bool truncate, int maxDecimals) const {
    const std::string mantissa = engine::FormatNumber(GetAmountCompare(truncate, maxDecimals), format);
    return suffixCount == 0 ? mantissa : mantissa + " " + GetSuffix();
}

void InfiniteNumber::checkSuffix() {
    // 999999 has six digits and gives 1, "k"; 1000000 has seven and gives 2, "m". Amounts under
    // 1000, negative ones included, and those that are not finite get no suffix.
    suffixCount = amount >= 1000 && std::isfinite(amount) ? (WholePart(amount).length - 1) / 3 : 0;
}

}  // namespace game
