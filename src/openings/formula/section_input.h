#pragma once
// The section pane's cell rules without the pane: the sizes of a stair or
// parapet section, the bar list's diameter, count and anchorage cells, the
// texts the pane shows, and where the list's rows lie. They edit the work
// section of the entry shown (StepKindWork for the stair part, ParaKindWork
// for the misc parts).

#include <cstdint>
#include <optional>
#include <string>

#include "openings/formula/opt_cal_model.h"

namespace vorn {

class TSectionInput {
 public:
  explicit TSectionInput(TOptCalModel& model) : Model(model) {}
  TOptCalModel& Model;

  bool Stair() const { return Model.CurPart == 8; }
  // Bar rows of the section (15 stair, 6 parapet) and list rows (17, 6).
  int BarRowCount() const { return Stair() ? 15 : 6; }
  int LastListRow() const { return Stair() ? 17 : 6; }
  // The bar row of a list row; 0 for the stair's heading rows 7 and 12 and
  // rows outside the list.
  int BarRowOfListRow(int listRow) const;
  // The list row one step up or down from `listRow`, past the headings,
  // within rows 1 ... LastListRow.
  int ListRowAbove(int listRow) const;
  int ListRowBelow(int listRow) const;
  TSectionBarRow* BarRow(int barRow);

  // Size fields: 1 ... 9 of sgrReBar1Edit and 10 ... 12 of sgrReBar2Edit for
  // a stair (A, B, C, D, N, W, L1, L2, F, T, H, R), 1 ... 6 for a parapet
  // (A ... E, L). The text shown; nullopt (after the conversion message)
  // when the text is no number and nothing is stored.
  std::optional<std::string> SizeCellInput(const std::string& text, int field);
  std::string SizeCellText(int field) const;
  int SizeFieldCount() const { return Stair() ? 12 : 6; }

  // The list cells of bar row `barRow`; each returns the cell's text.
  std::string DiameterCellInput(const std::string& text, int barRow);
  std::string CountCellInput(const std::string& text, int barRow);
  // Space in the count cell: counts and pitch change places (rows that are
  // always counts stay counts), both counts become 0. The editor's text.
  std::string ToggleCountKind(int barRow);
  // `which` 1 or 2. The cell shows what is stored. A bare number gets "d";
  // the text must fit the record (AnchorageTooLong).
  std::string AnchorageCellInput(const std::string& text, int barRow, int which);
  // The refusal of an anchorage text that, with the "d" a bare number gets,
  // is longer than the record keeps; empty when it fits.
  static std::string AnchorageTooLong(const std::string& text);
  std::string BarCountCellText(int barRow);
  std::string DiameterCellText(int barRow);
  std::string AnchorageCellText(int barRow, int which);

  // Count kind (0 counts, 1 pitch) a bar row takes while it has no bar.
  std::uint8_t DefaultCountKind(int barRow) const;
  bool AlwaysCounts(int barRow) const;

  // "初期化": every bar row emptied; item n of the chooser: the bar rows of
  // section n - 1 of the list copied in. Sizes, name and link stay.
  void ClearBars();
  void CopyBarsFrom(int index);
  std::string SectionName() const;
  void SetSectionName(const std::string& name);
  int SectionCount() const;
  std::string SectionNameAt(int index) const;
};

}  // namespace vorn
