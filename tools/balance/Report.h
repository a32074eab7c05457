#pragma once

#include "balance/Runs.h"

namespace balance {

/// "45 s", "12 min", "3.5 h" or "2.1 d".
std::string FormatSpan(double seconds);

/// Prints what the bots did, and keeps count of the targets that they missed.
class Report {
public:
    /// `inDetail` gives each town a line, with its profits and pioneers.
    explicit Report(bool inDetail) : inDetail(inDetail) {}

    void Heading(std::string_view text) const;
    void Towns(const Run& run) const;
    void Verdict(bool holds, std::string_view text);
    int Misses() const { return misses; }

private:
    bool inDetail;
    int misses = 0;
};

}  // namespace balance
