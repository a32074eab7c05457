#pragma once

#include "balance/Checks.h"

namespace balance {

/// The time spent in each town, as an SVG document: a panel for the active player and one for the casual.
std::string DrawChart(const std::vector<Check>& checks);

}  // namespace balance
