/*
 * Hands its one argument, a number of kills above 0, to the kill test, and exits with 0 when that
 * returns, 1 when it throws and 2 on wrong usage.
 */
#include "soak/KillTest.h"

#include <fmt/core.h>

#include <cstdlib>
#include <exception>

int main(int argc, char** argv) {
    // Text that is no number gives 0 and so ends in the usage line.
    const int kills = argc == 2 ? std::atoi(argv[1]) : 0;
    if (kills <= 0) {
        fmt::print(stderr, "Usage: dustvale-kill-test KILLS\n");
        return 2;
    }
    try {
        soak::RunKillTest(kills);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
