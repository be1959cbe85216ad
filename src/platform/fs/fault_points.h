#pragma once
// Numbered fault points of the file layer, for tests. Every write, flush,
// rename and delete that a set commit (file_set.h) makes passes one point
// first, counted from 1 in the order they happen. A test counts the points of
// a save, then arms one of them: the process dies there as if killed, or the
// operation fails with a chosen error (a full disk, a read-only drive), so
// every instant of a save can be tried. Nothing is armed in the program.

#include <cstdint>

namespace vorn::platform::fs {

// Sets the count back to 0 and disarms.
void ResetFaultPoints();
// Points passed since the last reset.
std::int64_t FaultPointsPassed();
// At point `point` (counted from the last reset) the process kills itself
// with SIGKILL before the operation.
void ArmFaultKill(std::int64_t point);
// From point `point` on, every operation fails with `error` (an errno value).
void ArmFaultError(std::int64_t point, int error);

// Called by the file layer before each operation: counts it, dies when armed
// to, and returns the errno the operation is to fail with (0: go on).
int PassFaultPoint();

}  // namespace vorn::platform::fs
