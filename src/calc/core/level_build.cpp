/*
 * Turns the calculated blocks and member totals of the running kind and floor into report records.
 * Lvl1_Build writes each block of CalcLineList as a header and its quantity lines; Lvl2_Build
 * copies each member of BuzaiList into one of four lists chosen by kind and name, then refreshes
 * the project record. Both empty their lists first, so the records must be taken away before the
 * next kind or floor is built. They compose in the shared CurLevel1Rec and CurLevel2Rec, which
 * afterwards still hold the last record made.
 */
#include "calc/core/level_build.h"

#include <cstring>
#include <string>
#include <string_view>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "calc/core/calc_options.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/current_records.h"
#include "calc/core/member_kind_names.h"
#include "calc/core/quantity_text.h"
#include "calc/core/section_kind.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace {

using platform::text::FindChar;

// Puts the text into a field whose bytes were zero, so records come out the
// same whatever was built before them.
template <std::size_t N>
void SetText(ShortString<N>& field, std::string_view text) {
  field.clear();
  field.assign(text);
}

std::string_view ConcreteTypeName(const TCalcWorkspace& ws, std::int32_t kind) {
  // A kind outside the table gives an empty name, so the line is still written, only without a
  // type.
  if (kind < 0 || kind >= kKindCount) return {};
  return ws.CalcShiyoType.ConTypeNames[kind].view();
}

std::string_view FormworkKindName(std::int32_t kind) {
  if (kind < 0 || kind >= kKindCount) return {};
  return KataNames[kind].view();
}

// Builds level-1 lines of the running kind and floor into Lvl1List.
class Level1Writer {
 public:
  // The kind code, kind name and floor text are read once, so a writer serves one kind and floor;
  // make a new one when either changes.
  explicit Level1Writer(TCalcWorkspace& ws)
      : ws_(ws), kindCode_(LevelKindCode()), kindName_(MemberKindName()),
        floorText_(FloorNames[ws.CalcFloor].str()) {}

  // The header is added without the quantity test, so a block whose lines are all dropped still
  // shows its heading.
  void Header(const TCalcLineRec& b) {
    Start(Lvl1ItemCode::Header);
    CurLevel1Rec.Name1.assign(b.Name.view());
    CurLevel1Rec.FormulaText.assign(b.Heading.view());
    ws_.Lvl1List.Add(CurLevel1Rec);
  }

  // One line, appended only when its result stands for a quantity.
  void Line(std::int32_t item, std::string_view name1, std::string_view name2,
            std::string_view name3, std::string_view formula, std::string_view quantity,
            std::string_view result, std::string_view remark = {}) {
    // Tested before Start, so a dropped line leaves the shared record as the last added line made
    // it.
    if (IsNoQuantity(result)) return;
    Start(item);
    CurLevel1Rec.Name1.assign(name1);
    CurLevel1Rec.Name2.assign(name2);
    CurLevel1Rec.Name3.assign(name3);
    CurLevel1Rec.FormulaText.assign(formula);
    CurLevel1Rec.Quantity.assign(quantity);
    CurLevel1Rec.Result.assign(result);
    CurLevel1Rec.Remark.assign(remark);
    ws_.Lvl1List.Add(CurLevel1Rec);
  }

  void Item(std::int32_t item, std::string_view name1, const TItemBlock& block) {
    Line(item, name1, {}, {}, block.Formula.view(), block.Qty.view(), block.Result.view());
  }

 private:
  void Start(std::int32_t item) {
    // All lines share this record. Without the zeroing, a header, which sets fewer fields than a
    // line, would carry the quantity and result of the line before it.
    std::memset(&CurLevel1Rec, 0, sizeof CurLevel1Rec);
    CurLevel1Rec.KindCode = kindCode_;
    CurLevel1Rec.KindName.assign(kindName_);
    CurLevel1Rec.Floor = ws_.CalcFloor;
    CurLevel1Rec.FloorText.assign(floorText_);
    CurLevel1Rec.ItemCode = item;
  }

