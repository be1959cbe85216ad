/*
 * Applies the user's option entries of the current section to the results of the current floor.
 * OptionCalcMain loads the entries, takes those whose floor range fits, loads or starts the member
 * record of the same name, runs the line functions and puts the record back. Those functions share
 * CurOptRec as input, CurLevel1Rec as the line being built and CurBuzaiRec for the totals, so
 * entry and member must be set before they run. Slit lengths go to lists of their own instead of
 * the level-1 lines.
 */
#include "calc/core/option_items.h"

#include <cmath>
#include <cstring>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "calc/core/bar_counts.h"
#include "calc/core/calc_errors.h"
#include "calc/core/calc_text.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/current_records.h"
#include "calc/core/formula_text.h"
#include "calc/core/member_kind_names.h"
#include "calc/core/opening_cache.h"
#include "calc/core/option_files.h"
#include "calc/core/option_quantity.h"
#include "calc/core/quantity_text.h"
#include "calc/core/section_kind.h"
#include "calc/core/weld_names.h"
#include "openings/opt_records.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"

namespace vorn {

namespace fs = platform::fs;

namespace {

// The entry being applied.
TOptRec CurOptRec{};

// The parts of the specification's default concrete kinds.
enum ShiyoPart { kPartFooting, kPartPedestal, kPartColumn, kPartFG, kPartGirder, kPartRPlate, kPartDoma,
                 kPartSlab, kPartWall };

bool BeginsWith(std::string_view name, char upper) {
  return !name.empty() && (name[0] == upper || name[0] == upper - 'A' + 'a');
}

// Chooses the concrete kind for a row that names none. Girders and slabs are split by the first
// letter of the entry's name: in the girder section "F1" uses kPartFG and "G1" kPartGirder.
// Sections without a case count as walls, and a floor outside the table gives index 0.
std::int32_t DefaultConcreteIndex(const TCalcWorkspace& ws) {
  const std::string_view name = CurOptRec.Name.view();
  int part = kPartWall;
  switch (ws.CalcSection) {
    case skFooting: part = kPartFooting; break;
    case skPedestal: part = kPartPedestal; break;
    case skColumn: part = kPartColumn; break;
    case skGirder: part = BeginsWith(name, 'F') ? kPartFG : kPartGirder; break;
    case skRPlate: part = kPartRPlate; break;
    case skSlab: part = BeginsWith(name, 'D') ? kPartDoma : kPartSlab; break;
    default: break;
  }
  const std::int32_t floor = ws.CalcFloor;
  if (floor < 1 || floor > kShiyoFloorSlots) return 0;
  return ws.CalcShiyoType.ConKind[part][floor - 1];
}

double CountValue(const ShortString<15>& formula) {
  return OptCountValue(formula.view(), CurOptRec, CalcFormulaValue);
}

std::string Multiplier() { return std::to_string(CurOptRec.Multiplier); }

// T := T + value of the result text; a negative result brings its own sign.
void AddToTotal(ShortString<20>& total, const std::string& result) {
  // Totals are kept as text, so both sides are parsed, added in long double and printed again from
  // a float.
  const std::string_view member = CurBuzaiRec.Name.view();
  const long double sum = QuantityValue(total.view(), member) + QuantityValue(result, member);
  total = Num_Str2(static_cast<float>(sum));
}

void StartLine(std::int32_t itemCode, std::string_view name1, std::string_view name2, std::string_view name3) {
  const TCalcWorkspace& ws = CalcWork();
  // Clearing the whole record keeps a formula, quantity or remark of the line before out of this
  // one; OptRebarLines tests Remark for empty and depends on it.
  std::memset(&CurLevel1Rec, 0, sizeof CurLevel1Rec);
  CurLevel1Rec.KindCode = LevelKindCode();
  CurLevel1Rec.KindName = MemberKindName();
  CurLevel1Rec.Floor = ws.CalcFloor;
  if (ws.CalcFloor >= 1 && ws.CalcFloor <= kMaxFloors) CurLevel1Rec.FloorText = FloorNames[ws.CalcFloor];
  CurLevel1Rec.ItemCode = itemCode;
  CurLevel1Rec.Name1 = name1;
  CurLevel1Rec.Name2 = name2;
  CurLevel1Rec.Name3 = name3;
}

void AppendLine() { CalcWork().Lvl1List.Add(CurLevel1Rec); }

// A row of the chain: its line and its total, when its value is not zero.
void ChainRow(std::int32_t itemCode, std::string_view name1, std::string_view name2, const TOptEarthRow& row,
              ShortString<20>& total) {
  const TOptQuantity c =
      OptRowQuantity(row.Formula.view(), row.Multiplier.view(), CurOptRec, CurOptRec.Multiplier, CalcFormulaValue);
  // The absolute value is tested, so a negative row such as -0.5 is listed and totalled; a row
  // within 0.0001 of zero is neither.
  if (std::fabs(c.Value) <= 0.0001) return;
  StartLine(itemCode, name1, name2, "");
  CurLevel1Rec.FormulaText = c.Formula;
  CurLevel1Rec.Quantity = c.Qty;
  CurLevel1Rec.Result = c.Result;
  AppendLine();
  AddToTotal(total, c.Result);
}

// The earthwork items 1..10 of the grids: level-1 item code, name and the
// EarthTotal slot they feed.
struct TEarthItem {
  std::int32_t ItemCode;
  const char* Name;
  int Slot;
};
// Indexed by item - 1, not by slot: item 9 is code 401 and feeds EarthTotal[1].
const TEarthItem kEarthItems[10] = {
    {801, "根伐", 5},  {1101, "埋戻", 8},          {1201, "残土", 9}, {901, "盛土", 6},       {1001, "鋤取", 7},
    {301, "捨コン", 0}, {501, "地業", 2}, {601, "ラップルコンクリ", 3}, {401, "捨コン型枠", 1}, {701, "ﾗｯﾌﾟﾙ型枠", 4},
};

// The item of earthwork grid g (1..10): its stored item, or the grid's own number.
std::int32_t GridItem(int g) {
  // Grid 3 with a stored 0 is item 3; with a stored 11 it holds slit lengths instead.
  const std::int32_t item = CurOptRec.SlotItems[g - 1];
  return item == 0 ? g : item;
}

bool Applies(const TOptRec& rec, std::int32_t floor) {
  std::int32_t a = rec.FloorFrom, b = rec.FloorTo;
  // An end of 0 takes the other's value: 0 and 5 mean floor 5 alone, 5 and 2 mean floors 2 to 5,
  // and 0 and 0 apply nowhere.
  if (a == 0) a = b;
  if (b == 0) b = a;
  if (a == 0) return false;
  return floor >= std::min(a, b) && floor <= std::max(a, b);
}

}  // namespace

void ReadOptionRecords() {
  TCalcWorkspace& ws = CalcWork();
  if (!ws.OpeningCache) ws.OpeningCache = std::make_shared<TOpeningCache>();
  TRecordList<TOptRec>& list = ws.OpeningCache->OptRecList;
  const std::string counts = fs::JoinPath(ws.WorkDir, kOptSecNumFile);
  ReadOptionBlock(counts, ws.OptRecCounts, sizeof ws.OptRecCounts);
  // Emptied before the early returns, so entries of another section cannot stay when this one has
  // no file.
  list.Free();
  if (!IsSectionKind(ws.CalcSection)) return;
  const std::string path = fs::JoinPath(ws.WorkDir, OptEntryFileName(ws.CalcSection));
  if (!fs::FileExists(path)) return;
  fs::ByteReader r = fs::ByteReader::FromFile(path);
  const std::int32_t count = ws.OptRecCounts[ws.CalcSection - 1];
  std::size_t n = count > 0 ? static_cast<std::size_t>(count) : 0;
  // The stored count is capped by the whole records in the file: a count of 10 over 7 records and
  // a fragment reads 7, a negative count none.
  n = std::min(n, r.Size() / sizeof(TOptRec));
  for (std::size_t i = 0; i < n; ++i) list.Add(r.Read<TOptRec>());
}

std::string SubstOptionVars(std::string_view text, const TOptRec& entry) {
  if (text.empty()) return std::string();
  std::string s(text);
  const std::pair<const char*, float> vars[] = {{"A", entry.A}, {"a", entry.A}, {"B", entry.B},
                                                {"b", entry.B}, {"C", entry.C}, {"c", entry.C}};
  for (const auto& [letter, value] : vars) s = Formula_ReplaceChar(s, letter, Num_Str3(value));
  return s;
}

std::string SubstOptionVars(std::string_view text) { return SubstOptionVars(text, CurOptRec); }

double RaisedCount(double value, std::string_view formula) {
  // Only a formula with a division is rounded up: "7/2" gives 3.5 and so 4, "6/2" stays 3, a plain
  // "3.5" stays 3.5, and a negative value is unchanged.
  if (ContainsText(formula, "/") && value - std::trunc(value) > 0) return std::trunc(value) + 1;
  return value;
}

void OptHeaderLine() {
  StartLine(0, CurOptRec.Name.view(), "", "");
  CurLevel1Rec.FormulaText = CurOptRec.Memo.view();
  AppendLine();
}

void OptConcreteLines() {
  const TCalcWorkspace& ws = CalcWork();
  for (const TOptConcreteRow& row : CurOptRec.ConcreteRows) {
    if (row.Kind < 0) continue;
    // Kind 0 asks for the specification's default; from 1 on the kind is a number counted from 1,
    // so kind 3 is index 2.
    const std::int32_t index = row.Kind >= 1 ? row.Kind - 1 : DefaultConcreteIndex(ws);
    ShortString<20>& total = ConTotalOf(CurBuzaiRec, index);
    const TOptEarthRow chainRow{row.Formula, row.Multiplier};
    ChainRow(101, "コンクリート", ws.CalcShiyoType.ConTypeNames[index].view(), chainRow, total);
  }
}

void OptFormworkLines() {
  for (const TOptFormworkRow& row : CurOptRec.FormworkRows) {
    if (row.Kind < 1) continue;
    ShortString<20>& total = KataTotalOf(CurBuzaiRec, row.Kind - 1);
    const TOptEarthRow chainRow{row.Formula, row.Multiplier};
    ChainRow(201, "型枠", KataNames[row.Kind - 1].view(), chainRow, total);
  }
}

void OptEarthworkLines() {
  // With items outside and grids inside, the lines come in item order whichever grid holds an
  // item, and grids with the same item add to the same slot.
  for (std::int32_t item = 1; item <= 10; ++item) {
    const TEarthItem& e = kEarthItems[item - 1];
    for (int g = 1; g <= kOptEarthSlots; ++g) {
      if (GridItem(g) != item) continue;
      const TOptEarthRow* rows = EarthSlot(CurOptRec, g);
      for (int i = 0; i < kOptEarthRows; ++i) ChainRow(e.ItemCode, e.Name, "", rows[i], CurBuzaiRec.EarthTotal[e.Slot]);
    }
  }
}

void OptSubBaseLines() {
  // q from 4 to 10 stands for stored items 13 to 19 and line codes 502 to 508; q = 4 is item 13,
  // code 502 and Names[3].
  for (int q = 4; q <= 10; ++q) {
    for (int g = 1; g <= kOptEarthSlots; ++g) {
      if (GridItem(g) != q + 9) continue;
      const TOptEarthRow* rows = EarthSlot(CurOptRec, g);
      for (int i = 0; i < kOptEarthRows; ++i)
        ChainRow(498 + q, RangeBelow.Names[q - 1].view(), "", rows[i], SubBaseTotalOf(CurBuzaiRec, q));
    }
  }
}

void OptSlitLengths() {
  TCalcWorkspace& ws = CalcWork();
  // Collects the whole entry's lengths by slit type, while WallSlitLengths gets a record for each
  // counted row.
  TWallSlitLengthTmpRec detail{};
  for (std::int32_t code : {11, 12}) {
    const std::int32_t type = code - 10;
    for (int g = 1; g <= kOptEarthSlots; ++g) {
      if (GridItem(g) != code) continue;
      const std::string_view gridName = CurOptRec.SlotSlitTypes[g - 1].view();
      const TOptEarthRow* rows = EarthSlot(CurOptRec, g);
      for (int i = 0; i < kOptEarthRows; ++i) {
        const double m = CalcFormulaValue(SubstOptionVars(rows[i].Multiplier.view()), rows[i].Multiplier.view());
        // The brackets keep a sum whole: "1+2" with multiplier 3 gives 9, not the 7 of 1+2*3.
        const std::string formula =
            "(" + SubstOptionVars(rows[i].Formula.view()) + ")*" + MultiplierText(static_cast<float>(m));
        const float d = Formula_EvalNested(formula);
        const double v = CalcFormulaValue(Num_Str2(d) + "*" + Multiplier());
        if (std::fabs(v) <= 0.0001) continue;
        TWallSlitLengthRec slit{};
        slit.SlitType = gridName;
        slit.Name = CurOptRec.Name;
        slit.Length = static_cast<float>(v);
        slit.Type = type;
        ws.WallSlitLengths.Add(slit);
        detail.Memo = CurOptRec.Memo.view();
        detail.Name = CurOptRec.Name.view();
        ShortString<20>* names = type == 1 ? detail.HorzTypes : detail.VertTypes;
        float* lengths = type == 1 ? detail.HorzLengths : detail.VertLengths;
        // Takes the slot with this name or the first free one: lengths X 2, Y 3, X 4 leave X at 6
        // and Y at 3.
        for (int s = 0; s < kSlitTypeSlots; ++s) {
          if (names[s].empty()) {
            names[s] = gridName.empty() ? std::string_view("*") : gridName;
            lengths[s] = static_cast<float>(v);
            break;
          }
          if (names[s].view() == gridName) {
            lengths[s] += static_cast<float>(v);
            break;
          }
        }
      }
    }
  }
  // Name is filled by a counted row alone, so an entry without slit lengths adds no detail.
  if (!detail.Name.empty()) ws.WallSlitDetails.Add(detail);
}

void OptRebarLines() {
  TFormula& f = CalcWork().Formula1;
  for (const TOptRebarRow& row : CurOptRec.RebarRows) {
    const std::int32_t s = row.Bar;
    if (s < 1) continue;
    ShortString<20>& barTotal = BarTotalOf(CurBuzaiRec, s);  // refuses a size outside the bar rows
    const std::string barName = BarNames[s].str();
    StartLine(2102, "鉄筋", row.Memo.view(), barName);
    // The bar's number is divided by 1000, 25 giving 0.025, and set for each row before its
    // formulas are evaluated.
    f.SetVariable("t", BarDia_Number(s) / 1000.0);
    const TOptQuantity q = OptRebarQuantity(row.Formula.view(), row.BarCount.view(), row, CurOptRec,
                                            CurOptRec.Multiplier, CalcFormulaValue);
    const double count = q.Count;
    CurLevel1Rec.FormulaText = q.Formula;
    CurLevel1Rec.Quantity = q.Qty;
    CurLevel1Rec.Result = q.Result;
    if (q.Welded) {
      // LapCount 2, a bar count of 8 and an entry multiplier of 3 give 48.
      const double w = CalcFormulaValue(std::to_string(row.LapCount) + "*" + Num_Str2(static_cast<float>(count)) +
                                        "*" + Multiplier());
      CurLevel1Rec.Remark = Num_Str2(static_cast<float>(w));
    }
    // Unlike in ChainRow, a row with a bar size is listed even when its result is 0.
    AppendLine();
    AddToTotal(barTotal, CurLevel1Rec.Result.str());
    const std::string remark = CurLevel1Rec.Remark.empty() ? std::string("0.0") : CurLevel1Rec.Remark.str();
    AddToTotal(WeldTotalOf(CurBuzaiRec, GasJoint_IndexOf(barName)), remark);
  }
}

void OptWeldLines() {
  for (const TOptWeldRow& row : CurOptRec.WeldRows) {
    const std::int32_t s = row.Bar;
    if (s < 1) continue;
    BarTotalOf(CurBuzaiRec, s);  // refuses a size outside the bar rows
    const std::string barName = BarNames[s].str();
    StartLine(2102, "圧接", "", barName);
    // The weld count stands in Remark, so the quantity columns are 0 and the bar total is not
    // touched.
    CurLevel1Rec.FormulaText = "0";
    CurLevel1Rec.Quantity = "0";
    CurLevel1Rec.Result = "0";
    const double c = CountValue(row.Count);
    const double w = CalcFormulaValue(Num_Str2(static_cast<float>(c)) + "*" + Multiplier());
    CurLevel1Rec.Remark = Num_Str2(static_cast<float>(w));
    AppendLine();
    AddToTotal(WeldTotalOf(CurBuzaiRec, GasJoint_IndexOf(barName)), CurLevel1Rec.Remark.str());
  }
}

void OptionCalcMain() {
  TCalcWorkspace& ws = CalcWork();
  ReadOptionRecords();
  const ShortString<6> memberBefore = ws.CurMemberName;
  for (const TOptRec& rec : ws.OpeningCache->OptRecList) {
    CurOptRec = rec;
    if (!Applies(CurOptRec, ws.CalcFloor)) continue;
    // Formula messages name the entry.
    ws.CurMemberName = CurOptRec.Name;
    BuzaiRec_Clear();
    TBuzaiRec* found = nullptr;
    for (TBuzaiRec& b : ws.BuzaiList) {
      if (b.Name.view() == CurOptRec.Name.view()) {
        found = &b;
        break;
      }
    }
    if (found) {
      // The lines work on a copy: the member in BuzaiList keeps its old totals until the whole
      // entry is done.
      CurBuzaiRec = *found;
    } else {
      CurBuzaiRec.Name = CurOptRec.Name.view();
      CurBuzaiRec.MemberCount = 0;
    }
    // An entry with multiplier 3 counts as three members, on top of those already held.
    CurBuzaiRec.MemberCount += CurOptRec.Multiplier;
    OptHeaderLine();
    OptConcreteLines();
    OptFormworkLines();
    OptEarthworkLines();
    OptSubBaseLines();
    if (ws.CalcSection == skWall) OptSlitLengths();
    OptRebarLines();
    OptWeldLines();
    if (found) {
      *found = CurBuzaiRec;
    } else {
      ws.BuzaiList.Add(CurBuzaiRec);
    }
  }
  ws.CurMemberName = memberBefore;
}

}  // namespace vorn
