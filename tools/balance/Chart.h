#pragma once

#include "balance/Bot.h"

namespace balance {

struct Series {
    std::string label;
    std::vector<Stay> stays;
};

/// The time spent in each town, on a logarithmic scale, as an SVG document.
std::string DrawChart(const std::vector<Series>& allSeries);

}  // namespace balance
