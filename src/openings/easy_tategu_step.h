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

// What the step keeps between keys: the last multipliers of a position and,
// for the row being entered, the per-edge counts that its wall brought in.
struct TEasyStepState {
  std::array<int, 3> Multipliers{};  // vertical, horizontal, diagonal
  int PerEdgeRow = 0;                // 0: no row has per-edge counts
  std::array<BarPair, 3> PerEdgeBars{};
  std::array<CountPair, 3> PerEdgeCounts{};
};

struct TEasyStepResult {
  int Col = 1, Row = 1;         // the cursor afterwards
  std::string Message;          // shown when not empty
  int RadioColumn = 0;          // 11 ... 14: the radio group of that column shows RadioItem
  int RadioItem = -1;           // -1 none
  int PadPanel = -1;            // ShowPositionPad: 0 all silver, 1 ... 15 the aqua panel, -1 untouched
};

inline constexpr int kStepEnter = 13;
inline constexpr int kStepDelete = 46;

// The multipliers of a position text (1 ... 9, A ... F); false when it names none.
bool PositionMultipliers(const std::string& position, std::array<int, 3>& multipliers);

// One key at (col, row): Enter commits the cell, Delete with shift removes a
// stored row. `keiLines` are the items of lbKei (reference lines "W1/D13本2/...").
TEasyStepResult StepCell(EasyTateguModel& model, TEasyStepState& state, int col, int row, int key, bool shift,
                         const std::vector<std::string>& keiLines);

}  // namespace vorn
