#pragma once
// The input step of the bulk opening grid: what Enter, Shift+Delete and the
// picks do to the rows of the floor shown, without the window. The window
// passes the cursor and the key and shows what comes back.

#include <array>
#include <string>
#include <vector>

#include "openings/bar_pair_text.h"
#include "openings/easy_tategu.h"

namespace vorn {

// What the step keeps between keys: the multipliers of the last position
// that named one (0 until then), applied again to a position that names none.
struct TEasyStepState {
  std::array<int, 3> Multipliers{};  // vertical, horizontal, diagonal
  // The walls of the wall list (lbTateguWall): a typed wall name is checked
  // against them; no check while the list is empty (no member lists yet).
  std::vector<std::string> WallNames;
};

struct TEasyStepResult {
  int Col = 1, Row = 1;         // the cursor afterwards
  std::string Message;          // shown when not empty
  int RadioColumn = 0;          // 11 ... 14: the radio group of that column shows RadioItem
  int RadioItem = -1;           // -1 none
  int PadPanel = -1;            // ShowPositionPad: 0 all silver, 1 ... 15 the aqua panel, -1 untouched
  bool Refused = false;         // the cell's text was refused (Message says why): the cursor stays
};

inline constexpr int kStepEnter = 13;
inline constexpr int kStepDelete = 46;
// Leaving the cell another way than by Enter (Tab, a click): the cell is
// checked and taken as Enter takes it, committing the entry row where Enter
// commits it (箇所数, 鉄控除), without moving on or filling an empty cell
// from above.
inline constexpr int kStepLeave = -1;

// The multipliers of a position text (a first character 1 ... 9, or exactly
// one letter A ... F, a lower-case one taken as its capital); false when it
// names none.
bool PositionMultipliers(const std::string& position, std::array<int, 3>& multipliers);

// One key at (col, row): Enter commits the cell, Delete with shift removes a
// stored row. `keiLines` are the items of lbKei (reference lines "W1/D13本2/...");
// `held` is what the cell stored before the typing, shown again when a
// length type or a deduction switch is refused.
TEasyStepResult StepCell(EasyTateguModel& model, TEasyStepState& state, int col, int row, int key, bool shift,
                         const std::vector<std::string>& keiLines, const std::string& held);

}  // namespace vorn
