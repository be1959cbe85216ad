/*
 * Counts the pedestal's hoops and ties over the bar height Hb and writes their lines. Each
 * calculation hands its bar row or hoop sheet to a shared column routine together with the line
 * function to be called for the result. The list record must be loaded and PedBarHeight set
 * beforehand, as the rows, the tie answer and the height all come from the column work record.
 */
#include "calc/members/column/pedestal_hoops.h"

#include <string>

#include "app/number_format.h"
#include "calc/core/calc_workspace.h"
#include "calc/members/column/column_hoops.h"
#include "calc/members/column/column_work.h"

namespace vorn {

namespace {

float Hb() { return ColumnWork().PedBarHeight; }

std::string Length(float x) { return Num_Str2(x); }

// いいえ to ｷｿ柱部に巾止筋を入れますか？ leaves the pedestal without ties; a
// pedestal of no height has none by pitch either.
bool TiesWanted(const TLstBarRow& row) {
  // The answer is tested first and rules out ties in every mode; the height matters only for rows
  // in mode 1.
  if (ColumnWork().PedestalTieAnswer == 1) return false;
  return !(row.Mode == 1 && !(Hb() > 0));
}

}  // namespace

void BCHoop_Calc() {
  if (!HoopShapeKnown()) return;
  HoopRowLines(ColumnWork().PedestalHoopRow, Hb(), HoopPerimeter(), BCHoop_Line);
}

void BCSubHoop_Calc() {
  if (!HoopShapeKnown()) return;
  HoopSheetLines(2, Hb(), false, BCSubHoop_Line);
}

void BCDiaHoop_Calc() {
  if (!HoopShapeKnown()) return;
  // A pedestal's diamond hoop and tie lines read as the column's: only the
  // height they are counted over differs.
  HoopRowLines(ColumnWork().ColBarRows[kDiaHoop], Hb(), DiamondLength(), DiaHoop_Line);
}

void BCTieX_Calc() {
  const TLstBarRow& row = ColumnWork().ColBarRows[kTieX];
  if (!HoopShapeKnown() || !TiesWanted(row)) return;
  // row.Times is passed on for ties only; the hoop rows above leave that argument out.
  HoopRowLines(row, Hb(), TieLength(true), TieX_Line, row.Times);
}

void BCTieY_Calc() {
  const TLstBarRow& row = ColumnWork().ColBarRows[kTieY];
  if (!HoopShapeKnown() || !TiesWanted(row)) return;
  HoopRowLines(row, Hb(), TieLength(false), TieY_Line, row.Times);
}

void BCHoop_Line(std::int32_t size, std::int32_t count, float length) {
  if (size <= 0 || count <= 0) return;
  // The welds of the outer hoop follow the G reading of HoopKindCode, whereas those of the sheet
  // hoops below follow the C reading.
  const std::int32_t kind = GHoopKind(CalcWork().HoopKindCode);
  HoopLine_Put("フープ" + GHoopKindText(Hb()), size, count, Length(length), HoopWelds(kind, count), false, false);
}

void BCSubHoop_Line(std::int32_t size, std::int32_t count, std::int32_t countX, std::int32_t countY,
                    std::int32_t adjustXTimes, std::int32_t adjustYTimes, float la, float lb, float adjustX,
                    float adjustY) {
  if (size <= 0 || count <= 0) return;
  const std::int32_t kind = CHoopKind(CalcWork().HoopKindCode);
  HoopLine_Put("ﾌｰﾌﾟ" + GHoopKindText(Hb()), size, count,
               SubHoopFormula(countX, countY, adjustXTimes, adjustYTimes, la, lb, adjustX, adjustY),
               HoopWelds(kind, count), false, false);
}

}  // namespace vorn
