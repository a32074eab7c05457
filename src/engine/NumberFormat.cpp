/*
 * Writes numbers as text by working on their decimal digits. A value becomes a Decimal, which is
 * rounded and then laid out by a format: n or N with an optional digit for grouped thousands, or a
 * pattern whose zeros are required digits. With no format, reals take a plain or exponent form by
 * size. Whole numbers never pass through floating point, so they keep all their digits.
 */
#include "engine/NumberFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// 0.<digits> times ten to the power of `point`.
struct Decimal {
    bool negative = false;
    std::string digits;
    // 12.5 has the digits 125 and point 2; 0.05 has 5 and point -1. No digits at all stands for
    // zero.
    int point = 0;

    char DigitAt(int place) const { return place >= 0 && place < std::ssize(digits) ? digits[place] : '0'; }
    void DropTrailingZeros() { digits.erase(digits.find_last_not_of('0') + 1); }
};

struct Layout {
    int minWholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
};

Decimal toDecimal(double value, int significantDigits) {
    // With 7 digits, 1234.5 prints as 1.234500e+03, which makes the point 3 + 1 = 4 and, without
    // trailing zeros, the digits 12345.
    const std::string text = fmt::format("{:.{}e}", std::abs(value), significantDigits - 1);
    const std::size_t exponentAt = text.find('e');
    Decimal number{value < 0, text[0] + text.substr(2, exponentAt - 2), std::stoi(text.substr(exponentAt + 1)) + 1};
    number.DropTrailingZeros();
    return number;
}

void roundTo(Decimal& number, int decimals) {
    const int kept = number.point + decimals;
    if (kept >= std::ssize(number.digits)) return;
    // Halves round away from zero. When kept is negative, DigitAt gives '0' and the number falls
    // to zero.
    const bool roundsUp = number.DigitAt(kept) >= '5';
    number.digits.resize(std::max(kept, 0));
    if (roundsUp) {
        // Nines at the end carry over: 0.996 to two decimals keeps 99, loses both, and becomes the
        // digit 1 with point 1, which is 1.
        number.digits.erase(number.digits.find_last_not_of('9') + 1);
        if (number.digits.empty()) {
            number.digits = "1";
            ++number.point;
        } else {
            ++number.digits.back();
        }
    }
    number.DropTrailingZeros();
}

Layout parseLayout(std::string_view format) {
    // The format must not be empty here; both callers deal with that first. "N" alone means two
    // decimals.
    if (format[0] == 'n' || format[0] == 'N') {
        const int decimals = format.size() > 1 ? format[1] - '0' : 2;
        return {.minDecimals = decimals, .maxDecimals = decimals, .grouped = true};
    }
    const std::string_view whole = format.substr(0, format.find('.'));
    const std::string_view fraction = format.substr(std::min(whole.size() + 1, format.size()));
    return {.minWholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
            .minDecimals = static_cast<int>(std::ranges::count(fraction, '0')),
            .maxDecimals = static_cast<int>(fraction.size())};
}

std::string write(Decimal number, const Layout& layout) {
    roundTo(number, layout.maxDecimals);
    // This drops the sign too, so -0.004 under "0.00" gives 0.00.
    if (number.digits.empty()) number = {};

    std::string text = number.negative ? "-" : "";
    for (int left = std::max(number.point, layout.minWholeDigits); left > 0; --left) {
        // Places before the first digit read as 0, so 7 under "000" gives 007. When grouped, a
        // comma follows the digit with 4, 7 and so on left, as in 1,234,567.
        text += number.DigitAt(number.point - left);
        if (layout.grouped && left > 1 && left % 3 == 1) text += ',';
    }
    const int decimals = std::max(layout.minDecimals, static_cast<int>(number.digits.size()) - number.point);
    if (decimals > 0) text += '.';
    for (int place = 0; place < decimals; ++place) text += number.DigitAt(number.point + place);
    return text;
}

std::string writeGeneral(Decimal number, int significantDigits) {
    // Plain form goes down to an exponent of -4, which needs at most significantDigits + 3
    // decimals, so write rounds nothing away.
    const Layout everyDigit{.maxDecimals = significantDigits + 5};
    const int exponent = number.point - 1;
    if (exponent > -5 && exponent < significantDigits) return write(number, everyDigit);
    // Leaves one digit before the point: 1.5e20 becomes 1.5E+20.
    number.point = 1;
    return fmt::format("{}E{:+03}", write(number, everyDigit), exponent);
}

std::string formatReal(double value, int significantDigits, std::string_view format) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    const Decimal number = toDecimal(value, significantDigits);
    return format.empty() ? writeGeneral(number, significantDigits) : write(number, parseLayout(format));
}

}  // namespace

std::string FormatNumber(double value, std::string_view format) {
    return formatReal(value, 15, format);
}

std::string FormatNumber(float value, std::string_view format) {
    // Seven digits hide the tail that widening brings out: 0.1f gives 0.1, not 0.100000001490116.
    return formatReal(value, 7, format);
}

std::string FormatNumber(std::int64_t value, std::string_view format) {
    std::string digits = std::to_string(value);
    if (format.empty()) return digits;
    // The sign is cut from the text because the lowest 64-bit value has no positive counterpart.
    if (value < 0) digits.erase(0, 1);
    Decimal number{value < 0, digits, static_cast<int>(digits.size())};
    number.DropTrailingZeros();
    return write(number, parseLayout(format));
}

}  // namespace engine
