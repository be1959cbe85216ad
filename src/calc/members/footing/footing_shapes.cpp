/*
 * Builds the formula texts for volume, area and perimeter of a footing plan, and the plain numbers
 * behind them. The text functions switch on FootShape and fold corner cuts and trapezoid sums into
 * two-decimal numbers; an unknown shape gives an empty text. Sizes arrive as texts, so a caller
 * can pass widened ones, but the cuts come from the workspace unwidened.
 */
#include "calc/members/footing/footing_shapes.h"

#include <cmath>

#include "app/number_format.h"
#include "calc/core/calc_workspace.h"
#include "calc/members/footing/footing_work.h"

namespace vorn {

namespace {

// An empty size text counts as 0 and is not handed to TextValue.
long double NumberOf(const std::string& text) { return text.empty() ? 0 : TextValue(text); }

}  // namespace

long double FootingCornerArea() {
  const TCalcWorkspace& ws = CalcWork();
  long double c = 0;
  for (const auto& cut : ws.FootCut) c += static_cast<long double>(cut[0]) * cut[1];
  // Half of each leg product is a triangle: four cuts of 0.30 by 0.40 give 0.24, and shape 3
  // doubles this back to 0.48 for rectangular notches.
  c /= 2;
  return ws.FootShape == 3 ? c * 2 : c;
}

long double FootingCornerLegs() {
  long double l = 0;
  for (const auto& cut : CalcWork().FootCut) l += static_cast<long double>(cut[0]) + cut[1];
  return l;
}

long double FootingCornerDiagonals() {
  long double h = 0;
  for (const auto& cut : CalcWork().FootCut)
    h += std::sqrt(static_cast<long double>(cut[0]) * cut[0] + static_cast<long double>(cut[1]) * cut[1]);
  return h;
}

std::string FootingVolumeText(const std::string& x, const std::string& y, const std::string& h,
                              const std::string& z) {
  switch (CalcWork().FootShape) {
    case 1: return x + "*" + y + "*" + h;
    case 2:
    case 3:
    case 4: return "(" + x + "*" + y + "-" + T2(FootingCornerArea()) + ")*" + h;
    case 5: return T2(NumberOf(x) + NumberOf(z)) + "/2*" + y + "*" + h;
    default: return std::string();
  }
}

std::string FootingAreaText(const std::string& x, const std::string& y, const std::string& z) {
  switch (CalcWork().FootShape) {
    case 1: return x + "*" + y;
    case 2:
    case 3:
    case 4: return x + "*" + y + "-" + T2(FootingCornerArea());
    case 5: return T2(NumberOf(x) + NumberOf(z)) + "/2*" + y;
    default: return std::string();
  }
}

std::string FootingPerimeterText(const std::string& x, const std::string& y, const std::string& h,
                                 const std::string& z) {
  std::string p;
  switch (CalcWork().FootShape) {
    case 1:
    // A rectangular notch only moves the outline inward, so the perimeter stays that of the full
    // rectangle.
    case 3: p = x + "*2+" + y + "*2"; break;
    case 2:
    // Each cut replaces its two legs by the diagonal: 0.30 and 0.40 go, 0.50 comes.
    case 4: p = x + "*2+" + y + "*2-" + T2(FootingCornerLegs()) + "+" + T2(FootingCornerDiagonals()); break;
    case 5: {
      // The slanted side spans the difference of X and Z over Y: 4.00, 1.00 and 4.00 give 5.00.
      const long double dx = NumberOf(x) - NumberOf(z), dy = NumberOf(y);
      p = x + "+" + y + "+" + z + "+" + T2(std::sqrt(dx * dx + dy * dy));
      break;
    }
    default: return std::string();
  }
  return h == "sute" ? p : "(" + p + ")*" + h;
}

long double FootingPlanFactor() {
  const TCalcWorkspace& ws = CalcWork();
  const long double x = ws.LowerSize[1], y = ws.LowerSize[2], z = ws.LowerSize[3];
  const long double area = x * y;
  // Keeps the divisions below from dividing by zero.
  if (area == 0) return 0;
  switch (ws.FootShape) {
    case 2:
    case 3: return (area - FootingCornerArea()) / area;
    case 5: return ((x + z) / 2 * y) / area;
    default: return 1;
  }
}

}  // namespace vorn
