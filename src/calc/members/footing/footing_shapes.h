#pragma once
// The plan-shape texts of a footing by FootShape (1 rectangle, 2 and 4 with
// triangular corner cuts, 3 with rectangular corner notches, 5 right
// trapezoid), from the texts of its sizes and the workspace's corner cuts.

#include <string>

namespace vorn {

// Plan area times h.
std::string FootingVolumeText(const std::string& x, const std::string& y, const std::string& h,
                              const std::string& z);
// Plan area.
std::string FootingAreaText(const std::string& x, const std::string& y, const std::string& z);
// "(" perimeter ")*" h, or the perimeter alone when h is "sute".
std::string FootingPerimeterText(const std::string& x, const std::string& y, const std::string& h,
                                 const std::string& z);

// The plan factor of the bar lengths: (X·Y - C) / (X·Y) for shapes 2 and 3,
// ((X + Z) / 2 · Y) / (X·Y) for shape 5, 1 otherwise; 0 when X·Y is 0.
long double FootingPlanFactor();
// The corner area C (doubled for shape 3), the eight legs and the four corner diagonals.
long double FootingCornerArea();
long double FootingCornerLegs();
long double FootingCornerDiagonals();

}  // namespace vorn
