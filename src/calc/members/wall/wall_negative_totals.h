#pragma once
// The floor's wall totals after its walls and bulk openings: an opening
// larger than its wall, or one counted too many times, takes more concrete,
// formwork or bars from the wall than the wall has. Such a total is told to
// the user and held at zero instead of going on negative into the reports.

namespace vorn {

// Every wall total of the calculation floor (plain and misc-part walls) that
// is below zero becomes "0.00", each told once with the floor, the wall and
// the quantity.
void WallTotals_HoldAtZero();

}  // namespace vorn