  TCalcWorkspace& ws_;
  std::int32_t kindCode_;
  std::string kindName_;
  std::string floorText_;
};

void AddConcreteLine(Level1Writer& out, const TCalcWorkspace& ws, const TCalcLineRec& b, int i,
                     std::string_view name1) {
  out.Line(Lvl1ItemCode::AddConcrete, name1, ConcreteTypeName(ws, b.AddConKind[i]), {},
           b.AddConFormula[i].view(), b.AddConQty[i].view(), b.AddConResult[i].view());
}

void AddFormworkLine(Level1Writer& out, const TCalcLineRec& b, int i, std::string_view name1) {
  out.Line(Lvl1ItemCode::AddFormwork, name1, FormworkKindName(b.AddKataKind[i]), {},
           b.AddKataFormula[i].view(), b.AddKataQty[i].view(), b.AddKataResult[i].view());
}

// The order of the calls below is the order of the records in Lvl1List, so moving a call moves its
// line in the report data.
void BlockLines(Level1Writer& out, const TCalcWorkspace& ws, const TCalcLineRec& b) {
  out.Header(b);

  out.Line(Lvl1ItemCode::Concrete, "コンクリート", ConcreteTypeName(ws, b.ConKind), {},
           b.ConFormula.view(), b.ConQty.view(), b.ConResult.view());
  // The drivers' named lines 10..109 come before the member list's lines 0..9.
  for (int i = kListAddLineCount; i < kAddLineCount; ++i)
    AddConcreteLine(out, ws, b, i, b.AddConName[i].view());
  for (int i = 0; i < kListAddLineCount; ++i) AddConcreteLine(out, ws, b, i, "コンクリート");

  out.Line(Lvl1ItemCode::Formwork, "型枠", FormworkKindName(b.KataKind), {},
           b.KataFormula.view(), b.KataQty.view(), b.KataResult.view());
  for (int i = kListAddLineCount; i < kAddLineCount; ++i)
    AddFormworkLine(out, b, i, b.AddKataName[i].view());
  for (int i = 0; i < kListAddLineCount; ++i) AddFormworkLine(out, b, i, "型枠");

  out.Item(Lvl1ItemCode::Sute, "捨コン", b.Sute);
  out.Item(Lvl1ItemCode::SuteKata, "捨コン型枠", b.SuteKata);
  out.Item(Lvl1ItemCode::Jigyo, "地業", b.Jigyo);
  for (int q = 4; q <= 10; ++q) {
    int i = q - 4;
    // For q = 4 this is item code 502, the name at index 3 and sub-base entry 0; for q = 10 it is
    // code 508, index 9 and entry 6.
    out.Line(498 + q, RangeBelow.Names[q - 1].view(), {}, {}, b.SubBaseFormula[i].view(),
             b.SubBaseQty[i].view(), b.SubBaseResult[i].view());
  }
  out.Item(Lvl1ItemCode::Rapple, "ラップルコンクリ", b.Rapple);
  out.Item(Lvl1ItemCode::RappleKata, "ラップル型枠", b.RappleKata);
  out.Item(Lvl1ItemCode::Nekiri, "根伐", b.Nekiri);
  out.Item(Lvl1ItemCode::Morido, "盛土", b.Morido);
  out.Item(Lvl1ItemCode::Sukitori, "鋤取", b.Sukitori);
  out.Item(Lvl1ItemCode::Umemodoshi, "埋戻", b.Umemodoshi);
  out.Item(Lvl1ItemCode::Zando, "残土", b.Zando);

  // Bar lines pass their joint text as the remark, which the lines of other quantities leave
  // empty.
  for (int i = 0; i < kBarLineCount; ++i)
    out.Line(Lvl1ItemCode::Bar, "鉄筋", b.BarName[i].view(), b.BarSize[i].view(),
             b.BarFormula[i].view(), b.BarQty[i].view(), b.BarResult[i].view(),
             b.BarJoints[i].view());
  for (int i = 0; i < kAddBarLineCount; ++i)
    out.Line(Lvl1ItemCode::AddBar, "鉄筋", b.AddBarName[i].view(), b.AddBarSize[i].view(),
             b.AddBarFormula[i].view(), b.AddBarQty[i].view(), b.AddBarResult[i].view(),
             b.AddBarJoints[i].view());
}

