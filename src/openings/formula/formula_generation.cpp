// Formulas generated from the stair or parapet section being edited: the
// concrete, formwork and rebar rows of the entry, entered cell by cell
// through the same rules as typed input.
#include <cmath>
#include <string>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "calc/core/bar_counts.h"
#include "calc/core/calc_errors.h"
#include "calc/core/joint_rules.h"
#include "openings/formula/opt_cal_model.h"
#include "openings/formula/section_bar_lines.h"

namespace vorn {

namespace {

// Writes the concrete, formwork and rebar rows of an entry from the stair or parapet section in
// StepKindWork or ParaKindWork. MakeSectionFormulas clears the entry, runs the generator for the
// current part, links the entry to its section and shows everything again. The generators build
// formula texts from the dimensions and pass them cell by cell to PutGeneratedCell, which checks
// and stores them as typed input would be. Bars first go through SectionBarLines, which turns one
// section row into at most two lines of bar and count. PutGeneratedCell sets CurGrid, on which the
// checks, stores and results depend.
std::string N3(float x) { return Num_Str3(x); }
std::string Nt(float x) { return Num_Str3Trim(x); }
std::string Ni(std::int32_t n) { return std::to_string(n); }

// The anchorage text as it joins a length: its first "m" and first "M" taken out.
std::string AnchorTerm(const ShortString<5>& anchor) {
  std::string s = anchor.str();
  // The formula check accepts no "m", so the unit has to go: "1.5m" joins as "1.5". A text such as
  // "40d" stays whole and is read as 40 diameters in the rebar grid.
  for (char unit : {'m', 'M'}) {
    const std::size_t pos = s.find(unit);
    if (pos != std::string::npos) s.erase(pos, 1);
  }
  return s;
}

// [length]t followed by "+" and each anchorage that is not empty.
std::string LengthText(float length, const TSectionBarRow& bars) {
  // A single anchorage "40d" gives the length followed by "+40d"; with both anchorages empty the
  // length stands alone.
  std::string s = Nt(length);
  for (const ShortString<5>* anchor : {&bars.Anchor1, &bars.Anchor2}) {
    if (!anchor->empty()) s += "+" + AnchorTerm(*anchor);
  }
  return s;
}

}  // namespace

SectionBarLinePair SectionBarLines(const TSectionBarRow& bars, float runLength) {
  SectionBarLinePair lines;
  // Mode 0 means the section row has no bars; both lines go back without a bar and the callers
  // skip them.
  if (bars.BarMode == 0) return lines;
  lines[0].Bar = bars.Bar1;
  // With count kind 0 the two values are the counts themselves. Otherwise the first value is a
  // pitch and the count comes from the run length.
  if (bars.CountKind == 0) {
    lines[0].Count = bars.Value1;
    lines[1].Count = bars.Value2;
  } else {
    const std::int32_t n = Honsu_ByPitch(runLength, bars.Value1);
    if (bars.BarMode == 2) {
      // Two alternating bars share the count, and the first gets the odd one: 7 bars give 4 and 3.
      lines[1].Count = n / 2;
      lines[0].Count = n - n / 2;
    } else {
      lines[0].Count = n;
    }
  }
  // Only mode 2 has a second bar; in the other modes its count is set to 0, whatever the section
  // row held.
  if (bars.BarMode == 2) lines[1].Bar = bars.Bar2;
  else lines[1].Count = 0;
  return lines;
}

// The column here is a code, not a grid column: 1 is the kind, 2 the bar, 3 the formula, 4 the
// multiplier and 8 the memo. The real column is looked up per grid; other codes do nothing.
void TOptCalModel::PutGeneratedCell(const std::string& text, int grid, int col, int row) {
  // The check, store and result methods all work on CurGrid, so it must be set before any of them
  // runs. It stays on this grid afterwards.
  CurGrid = grid;
  const int gridRow = row + 1;
  switch (col) {
    case 1: {
      const std::optional<std::string> shown =
          grid == kGridConcrete ? ReadConcreteKind(text, row) : ReadFormworkKind(text, row);
      if (shown) View.SetCellText(grid, 1, gridRow, *shown);
      break;
    }
    case 2:
      View.SetCellText(grid, 1, gridRow, LookUpBarName(text, row, false));
      break;
    case 3:
    case 4: {
      // A refused text has already been reported by the check; the cell and the stored row keep
      // what they had.
      if (CheckFormulaText(text, col == 3 ? FormulaColumn(grid) : MultiplierColumn(grid), row).empty()) return;
      if (col == 3) {
        StoreRowFormula(text, row);
        View.SetCellText(grid, FormulaColumn(grid), gridRow, text);
      } else {
        StoreRowMultiplier(text, row);
        View.SetCellText(grid, MultiplierColumn(grid), gridRow, text);
      }
      ShowRowResult(row);
      // Joints follow from the length formula alone, so the multiplier is taken as 1. The warning
      // is switched off because ShowRowResult has just given it for a value that is too large.
      if (grid == kGridRebar && col == 3) {
        // The joints of one bar of this length; its anchorage and extra counts are still 0.
        const float length = static_cast<float>(
            TextValue(Num_Str3(RowResultNumber(View.CellText(grid, 2, gridRow), "1", row, false))));
        // The bar is found again from the name in the cell, so the bar of a line has to be entered
        // before its length.
        const std::int32_t bar = BarDia_IndexOf(View.CellText(grid, 1, gridRow));
        std::uint8_t welded = 0;
        // If the joints cannot be worked out, the message is shown and the formula stays; only the
        // joint count is not updated.
        try {
          const std::int32_t joints = Joint_Count(bar, 0, welded, length);
          CurOpt.RebarRows[row].LapCount = joints;
          View.SetCellText(grid, 4, gridRow, std::to_string(joints));
        } catch (const TCalcError& e) {
          View.ShowMessage(e.what());
        }
      }
      break;
    }
    case 8:
      // Only the entry receives the memo; it appears on screen when MakeSectionFormulas shows the
      // grids again.
      StoreRowMemo(text, row);
      break;
    default:
      break;
  }
}

void TOptCalModel::PutGeneratedFormula(const std::string& text, int grid, int col, int row,
                                       const std::string& memo) {
  // A longer text cut to the cell would read as another number ("*123." of
  // 123.456): refused instead, like any refused cell.
  const std::size_t capacity = CellCapacity(grid, col == 3 ? FormulaColumn(grid) : MultiplierColumn(grid));
  if (text.size() > capacity) {
    View.ShowMessage(memo + " の計算式が" + std::to_string(capacity) +
                     "バイトを超えるため作成できません。\r\n寸法を確認してください。");
    // Only this cell is skipped. The callers go on with the multiplier and memo, so the row
    // remains without its formula.
    return;
  }
  PutGeneratedCell(text, grid, col, row);
}

void TOptCalModel::PutRebarLine(int& row, std::int32_t bar, std::int32_t count, const std::string& length,
                                const std::string& memo) {
  // Once the rebar table is full, further lines are dropped.
  if (row >= kOptRebarRows) return;
  // The bar comes first because the length may contain "d", which is computed with the diameter of
  // the bar stored in this row. The callers pass only bars 1 to 100.
  PutGeneratedCell(BarNames[bar].str(), kGridRebar, 2, row);
  PutGeneratedFormula(length, kGridRebar, 3, row, memo);
  PutGeneratedFormula(Ni(count), kGridRebar, 4, row, memo);
  PutGeneratedCell(memo, kGridRebar, 8, row);
  // The caller's counter moves on even when a cell was refused, so each line keeps a row of its
  // own.
  ++row;
}

namespace {

struct GeneratedRow {
  std::string formula;
  std::string memo;
};

}  // namespace

void TOptCalModel::GenerateStairFormulas() {
  const TStepKindRec& s = StepKindWork;
  const float A = s.SlabThick, B = s.Tread, C = s.Riser, D = s.LandingThick, W = s.Width;
  const float L1 = s.LandingMainLen, L2 = s.LandingDistLen;
  const float T = s.HandrailThick, H = s.HandrailHeight, R = s.HandrailLength;
  const std::int32_t N = s.Steps, F = s.StringerFaces;
  // The sloped length of the flight is the slope of one step times the number of steps: tread 0.24
  // and riser 0.18 give 0.3, and ten steps give 3.0.
  const float S = std::sqrt(B * B + C * C) * static_cast<float>(N);

  const GeneratedRow concrete[4] = {
      {N3(B) + "*" + N3(C) + "*" + Ni(N) + "/2*" + N3(W), "段部"},
      {N3(S) + "*" + N3(A) + "*" + N3(W), "段下"},
      {N3(L1) + "*" + N3(L2) + "*" + N3(D), "踊り場部"},
      {N3(T) + "*" + N3(H) + "*" + N3(R), "手摺"}};
  for (int row = 0; row < 4; ++row) {
    // The "*" is stored as kind 0, so no particular concrete kind is chosen.
    PutGeneratedCell("*", kGridConcrete, 1, row);
    PutGeneratedFormula(concrete[row].formula, kGridConcrete, 3, row, concrete[row].memo);
    PutGeneratedCell("1", kGridConcrete, 4, row);
    PutGeneratedCell(concrete[row].memo, kGridConcrete, 8, row);
  }

  std::vector<GeneratedRow> formwork = {{Nt(B) + "*" + Ni(N) + "*" + Nt(W), "踏面"},
                                        {Nt(C) + "*" + Ni(N) + "*" + Nt(W), "蹴上"},
                                        {Nt(S) + "*" + Nt(W), "段裏"}};
  // Without stringer faces these two rows are left out and the landing moves up, which is why the
  // rows are counted while writing.
  if (F != 0) {
    formwork.push_back({Nt(B) + "*" + Nt(C) + "*" + Ni(N) + "/2*" + Ni(F), "ササラ桁"});
    formwork.push_back({Nt(S) + "*" + Nt(A) + "*" + Ni(F), "ササラ桁"});
  }
  formwork.push_back({Nt(L1) + "*" + Nt(L2), "踊り場"});
  int row = 0;
  for (const GeneratedRow& r : formwork) {
    PutGeneratedCell("1", kGridFormwork, 1, row);
    PutGeneratedFormula(r.formula, kGridFormwork, 3, row, r.memo);
    PutGeneratedCell("1", kGridFormwork, 4, row);
    PutGeneratedCell(r.memo, kGridFormwork, 8, row);
    ++row;
  }
  // The two faces of the handrail upstand less the stair's side face.
  PutGeneratedCell("1", kGridFormwork, 1, row);
  // Without a handrail area the row keeps its kind but gets no formula. The small limit stands in
  // for a comparison with exactly 0.
  if (std::fabs(H * R) > 0.0001f) {
    // The side face is one triangle per step plus the slab's edge. With tread 0.24, riser 0.18,
    // ten steps and slab 0.15 it is 0.216 + 0.45 = 0.666.
    const float X = B * C / 2 * static_cast<float>(N) + S * A;
    PutGeneratedFormula(Nt(H) + "*" + Nt(R) + "*2-" + Nt(X), kGridFormwork, 3, row, "手摺");
    PutGeneratedCell("1", kGridFormwork, 4, row);
    PutGeneratedCell("手摺", kGridFormwork, 8, row);
  }

  // The run is the distance over which the bars are spaced, the length is that of one bar, and the
  // condition drops rows whose governing dimension or step count is 0.
  struct StairBars {
    const char* memo;
    float run;
    bool condition;
    float length;
  };
  // The order must match that of s.Bars, since both are read with the same index, and the per-step
  // rule below relies on places 3 and 4.
  const StairBars bars[15] = {{"上主筋", W, S != 0, S},
                              {"下主筋", W, S != 0, S},
                              {"稲妻筋", W, N != 0, (B + C) * static_cast<float>(N)},
                              {"段鼻筋", S, N != 0 && W != 0, W},
                              {"段補強", S, N != 0 && W != 0, W},
                              {"段受筋", W, S != 0, S},
                              {"踊場上主筋", L2, L1 != 0, L1},
                              {"踊場下主筋", L2, L1 != 0, L1},
                              {"踊場上配力筋", L1, L2 != 0, L2},
                              {"踊場下配力筋", L1, L2 != 0, L2},
                              {"手摺外縦筋", R, H != 0, H},
                              {"手摺内縦筋", R, H != 0, H},
                              {"手摺外横筋", H, R != 0, R},
                              {"手摺内横筋", H, R != 0, R},
                              {"手摺端止筋", H, R != 0, R}};
  row = 0;
  for (int i = 0; i < 15; ++i) {
    if (!bars[i].condition) continue;
    SectionBarLinePair lines = SectionBarLines(s.Bars[i], bars[i].run);
    // Nosing bars and step reinforcement are counted per step.
    if ((i == 3 || i == 4) && s.Bars[i].CountKind == 0) {
      // Two bars per step over ten steps make 20. Counts from a pitch are left alone, because
      // their run S already covers the whole flight.
      lines[0].Count *= N;
      lines[1].Count *= N;
    }
    const std::string length = LengthText(bars[i].length, s.Bars[i]);
    for (const SectionBarLine& line : lines) {
      // This drops empty lines and keeps the bar within the range used to index BarNames.
      if (line.Bar > 0 && line.Bar <= 100 && line.Count > 0) PutRebarLine(row, line.Bar, line.Count, length, bars[i].memo);
    }
  }
}

void TOptCalModel::GenerateParapetFormulas() {
  const TParaKindRec& p = ParaKindWork;
  const float A = p.A, B = p.B, C = p.C, D = p.D, E = p.E, L = p.TotalLength;

  // The second row is a trapezoid with sides D + E and E over the width C. With D 0.1, E 0.2 and C
  // 0.3 its area is (0.3 + 0.2) * 0.3 / 2 = 0.075, times the length.
  const GeneratedRow concrete[2] = {
      {N3(B) + "*" + N3(A) + "*" + N3(L), "壁部"},
      {"(" + Nt(D + E) + "+" + Nt(E) + ")*" + Nt(C) + "/2*" + Nt(L), "アゴ"}};
  for (int row = 0; row < 2; ++row) {
    PutGeneratedCell("*", kGridConcrete, 1, row);
    PutGeneratedFormula(concrete[row].formula, kGridConcrete, 3, row, concrete[row].memo);
    PutGeneratedCell("1", kGridConcrete, 4, row);
    PutGeneratedCell(concrete[row].memo, kGridConcrete, 8, row);
  }

  std::string inner = "(";
  // Each optional term brings its own "+", so the bracket stays well formed when one is missing.
  // With B 1.2, C 0.3, D 0.1 and E 0.2 it adds up to 0.9 + 0.3 + 0.2 = 1.4.
  if (B > 0) inner += Nt(B - E - D) + "+";
  if (C > 0) inner += Nt(C) + "+";
  inner += Nt(E) + ")*" + Nt(L);
  const GeneratedRow formwork[2] = {{Nt(B) + "*" + Nt(L), "外側"}, {inner, "内側"}};
  for (int row = 0; row < 2; ++row) {
    PutGeneratedCell("1", kGridFormwork, 1, row);
    PutGeneratedFormula(formwork[row].formula, kGridFormwork, 3, row, formwork[row].memo);
    PutGeneratedCell("1", kGridFormwork, 4, row);
    PutGeneratedCell(formwork[row].memo, kGridFormwork, 8, row);
  }

  struct ParapetBars {
    const char* memo;
    float run;
    float length;
  };
  // With a projection the outer bar also follows its slope and crosses the wall thickness: C 0.4,
  // D 0.3, B 1.0 and A 0.15 give 0.5 + 1.0 + 0.15 = 1.65. Without one it is as long as the wall is
  // high.
  const float outer = C > 0 ? std::sqrt(C * C + D * D) + B + A : B;
  const ParapetBars bars[6] = {{"外側縦筋", L, outer}, {"内側縦筋", L, B}, {"縦補強筋", L, B},
                               {"外側横筋", B, L},     {"内側横筋", B, L}, {"横補強筋", L, L}};
  int row = 0;
  for (int i = 0; i < 6; ++i) {
    const SectionBarLinePair lines = SectionBarLines(p.Bars[i], bars[i].run);
    const std::string length = LengthText(bars[i].length, p.Bars[i]);
    for (const SectionBarLine& line : lines) {
      if (line.Bar > 0 && line.Bar <= 100 && line.Count > 0) PutRebarLine(row, line.Bar, line.Count, length, bars[i].memo);
    }
  }
}

void TOptCalModel::MakeSectionFormulas() {
  // The flag covers just this one call, so the user's own initialising still asks.
  SilentInit = true;
  // Clearing comes first: the generators fill only the rows they need, and rows left from before
  // would remain among them.
  InitEntry();
  SilentInit = false;
  // Part 8 takes the stair section and parts 9 to 11 the parapet section; for other parts the
  // entry is only cleared.
  if (CurPart == 8) {
    GenerateStairFormulas();
    // The link is set after InitEntry, which clears the work copy. RemoveEntryRecord later uses
    // kind and index together to find the section that goes with the entry.
    CurOpt.LinkKind = kOptStairLink;
    CurOpt.LinkIndex = CurStepKind;
  } else if (CurPart >= 9 && CurPart <= 11) {
    GenerateParapetFormulas();
    CurOpt.LinkKind = kOptParapetLink;
    CurOpt.LinkIndex = CurParaKind;
  }
  ShowEntryHead();
  // Showing the grids from CurOpt also brings up the memos, which the generation stored without
  // writing them to the cells.
  ShowEntryGrids();
  View.FocusName();
}

}  // namespace vorn
