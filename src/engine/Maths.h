#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>
#include <type_traits>

namespace engine {

/// A cast that is safe for any value: drops the fraction, stops at the type's limits, and makes 0 of a NaN.
template <std::integral Whole>
Whole Saturate(double value) {
    using Limits = std::numeric_limits<Whole>;
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Whole>(value);
}

/// Adds to a count that came from outside, such as the record's: it stops at the type's limits.
template <std::integral Whole>
void AddSaturated(Whole& count, std::type_identity_t<Whole> amount) {
    using Limits = std::numeric_limits<Whole>;
    if (amount > 0 && count > Limits::max() - amount) {
        count = Limits::max();
    } else if (amount < 0 && count < Limits::min() - amount) {
        count = Limits::min();
    } else {
        count += amount;
    }
}

/// Brings an overflow back to the largest number of its type, and a NaN to 0.
template <std::floating_point Number>
Number Finite(Number value) {
    constexpr Number LARGEST = std::numeric_limits<Number>::max();
    return std::isnan(value) ? Number{0} : std::clamp(value, -LARGEST, LARGEST);
}

/// Whether `index` names an element of `items`.
template <class Items>
bool HasIndex(const Items& items, long long index) {
    return index >= 0 && index < static_cast<long long>(std::size(items));
}

}  // namespace engine