bool StartsWithLetter(std::string_view name, char upper) {
  // Only the first byte is compared, which is never a trail byte. `upper` must be a capital
  // letter: 'F' then matches "F" and "f".
  return !name.empty() && (name[0] == upper || name[0] == upper + ('a' - 'A'));
}

// A "G" or "g" that is a character of its own (never a trail byte).
bool ContainsG(std::string_view name) {
  // In CP932 the second byte of a character can have the code of G or g, so a plain byte search
  // could find one inside a Japanese character.
  return FindChar(name, 'G') != std::string_view::npos ||
         FindChar(name, 'g') != std::string_view::npos;
}

TRecordList<TLevel2Rec>& Level2Target(TCalcWorkspace& ws, const TLevel2Rec& rec) {
  std::string_view name = rec.Name.view();
  // With IsGBSeperate set, FG1 goes to list 1, FB1 to list 2, G1 to list 3 and B1 to list 4;
  // without it FB1 joins list 1 and B1 list 3. MemberCount doubles as a marker here: the deduction
  // values steer a record to a list even when its name lacks the letter.
  if (ws.CalcSection == skGirder) {
    bool foundation = StartsWithLetter(name, 'F') || rec.MemberCount == kDeductionCount ||
                      rec.MemberCount == kDeductionCount1;
    if (foundation) {
      // kDeductionCount belongs here whatever the name, while kDeductionCount1 without a G follows
      // the FB rule below.
      if (ContainsG(name) || rec.MemberCount == kDeductionCount) return ws.Lvl2List1;  // FG
      return IsGBSeperate ? ws.Lvl2List2 : ws.Lvl2List1;                               // FB
    }
    if (ContainsG(name) || rec.MemberCount == kDeductionCount2) return ws.Lvl2List3;  // G
    return IsGBSeperate ? ws.Lvl2List4 : ws.Lvl2List3;                                 // B
  }
  if (ws.CalcSection == skSlab && StartsWithLetter(name, 'D')) return ws.Lvl2List2;  // Do
  return ws.Lvl2List1;
}

void FillBukkenMain(TCalcWorkspace& ws) {
  // This clears the workspace's own rates, not just the copy in the record, so later readers of
  // LossRates see 0 as well.
  if (ws.IsLossRate == 0)
    for (auto& rate : ws.LossRates) rate = 0;
  TBukkenMainRec& bm = ws.BukkenMainBuf;
  SetText(bm.ProjectName, Bukken.Build.view());
  SetText(bm.RebarUnit, ws.IsKgOutput ? "1" : "0");
  for (int k = 0; k < kKindCount; ++k) {
    SetText(bm.ConcreteNames[k], ws.CalcShiyoType.ConTypeNames[k].view());
    SetText(bm.KataNames[k], KataNames[k].view());
  }
  SetText(bm.BuildingArea, Num_Str2(Bukken.AreaK));
  SetText(bm.TotalFloorArea, Num_Str2(Bukken.AreaN));
  SetText(bm.ConstructionArea, Num_Str2(Bukken.AreaS));
  // The program's bar tables count rows from 1 and the record's arrays from 0, hence row - 1 on
  // the target side.
  for (int row = 1; row <= kBarRowCount; ++row) {
    SetText(bm.BarNames[row - 1], BarNames[row].view());
    SetText(bm.BarWeights[row - 1], Num_Str3(BarWeights[row]));
    SetText(bm.LossRates[row - 1], Num_Str2(ws.LossRates[row]));
  }
  for (int w = 1; w <= kWeldCount; ++w) SetText(bm.GasNames[w - 1], ws.GasNames[w].view());
  // The names stop at kMaxFloorSlots, while the record's FloorCount below takes the uncut number.
  int floors = FloorCount < kMaxFloorSlots ? FloorCount : kMaxFloorSlots;
  for (int f = 1; f <= floors; ++f) SetText(bm.FloorNames[f - 1], FloorNames[f].view());
  bm.FloorCount = FloorCount;
}

}  // namespace

