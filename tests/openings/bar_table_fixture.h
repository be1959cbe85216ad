#pragma once
// The default bar table for tests: rows 1 ... 9 "D10" ... "D35", the rest empty.

#include "app/program_tables.h"

namespace vorn::test {

inline void SetDefaultBarNames() {
  static const char* const kNames[] = {"D10", "D13", "D16", "D19", "D22", "D25", "D29", "D32", "D35"};
  for (auto& name : BarNames) name.clear();
  for (int i = 0; i < 9; ++i) BarNames[i + 1] = kNames[i];
}

}  // namespace vorn::test
