#pragma once
// Where the wall in hand meets other members, the formwork those members need
// not have: footings and the pedestals above them at footing ends, columns at
// column ends, the girder on the wall's line. The areas (m²) go into the
// floor's tables by formwork kind: WallJointKata (columns, pedestals,
// footings) and WallGirderMinus (by girder class). An area counts when it is
// above 1 m² or with the 全控除 setting, and only for a formwork kind below 100.

namespace vorn {

// The footing at one end and the pedestal standing above it.
void WallFootingConnection(bool start);

// The columns at the wall's ends and the girder on its line, less the sides
// of the deducted openings that lie along them.
void WallColumnAndGirderConnection();

}  // namespace vorn
