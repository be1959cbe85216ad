/*
 * Holds the one opener table, built empty on first call.
 */
#include "calc/window/calc_menu_windows.h"

namespace vorn {

CalcMenuWindowSet& CalcMenuWindows() {
  static CalcMenuWindowSet windows;
  return windows;
}

}  // namespace vorn
