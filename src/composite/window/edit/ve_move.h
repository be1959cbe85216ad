#pragma once
// The VE point move of the composite-member window, without the window:
// every grid-line point, node, member point, slit marker and opening inside
// the dragged rectangle moves by a shift on all floors at once, each floor's
// thickenings are recomputed on the moved plan, and the plan files, the
// place files and the thickening files are written as one set, so that the
// framing plan takes the move back complete or not at all.

#include <cstdint>
#include <functional>
#include <string>

#include "composite/complex_model.h"

namespace vorn {

inline constexpr char kVeOriginMessage[] = "左下隅のポイントは変更できません。";

// A shift edit's text in mm as metres: empty is 0; false (with the
// conversion message) for a text that is not a number.
bool VeShiftOf(const std::string& text, float& metres, std::string& message);

struct TVeMoveHooks {
  std::function<void(int max)> ProgressStart;  // a floor begins: 0 ... max
  std::function<void(int position)> Progress;
  // Recomputes the thickenings of CurFloor (MashiList) on the moved plan.
  std::function<void()> RecalcFloorMashi;
};

// Moves what lies inside TestOutline (the rectangle in m, as the rectangle
// pick leaves it) by (dX, dY) m. The window has saved its floor data
// before. False, with nothing moved, when the rectangle holds the plan
// origin. Marks every moved node (+0 := 1). Throws
// platform::fs::RecordFileError when a file cannot be written or read; the
// model is then moved in memory but no file of the move is written.
bool MoveVePoints(TComplexModel& m, float dX, float dY, const TVeMoveHooks& hooks);

}  // namespace vorn