void Lvl1_Build() {
  TCalcWorkspace& ws = CalcWork();
  // CalcFloor indexes FloorNames in the writer's constructor, so it is checked before the writer
  // is made.
  TCalcWorkspace::CheckFloor(ws.CalcFloor);
  ws.Lvl1List.Free();
  Level1Writer out(ws);
  // CurCalcLine is left holding the last block, which the steps after this
  // may still read.
  const std::size_t count = ws.CalcLineList.Count();
  std::size_t seen = 0;
  ws.CalcLineList.ForEach([&](const TCalcLineRec& block) {
    BlockLines(out, ws, block);
    // Only the last block is copied, since earlier copies would be overwritten anyway. With an
    // empty list CurCalcLine keeps its old content.
    if (++seen == count) CurCalcLine = block;
  });
}

void Lvl2_Build() {
  TCalcWorkspace& ws = CalcWork();
  TCalcWorkspace::CheckFloor(ws.CalcFloor);
  // All four lists are emptied even if the running kind fills only one, so none keeps records of
  // the kind built before.
  ws.Lvl2List1.Free();
  ws.Lvl2List2.Free();
  ws.Lvl2List3.Free();
  ws.Lvl2List4.Free();

  const std::int32_t kindCode = LevelKindCode();
  const std::string kindName = MemberKindName();
  const std::string floorText = FloorNames[ws.CalcFloor].str();
  for (const TBuzaiRec& b : ws.BuzaiList) {
    TLevel2Rec& r = CurLevel2Rec;
    std::memset(&r, 0, sizeof r);
    r.KindCode = kindCode;
    r.KindName.assign(kindName);
    r.Floor = ws.CalcFloor;
    r.FloorText.assign(floorText);
    r.Name = b.Name;
    r.MemberCount = b.MemberCount;
    // The totals are copied as raw bytes in the size of the target, so both record types must
    // declare these arrays with the same layout.
    std::memcpy(r.ConTotal, b.ConTotal, sizeof r.ConTotal);
    std::memcpy(r.KataTotal, b.KataTotal, sizeof r.KataTotal);
    std::memcpy(r.EarthTotal, b.EarthTotal, sizeof r.EarthTotal);
    std::memcpy(r.SubBaseTotal, b.SubBaseTotal, sizeof r.SubBaseTotal);
    std::memcpy(r.WeldTotal, b.WeldTotal, sizeof r.WeldTotal);
    if (ws.IsKgOutput == 0) {
      std::memcpy(r.BarTotal, b.BarTotal, sizeof r.BarTotal);
    } else {
      for (int row = 1; row <= kBarRowCount; ++row) {
        // The stored text is in metres and is read back to apply the row's weight: 10 m at 0.995 a
        // metre becomes 9.95. The factor is the unit weight alone; loss rates do not enter here.
        long double metres = QuantityValue(b.BarTotal[row - 1].view(), b.Name.view());
        float kg = static_cast<float>(metres * BarWeights[row]);
        r.BarTotal[row - 1].assign(Num_Str2(kg));
      }
    }
    Level2Target(ws, r).Add(r);
  }
  // Runs even when BuzaiList is empty, so the project record is refreshed by each build.
  FillBukkenMain(ws);
}

}  // namespace vorn
