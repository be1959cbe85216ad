/*
 * Paints a grand-total page from ready texts, addressing the sheet in grid columns and rows.
 * TblDrawGrandTotalSheet first puts down the cells of the main table and the side blocks, then the
 * optional earthwork table through a shared template that calls back for its row labels, and last
 * the rules of the main table and the side blocks. Cells and rules state the same positions in
 * separate functions, so a column or row that moves must move in both. The layout decides which
 * optional blocks appear and where the side blocks stand.
 */
#include "results/tables/grand_total_sheet.h"

namespace vorn {

namespace {

// The literal rows further down, 18 for the total row and 19 onward for the summary, hold only
// while this is 15: the data rows start at sheet row 3, and 3 + 15 = 18.
constexpr int kR = kLvl34Rows;

// In the order of the earthwork groups 0 to 6; the total row after them takes its label from the
// layout instead.
const char* const kEarthGroupLabels[kTblEarthGroups] = {"基礎", "基礎柱", "耐圧版", "梁", "床", "壁", "その他"};

// `values` must hold at least one text per label, and Units must be as long as Labels, since one
// index runs through all three.
void DrawSideBlockCells(TTblSheet& s, const TTblSideBlock& b, double x, double y, const std::string* values) {
  s.Heading(x, y, x + 5, y + 1, b.Heading);
  for (std::size_t i = 0; i < b.Labels.size(); ++i) {
    const double row = y + 1 + i;
    s.Heading(x, row, x + 2, row + 1, b.Labels[i]);
    s.Cell(x + 4, row, x + 5, row + 1, 22, 0, b.Units[i]);
    s.Value(x + 2, row, x + 4, row + 1, values[i]);
  }
}

// The frame, the rule under the heading, the rules between the lines and
// the lines of the label and unit columns.
void DrawSideBlockLines(TTblSheet& s, const TTblSideBlock& b, double x, double y) {
  // With y = 20 and three labels the frame ends at row 24: one heading row, then one row per line.
  const double bottom = y + 1 + b.Labels.size();
  s.Box(x, y, x + 5, bottom, s.Thick());
  s.Across(y + 1, x, x + 5, s.Thick());
  // Offset 1 is the thick rule under the heading, so offset 2 is the rule between the first and
  // second lines.
  for (int row : b.ThinRules) s.Across(y + row, x, x + 5, s.Thin());
  for (int row : b.DottedRules) s.Across(y + row, x, x + 5, s.Thin(), kTblPenDotted);
  s.Down(x + 2, y + 1, bottom, s.Thick());
  s.Down(x + 4, y + 1, bottom, s.Thin(), kTblPenDotted);
}

// Slot s of every column stands on sheet row 3 + s: the total row, slot 15, on row 18, and the
// summary slots 16 to 20 on rows 19 to 23.
void DrawMainTable(TTblSheet& s, const TTblGrandTotalCells& t, const TTblGrandTotalLayout& l) {
  s.Heading(0, 1, 2, 2, l.CornerText);
  s.Heading(2, 1, 5, 2, "ｺﾝｸﾘｰﾄ総計");
  s.Heading(5, 1, 8, 2, "型枠総計");
  s.Heading(8, 1, 29, 2, l.BarHeading);
  s.Heading(29, 1, 33, 2, "圧接総計");
  s.Heading(2, 2, 4, 3, "小計");
  s.Heading(4, 2, 5, 3, "％");
  s.Heading(5, 2, 7, 3, "小計");
  s.Heading(7, 2, 8, 3, "％");
  // Each ratio heading is two cells, one above the other, which DrawMainLines splits with a
  // diagonal.
  s.Cell(33, 1, 36, 2, 12, 1, "型枠  ");
  s.Cell(36, 1, 39, 2, 12, 1, "鉄筋  ");
  s.Cell(33, 2, 36, 3, 32, 1, l.ConcreteUnder);
  s.Cell(36, 2, 39, 3, 32, 1, l.ConcreteUnder);
  s.Heading(0, 2, 2, 3, l.NameHeading);
  for (int r = 0; r < kR; ++r) s.Heading(0, 3 + r, 2, 4 + r, t.RowLabel[r]);
  // Column j spans 8 + 2j to 10 + 2j, so the ninth, その他, ends at 26, where the weight column
  // begins.
  for (int j = 0; j < kTblGrandBarColumns; ++j) s.Heading(8 + 2 * j, 2, 10 + 2 * j, 3, t.BarName[j]);
  s.Heading(26, 2, 28, 3, "Kg計");
  s.Heading(28, 2, 29, 3, "％");
  for (int j = 0; j < kTblGrandWeldColumns; ++j) s.Heading(29 + j, 2, 30 + j, 3, t.WeldName[j]);
  s.Heading(0, 18, 2, 19, "タイプ別計");
  // These stand beside slots 16 to 19 of CS, so their order must follow the order in which that
  // column holds the four totals.
  const char* const totals[] = {"ｺﾝｸﾘｰﾄ総量", "型枠総量", "鉄筋総重量", "圧接個所計"};
  const char* const totalUnits[] = {"m3", "m2", "t", "ヵ所"};
  for (int i = 0; i < 4; ++i) {
    s.Heading(0, 19 + i, 2, 20 + i, totals[i]);
    s.Cell(4, 19 + i, 5, 20 + i, 22, 0, totalUnits[i]);
  }
  // One label for each of slots 16 to 20, in slot order.
  const char* const summary[] = {"単位重量(Kg)", "Net重量", "ロス率", "ロス込み", "計上重量(t)"};
  for (int i = 0; i < 5; ++i) s.Heading(5, 19 + i, 8, 20 + i, summary[i]);
  // Row 21 is the loss-rate slot (3 + 18). Only the eight bars with their own column get the sign;
  // その他 does not.
  for (int j = 0; j < kTblGrandOwnBars; ++j) s.Value(9.6 + 2 * j, 21, 10 + 2 * j, 22, "％");
  for (int slot = 0; slot <= kR; ++slot) {
    s.Value(35, 3 + slot, 36, 4 + slot, "m2/m3");
    s.Value(38, 3 + slot, 39, 4 + slot, "Kg/m3");
  }

  for (int slot = 0; slot < kTblGrandSlots; ++slot) {
    const double y = 3 + slot;
    // The share, formwork, weld and ratio columns have texts for the rows and the total row only,
    // so this test also keeps slots 16 to 20 from indexing past their end.
    const bool row = slot <= kR;
    // Slot 20 has no concrete text: the label part of the summary ends at row 23, and only columns
    // 5 to 28 go on to row 24.
    s.Value(2, y, 4, y + 1, slot < kTblGrandCountedRow ? t.CS[slot] : "");
    s.Value(4, y, 5, y + 1, row ? t.CP[slot] : "");
    s.Value(5, y, 7, y + 1, row ? t.FS[slot] : "");
    s.Value(7, y, 8, y + 1, row ? t.FP[slot] : "");
    for (int j = 0; j < kTblGrandBarColumns; ++j) {
      // The rate's cell stops short of the column edge to leave room for the sign: for the first
      // bar it spans 8.5 to 9.5, and the sign starts at 9.6.
      if (slot == kTblGrandLossRateRow) s.Value(8.5 + 2 * j, y, 9.5 + 2 * j, y + 1, t.Q[j][slot]);
      else s.Value(8 + 2 * j, y, 10 + 2 * j, y + 1, t.Q[j][slot]);
    }
    s.Value(26, y, 28, y + 1, t.K[slot]);
    s.Value(28, y, 29, y + 1, row ? t.KP[slot] : "");
    for (int j = 0; j < kTblGrandWeldColumns; ++j) s.Value(29 + j, y, 30 + j, y + 1, row ? t.D[j][slot] : "");
    s.Value(33, y, 35, y + 1, row ? t.RF[slot] : "");
    s.Value(36, y, 38, y + 1, row ? t.RB[slot] : "");
  }
}

// The outline has three steps: the full width down to row 19, columns 0 to 28 down to row 23, and
// columns 5 to 28 for the counted-weight row.
void DrawMainLines(TTblSheet& s) {
  const int thin = s.Thin(), thick = s.Thick();
  s.Box(0, 1, 39, 19, thick);
  s.Box(0, 19, 28, 23, thick);
  s.Box(5, 23, 28, 24, thick);
  s.Across(2, 0, 33, thick);
  s.Across(3, 0, 39, thick);
  for (int row = 4; row <= 17; ++row) s.Across(row, 0, 39, thin);
  s.Across(18, 0, 39, thick);
  for (int row = 20; row <= 22; ++row) s.Across(row, 0, 28, thick);
  s.Down(2, 1, 23, thick);
  s.Down(4, 2, 23, thin, kTblPenDotted);
  s.Down(5, 1, 23, thick);
  s.Down(7, 2, 19, thin, kTblPenDotted);
  s.Down(8, 1, 24, thick);
  for (int c = 10; c <= 24; c += 2) s.Down(c, 2, 24, thin);
  s.Down(26, 2, 24, thick);
  s.Down(28, 2, 19, thin, kTblPenDotted);
  s.Down(29, 1, 19, thick);
  for (int c = 30; c <= 32; ++c) s.Down(c, 2, 19, thin);
  s.Down(33, 1, 19, thick);
  s.Down(35, 3, 19, thin, kTblPenDotted);
  s.Down(36, 1, 19, thick);
  s.Down(38, 3, 19, thin, kTblPenDotted);
  // The split headings of the two ratio columns.
  s.Line(33, 3, 36, 1, thin);
  s.Line(36, 3, 39, 1, thin);
  // The weight cells of the unit-weight and loss-rate rows are crossed out.
  for (double row : {19.0, 21.0}) {
    // Rows 19 and 21 are slots 16 and 18; columns 24 to 26 are その他 and 26 to 28 are Kg計.
    s.Cross(24, row, 26, row + 1);
    s.Cross(26, row, 28, row + 1);
  }
}

}  // namespace

// The extern declaration in the header gives this constant external linkage, which a
// namespace-scope const would otherwise lack.
const TTblSideBlock kTblBuildingData{
    "  建築基礎データ  ", {"建築面積", "延床面積", "施工面積"}, {"m2", "m2", "m2"}, {2, 3}, {}};

void TblDrawGrandTotalSheet(TTblSheet& s, const TTblGrandTotalCells& t, const TTblGrandTotalLayout& l) {
  DrawMainTable(s, t, l);
  DrawSideBlockCells(s, kTblBuildingData, l.BuildingX, l.BuildingY, t.Area.data());
  // Without a ratio block both its cells and its rules are left out. Its label count may not
  // exceed kTblFrameRatios, the size of the Ratio array.
  if (l.RatioBlock) DrawSideBlockCells(s, *l.RatioBlock, l.RatioX, l.RatioY, t.Ratio.data());
  if (l.Earthwork) {
    TTblEarthLayout layout;
    layout.Place = {2, 25, 2, 2};
    layout.CornerText = l.EarthCorner;
    layout.LevelFourHeadings = true;
    layout.ThickHeadingRule = true;
    layout.ThickSeparators = true;
    layout.TotalLabel = "土工事別計";
    layout.Ratios = l.EarthRatios;
    layout.RatioLabel = "比率";
    // The callback receives the table's top row and fills columns 0 to 2: the name heading one row
    // below it, the seven groups from two rows below.
    TblDrawEarthBlock<kTblEarthGroups>(s, t.Earth, layout, [&](double top) {
      s.Heading(0, top + 1, 2, top + 2, l.EarthNameHeading);
      for (int g = 0; g < kTblEarthGroups; ++g) s.Heading(0, top + 2 + g, 2, top + 3 + g, kEarthGroupLabels[g]);
    });
  }
  DrawMainLines(s);
  DrawSideBlockLines(s, kTblBuildingData, l.BuildingX, l.BuildingY);
  if (l.RatioBlock) DrawSideBlockLines(s, *l.RatioBlock, l.RatioX, l.RatioY);
}

}  // namespace vorn
