#pragma once

namespace soak {

/// Has a child process play and buy as fast as it can, sends it SIGKILL at a random moment, and
/// starts another on the same data folder, which must find all that the first had been told was done.
/// Throws a Failure otherwise.
void RunKillTest(int kills);

}  // namespace soak
