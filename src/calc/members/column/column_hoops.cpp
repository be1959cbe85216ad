/*
 * Computes the hoops, sub-hoops, diamond bars and ties of a column and writes them as bar lines.
 * The Calc routines take a bar row or sheet row from ColumnWork, count the pieces over the height
 * that applies and derive the piece length from the section. They pass both to the matching Line
 * routine, which drops empty sizes and counts, chooses name and weld text and calls HoopLine_Put.
 * That stores the line in CurCalcLine, so section, heights, HoopKindCode and PlaceCount must be
 * set beforehand.
 */
#include "calc/members/column/column_hoops.h"

#include <cmath>
#include <string>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "calc/core/bar_counts.h"
#include "calc/core/bar_length_formula.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/current_records.h"
#include "calc/core/formula_text.h"
#include "calc/core/kikaku_find.h"
#include "calc/members/column/column_work.h"

namespace vorn {

namespace {

constexpr long double kPi = 3.14159265358979323846L;

std::string T2(long double x) { return Num_Str2(static_cast<float>(x)); }

// The sizes the hoops are bent to.
struct TSizes {
  // For a round column A is the radius; for the other shapes A, B and C are side lengths or the
  // rise of the arc.
  long double A, B, C;
  std::int32_t Shape;
  bool GivenX, GivenY;
};
TSizes Sizes() {
  const TCalcWorkspace& ws = CalcWork();
  TSizes s{ws.SectionB, ws.SectionD, ws.SectionC, ColumnWork().SectionShape, ws.HoopSizeX > 0, ws.HoopSizeY > 0};
  if (s.GivenX) s.A = ws.HoopSizeX;
  if (s.GivenY) s.B = ws.HoopSizeY;
  // One given size is enough to make the hoop rectangular; the other side then stays that of the
  // section. The shape counts as known from here on, whatever the section's own shape is.
  if (s.GivenX || s.GivenY) s.Shape = kSquareColumn;
  return s;
}

bool Round(const TSizes& s) { return s.Shape == kRoundColumn; }

// The height over which the pieces are counted.
float CHeight() {
  const TCalcWorkspace& ws = CalcWork();
  // A stud column takes no girder off, so its hoops run over the whole height.
  if (ColumnWork().IsMabashira) return ws.ColumnHeight;
  return static_cast<float>(static_cast<long double>(ws.ColumnHeight) - ws.TopGirderDepth);
}
float GHeight() { return CalcWork().TopGirderDepth; }
float TieHeight() {
  const TCalcWorkspace& ws = CalcWork();
  if (ColumnWork().IsMabashira) return ws.ColumnHeight;
  // The column hoop row's Times also carries the range of the ties: 101 is the clear height, 102
  // the girder depth, and other values the full height.
  const std::int32_t r = ColumnWork().ColBarRows[kCHoop].Times - 100;
  if (r == 1) return CHeight();
  if (r == 2) return GHeight();
  return ws.ColumnHeight;
}

}  // namespace

// Mode 0 takes the entered counts, mode 1 divides the height by the pitch. Another mode leaves the
// counts at 0 with Any set, and the Line routines then write nothing.
THoopCounts HoopRowCounts(const TLstBarRow& row, float height) {
  THoopCounts c;
  if (row.DiaCount == 0) return c;
  c.Any = true;
  c.Two = row.DiaCount == 2;
  if (row.Mode == 0) {
    c.Count1 = row.Value1;
    c.Count2 = row.Value2;
  } else if (row.Mode == 1) {
    const std::int32_t n = Honsu_ByPitch(height, row.Value1);
    if (c.Two) {
      // Two alternating sizes share the count, and the first gets the odd piece: 41 becomes 21 and
      // 20.
      c.Count2 = n / 2;
      c.Count1 = n - c.Count2;
    } else if (row.DiaCount == 1) {
      c.Count1 = n;
    }
  }
  return c;
}

namespace {

// The position is the kind number, so the weld texts start at kind 2; a kind outside 0..7 has no
// text.
const char* const kCKindTexts[] = {"(標準)", "(sprl)", "(溶接1)", "(溶接2)", "(溶接3)", "(溶接4)", "(溶接5)", "(溶接6)"};
const char* const kGKindTexts[] = {"標準<", "sprl<", "溶接1<", "溶接2<", "溶接3<", "溶接4<", "溶接5<", "溶接6<"};

std::string CName() {
  const std::int32_t k = CHoopKind(CalcWork().HoopKindCode);
  return std::string("Cフープ") + (k >= 0 && k <= 7 ? kCKindTexts[k] : "");
}
std::string GName() { return "Gﾌｰﾌﾟ" + GHoopKindText(CalcWork().TopGirderDepth); }

}  // namespace

// The depth is part of the text, so joint zones of different depths get different line names.
std::string GHoopKindText(float height) {
  const std::int32_t k = GHoopKind(CalcWork().HoopKindCode);
  if (k < 0 || k > 7) return std::string();
  return kGKindTexts[k] + Num_Str3(height) + ">";
}

// Kinds 2 to 7 have kind - 1 welds per hoop: kind 3 with 20 hoops in 2 places gives 80. The others
// return an empty text.
std::string HoopWelds(std::int32_t kind, std::int32_t count) {
  if (kind < 2 || kind > 7) return std::string();
  return std::to_string(static_cast<long long>(kind - 1) * count * CalcWork().PlaceCount);
}

// Writes one line; count is per place. The size's grade row is left in CurShiyoRow.
void HoopLine_Put(const std::string& name, std::int32_t size, std::int32_t count, std::string formula,
                  const std::string& joints, bool diamond, bool spiral) {
  TCalcWorkspace& ws = CalcWork();
  const std::int32_t i = ws.TakeBarLine();
  TCalcLineRec& l = CurCalcLine;
  l.BarName[i] = name;
  l.BarSize[i] = size >= 0 && size <= 100 ? BarNames[size].view() : std::string_view();
  ws.CurShiyoRow = Kikaku_Find(ws.CurShiyoPage, size);
  l.BarJoints[i] = joints;
  const std::string t = std::to_string(ws.PlaceCount);
  std::string q;
  if (spiral) {
    // A spiral is one continuous bar: its turns, three more than counted, go into the length
    // together with a tail of 74 diameters. 20 turns of 2.80 begin "2.80*23+", and the quantity
    // below then has a bar count of 1.
    count += 3;
    formula += "*" + std::to_string(count) + "+" + T2(BarLenFormula_Eval("74d", BarDia_Number(size)));
  }
  const std::string v = T2(StoreFormulaText(l.BarFormula[i], formula));
  if (spiral) {
    q = v + "*1*" + t;
  } else {
    // A diamond bar's length is the section diagonal, which makes two of the diamond's four sides,
    // so twice the count completes it. A section of 0.80 by 0.60 has four sides of 0.50, or 2 x
    // 1.00.
    q = v + "*" + std::to_string(diamond ? 2 * count : count) + "*" + t;
  }
  l.BarResult[i] = T2(CalcFormulaValue(q));
  l.BarQty[i] = "=" + q;
}

// Lengths 0.80 and 0.60, taken 2 and 3 times, with an X adjustment of 0.05 used twice give
// "0.80*2+0.60*3+0.05*2". An adjustment needs both a value and a number of times to appear.
std::string SubHoopFormula(std::int32_t countX, std::int32_t countY, std::int32_t adjustXTimes,
                           std::int32_t adjustYTimes, float la, float lb, float adjustX, float adjustY) {
  std::string f = T2(la) + "*" + std::to_string(countX) + "+" + T2(lb) + "*" + std::to_string(countY);
  if (adjustX != 0 && adjustXTimes != 0) f += "+" + T2(adjustX) + "*" + std::to_string(adjustXTimes);
  if (adjustY != 0 && adjustYTimes != 0) f += "+" + T2(adjustY) + "*" + std::to_string(adjustYTimes);
  return f;
}

// Handles two neighbouring sheet rows: 0 and 1 for the column, 2 and 3 for the joint zone.
void HoopSheetLines(int first, float height, bool lessOne, TSubHoopLineFn line) {
  // A section of no known shape keeps no length (it has no concrete either).
  if (!HoopShapeKnown()) return;
  float la = 0, lb = 0;
  SubHoopLengths(la, lb);
  for (int r = first; r < first + 2; ++r) {
    const THoopLine& h = ColumnWork().HoopSheet[r];
    if (h.DiaCount != 1) continue;
    std::int32_t n = h.Mode == 0 ? h.Value : h.Mode == 1 ? Honsu_ByPitch(height, h.Value) : 0;
    // This may bring the count to 0 or -1; the Line routines drop both.
    if (lessOne) n -= 1;
    line(h.Dia, n, h.CountX, h.CountY, h.AdjustXTimes, h.AdjustYTimes, la, lb, h.AdjustX, h.AdjustY);
  }
}

// The multiplier applies after the split between the sizes, so the ties' Times scales both of them
// equally.
void HoopRowLines(const TLstBarRow& row, float height, float length, THoopLineFn line, std::int32_t times) {
  const THoopCounts c = HoopRowCounts(row, height);
  if (!c.Any) return;
  line(row.Dia1, c.Count1 * times, length);
  if (c.Two) line(row.Dia2, c.Count2 * times, length);
}

bool HoopShapeKnown() {
  const std::int32_t shape = Sizes().Shape;
  return shape >= 1 && shape <= 4;
}

void SubHoopLengths(float& la, float& lb) {
  const TSizes s = Sizes();
  // A round section measures its diameter in both directions.
  la = static_cast<float>(Round(s) ? 2 * s.A : s.A);
  lb = static_cast<float>(Round(s) ? 2 * s.A : s.B);
}

float DiamondLength() {
  const TSizes s = Sizes();
  return static_cast<float>(Round(s) ? 2 * s.A : std::sqrt(s.A * s.A + s.B * s.B));
}

float TieLength(bool x) {
  const TSizes s = Sizes();
  return static_cast<float>(Round(s) ? 2 * s.A : x ? s.A : s.B);
}

// A code above 10 holds two kinds, each stored one higher: 302 means kind 2 for the column and
// kind 1 for the joint zone.
std::int32_t CHoopKind(std::int32_t code) { return code <= 10 ? code : code / 100 - 1; }
std::int32_t GHoopKind(std::int32_t code) {
  // Code 1 is a spiral in the column only; the joint zone then has standard hoops.
  if (code <= 10) return code == 1 ? 0 : code;
  return code % 100 - 1;
}

float HoopPerimeter() {
  const TSizes s = Sizes();
  switch (s.Shape) {
    case kSquareColumn: return static_cast<float>(2 * s.A + 2 * s.B);
    case kRoundColumn: return static_cast<float>(2 * kPi * s.A);
    case kArcColumn: {
      long double arc = s.A;
      if (std::fabs(static_cast<double>(s.C)) >= 0.001) {
        // Radius of the circle through the chord A with rise C. A chord of 0.80 and a rise of 0.20
        // give 0.50; a rise of 0.40 gives 0.40, the half circle. A rise under 0.001 keeps the
        // straight side.
        const long double r = (s.A * s.A / 4 + s.C * s.C) / (2 * s.C);
        if (r == s.C) {
          arc = kPi * r;
        } else if (r > s.C) {
          arc = 2 * r * std::atan((s.A / 2) / (r - s.C));
        } else {
          arc = 2 * kPi * r - 2 * r * std::atan((s.A / 2) / (s.C - r));
        }
      }
      return static_cast<float>(s.A + 2 * s.B + arc);
    }
    case kTrapezoidColumn:
      // The fourth side slopes: with A 0.90, C 0.60 and B 0.40 it is 0.50, so the perimeter is
      // 2.40.
      return static_cast<float>(s.A + s.B + s.C + std::sqrt(s.B * s.B + (s.A - s.C) * (s.A - s.C)));
    default: return 0;
  }
}

void CHoop_Calc() {
  // A section without shape has no hoops (and no concrete).
  if (!HoopShapeKnown()) return;
  HoopRowLines(ColumnWork().ColBarRows[kCHoop], CHeight(), HoopPerimeter(), CHoop_Line);
}

void CSubHoop_Calc() { HoopSheetLines(0, CHeight(), false, CSubHoop_Line); }

void GHoop_Calc() {
  if (!HoopShapeKnown()) return;
  const THoopCounts c = HoopRowCounts(ColumnWork().ColBarRows[kGHoop], GHeight());
  if (!c.Any) return;
  // One hoop of the joint zone less, taken from the second size only when
  // both sizes have as many.
  std::int32_t c1 = c.Count1, c2 = c.Count2;
  // Counts of 10 and 10 become 10 and 9, while 11 and 10 become 10 and 10, so an even split stays
  // as close as it can. A count of 0 turns into -1, which GHoop_Line drops.
  if (c2 > 0 && c2 == c1) {
    --c2;
  } else {
    --c1;
  }
  const TLstBarRow& row = ColumnWork().ColBarRows[kGHoop];
  const float p = HoopPerimeter();
  GHoop_Line(row.Dia1, c1, p);
  if (c.Two) GHoop_Line(row.Dia2, c2, p);
}

void GSubHoop_Calc() { HoopSheetLines(2, GHeight(), true, GSubHoop_Line); }

void DiaHoop_Calc() {
  if (!HoopShapeKnown()) return;
  HoopRowLines(ColumnWork().ColBarRows[kDiaHoop], CHeight(), DiamondLength(), DiaHoop_Line);
}

void TieX_Calc() {
  if (!HoopShapeKnown()) return;
  const TLstBarRow& row = ColumnWork().ColBarRows[kTieX];
  HoopRowLines(row, TieHeight(), TieLength(true), TieX_Line, row.Times);
}

void TieY_Calc() {
  if (!HoopShapeKnown()) return;
  const TLstBarRow& row = ColumnWork().ColBarRows[kTieY];
  HoopRowLines(row, TieHeight(), TieLength(false), TieY_Line, row.Times);
}

void CHoop_Line(std::int32_t size, std::int32_t count, float length) {
  if (size <= 0 || count <= 0) return;
  const std::int32_t kind = CHoopKind(CalcWork().HoopKindCode);
  // Here alone a spiral is closed as one continuous bar; sub-hoops and joint-zone hoops of that
  // kind remain separate pieces.
  HoopLine_Put(CName(), size, count, T2(length), HoopWelds(kind, count), false, kind == 1);
}

void GHoop_Line(std::int32_t size, std::int32_t count, float length) {
  // A stud column gets no joint-zone hoops, as its column hoops already cover the full height.
  if (size <= 0 || count <= 0 || ColumnWork().IsMabashira) return;
  HoopLine_Put(GName(), size, count, T2(length), HoopWelds(GHoopKind(CalcWork().HoopKindCode), count), false, false);
}

void DiaHoop_Line(std::int32_t size, std::int32_t count, float length) {
  if (size <= 0 || count <= 0) return;
  HoopLine_Put("ダイヤ筋", size, count, T2(length), std::string(), true, false);
}

void TieX_Line(std::int32_t size, std::int32_t count, float length) {
  if (size <= 0 || count <= 0) return;
  HoopLine_Put("巾止筋X", size, count, T2(length), std::string(), false, false);
}

void TieY_Line(std::int32_t size, std::int32_t count, float length) {
  if (size <= 0 || count <= 0) return;
  HoopLine_Put("巾止筋Y", size, count, T2(length), std::string(), false, false);
}

void CSubHoop_Line(std::int32_t size, std::int32_t count, std::int32_t countX, std::int32_t countY,
                   std::int32_t adjustXTimes, std::int32_t adjustYTimes, float la, float lb, float adjustX,
                   float adjustY) {
  if (size <= 0 || count <= 0) return;
  const std::int32_t kind = CHoopKind(CalcWork().HoopKindCode);
  HoopLine_Put(CName(), size, count, SubHoopFormula(countX, countY, adjustXTimes, adjustYTimes, la, lb, adjustX, adjustY),
          HoopWelds(kind, count), false, false);
}

void GSubHoop_Line(std::int32_t size, std::int32_t count, std::int32_t countX, std::int32_t countY,
                   std::int32_t adjustXTimes, std::int32_t adjustYTimes, float la, float lb, float adjustX,
                   float adjustY) {
  if (size <= 0 || count <= 0 || ColumnWork().IsMabashira) return;
  HoopLine_Put(GName(), size, count, SubHoopFormula(countX, countY, adjustXTimes, adjustYTimes, la, lb, adjustX, adjustY),
          HoopWelds(GHoopKind(CalcWork().HoopKindCode), count), false, false);
}

}  // namespace vorn
