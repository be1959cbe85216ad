/*
 * Computes the totals from the level-2 record files, one per kind and floor. Lvl2_FileTotal reads
 * a file and adds its texts to the level-3 cells of that pair; Lvl_TotalAll does so for all pairs,
 * then derives the level-4 tables from those cells. The order of the later steps matters:
 * SumByItem reads what SumByKind wrote, and SumGrand reads the results of both. Workspace and
 * totals are shared objects reached through CalcWork and LevelTotals, so a failed run clears
 * totals before passing the error on.
 */
#include "results/totals/level_total_all.h"

#include <cstring>
#include <limits>
#include <optional>
#include <string_view>

#include "app/program_tables.h"
#include "calc/core/calc_errors.h"
#include "calc/core/calc_workspace.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"
#include "results/totals/level4_sums.h"
#include "results/totals/level_totals.h"
#include "results/totals/loss_rate_file.h"
#include "results/totals/rebar_weights.h"

namespace vorn {

namespace {

constexpr TCellFormat kTwo = TCellFormat::Two;
constexpr TCellFormat kOne = TCellFormat::One;
constexpr TCellFormat kThree = TCellFormat::Three;

[[noreturn]] void ThrowNotANumber(const std::string& path, const TLevel2Rec& rec, const char* field, int index,
                                   std::string_view text) {
  throw TCalcError("ファイル「" + platform::fs::ExtractFileName(path) + "」の部材「" + rec.Name.str() + "」の" +
                   field + std::to_string(index) + "の値「" + std::string(text) +
                   "」が数値ではありません。集計を中止しました。");
}

// Adds one text of a loaded record into a cell; an empty text is first set to
// the reset text in the record itself, a text that is no number stops the
// totals with a message naming the file, the member and the field. Kept small
// enough to be inlined: it runs for every text of every record.
template <std::size_t N>
inline void AddRecordText(TTotalCell& cell, ShortString<N>& text, TCellFormat format, const std::string& path,
                          const TLevel2Rec& rec, const char* field, int index) {
  if (text.empty()) text.assign(format == kOne ? "0.0" : "0.00");
  // A false result means the text is not a number; the throw ends the whole run, so no partial
  // total is presented as complete.
  if (!AddTextToCell(cell, text.view(), format)) ThrowNotANumber(path, rec, field, index, text.view());
}

// Clears the level-3 cells of one kind and floor and leaves the other pairs alone, which lets a
// single file be totalled again.
void ResetPair(TLevelTotals& t, TotalKind kind, int floor) {
  for (int i = 0; i < kKindCount; ++i) {
    ResetCell(t.Lvl3ConTotal()[kind][floor][i], kTwo);
    ResetCell(t.Lvl3KataTotal()[kind][floor][i], kTwo);
  }
  for (int r = 1; r <= kBarRowCount; ++r) ResetCell(t.Lvl3ReBarTotal()[kind][floor][r], kTwo);
  for (int x = kExtraFirst; x <= kExtraLast; ++x) ResetCell(t.Lvl3ExtraTotal()[x][kind][floor], kTwo);
  for (int e = 0; e < kEarthCount; ++e) ResetCell(t.Lvl3EarthTotal()[e][kind][floor], kTwo);
  for (int w = 1; w <= kWeldCount; ++w) ResetCell(t.Lvl3WeldTotal()[kind][floor][w], kOne);
}

// The record is the one just added to the list, so the reset texts written for empty fields stay
// visible to later readers of that list.
void AddRecord(TLevelTotals& t, TotalKind kind, int floor, TLevel2Rec& rec, const std::string& path) {
  for (int i = 0; i < kKindCount; ++i)
    AddRecordText(t.Lvl3ConTotal()[kind][floor][i], rec.ConTotal[i], kTwo, path, rec, "コンクリート", i);
  for (int i = 0; i < kKindCount; ++i)
    AddRecordText(t.Lvl3KataTotal()[kind][floor][i], rec.KataTotal[i], kTwo, path, rec, "型枠", i);
  // Bar rows and welds count from 1 in the totals but from 0 in the record, hence r - 1 and w - 1;
  // the extra items are shifted by kExtraFirst in the same way.
  for (int r = 1; r <= kBarRowCount; ++r)
    AddRecordText(t.Lvl3ReBarTotal()[kind][floor][r], rec.BarTotal[r - 1], kTwo, path, rec, "鉄筋", r);
  for (int w = 1; w <= kWeldCount; ++w)
    AddRecordText(t.Lvl3WeldTotal()[kind][floor][w], rec.WeldTotal[w - 1], kOne, path, rec, "圧接", w);
  for (int x = kExtraFirst; x <= kExtraLast; ++x)
    AddRecordText(t.Lvl3ExtraTotal()[x][kind][floor], rec.SubBaseTotal[x - kExtraFirst], kTwo, path, rec, "地業",
                  x);
  for (int e = 0; e < kEarthCount; ++e)
    AddRecordText(t.Lvl3EarthTotal()[e][kind][floor], rec.EarthTotal[e], kTwo, path, rec, "土工事", e);
}

// Step 7: per item over everything, with the rebar weights and loss rates.
void SumByItem(TLevelTotals& t, const TCalcWorkspace& ws) {
  auto& item = t.Lvl4ItemTotal;
  const bool kg = ws.IsKgOutput != 0;
  for (TotalKind k = 0; k < kTotalKindCount; ++k) {
    for (int i = 0; i < kKindCount; ++i) {
      Add(item.Con[i], t.Lvl4BuiTotal.Con[k][i], kTwo);
      Add(item.Kata[i], t.Lvl4BuiTotal.Kata[k][i], kTwo);
    }
    for (int r = 1; r <= kBarRowCount; ++r) Add(item.ReBarQty[r], t.Lvl4BuiTotal.ReBar[k][r], kTwo);
    for (int w = 1; w <= kWeldCount; ++w) Add(item.Weld[w], t.Lvl4BuiTotal.Weld[k][w], kOne);
  }
  // Each row's weights from its unrounded kilograms: the net and the
  // loss-inclusive tonnes are those kilograms in tonnes, rounded once.
  for (int r = 1; r <= kBarRowCount; ++r) {
    // With kg output the quantities are already kilograms, so the text is copied unchanged;
    // otherwise it is converted with the bar's weight.
    if (kg)
      item.ReBarKg[r].assign(item.ReBarQty[r].view());
    else
      SetCell(item.ReBarKg[r], RebarKg(item.ReBarQty, r, r, ws), kTwo);
    SetCell(item.ReBarT[r], RebarTonnes(item.ReBarQty, r, r, ws), kThree);
    SetCell(item.ReBarLossT[r], RebarLossTonnes(item.ReBarQty, r, r, ws), kThree);
    SetCell(item.ReBarLossKg[r], RebarLossKg(item.ReBarQty, r, r, ws), kTwo);
  }
}

// Step 8: the grand totals; the tonnes from the kilograms of all bar rows.
void SumGrand(TLevelTotals& t, const TCalcWorkspace& ws) {
  const bool kg = ws.IsKgOutput != 0;
  auto& g = t.Lvl4GrandSum;
  auto& bui = t.Lvl4BuiTotal;
  // Splits the concrete by kind: 0 to 4 go to ConLower, 5 to 13 to ConUpper. A kind above 13
  // counts only in Con, so the two parts need not add up to it.
  for (TotalKind k = 0; k <= 13; ++k)
    for (int i = 0; i < kKindCount; ++i) Add(k <= 4 ? g.ConLower : g.ConUpper, bui.Con[k][i], kTwo);
  for (TotalKind k = 0; k < kTotalKindCount; ++k) {
    for (int i = 0; i < kKindCount; ++i) Add(g.Con, bui.Con[k][i], kTwo);
    for (int i = 0; i < kKindCount; ++i) Add(g.Kata, bui.Kata[k][i], kTwo);
    for (int r = 1; r <= kBarRowCount; ++r) {
      const long double q = CellValue(bui.ReBar[k][r]);
      // With a quantity of 12.5 and a bar weight of 2, this adds 25 for metres and 12.5 when the
      // quantity is already in kilograms.
      AddToCell(g.ReBarKg, kg ? q : q * BarWeights[r], kTwo);
      AddToCell(g.ReBarNetKg, kg ? q : q * BarWeights[r], kTwo);
    }
    for (int w = 1; w <= kWeldCount; ++w) Add(g.Weld, bui.Weld[k][w], kOne);
    for (int x = kExtraFirst; x <= kExtraLast; ++x) Add(g.Extra[x], bui.Extra[x][k], kTwo);
    for (int e = 0; e < kEarthCount; ++e) Add(g.Earth[e], bui.Earth[e][k], kTwo);
  }
  // Worked out from the item quantities rather than from ReBarKg, so rounding in the kilogram
  // cells does not carry over into the tonnes. SumByItem must have filled ReBarQty first.
  SetCell(g.ReBarT, RebarTonnes(t.Lvl4ItemTotal.ReBarQty, 1, kBarRowCount, ws), kTwo);
  SetCell(g.ReBarLossT, RebarLossTonnes(t.Lvl4ItemTotal.ReBarQty, 1, kBarRowCount, ws), kThree);
  // Adds the rows' rounded cells, so the grand total agrees with the column of loss-inclusive
  // weights.
  for (int r = 1; r <= kBarRowCount; ++r) Add(g.ReBarLossKg, t.Lvl4ItemTotal.ReBarLossKg[r], kTwo);
}

}  // namespace

// A missing file is no error: the constructor returns without creating a reader. AddNextTo
// dereferences that reader, so call it at most Count() times.
TLevel2File::TLevel2File(const std::string& path) {
  if (!platform::fs::FileExists(path)) return;
  reader_.emplace(platform::fs::ByteReader::FromFile(path));
  platform::fs::ByteReader& r = *reader_;
  count_ = r.ReadCount(std::numeric_limits<std::int32_t>::max());
  // The count is checked against the bytes really there before any record is
  // taken: skipping more than the file holds refuses it as too short, bytes
  // left behind the records as too long.
  const std::size_t need = static_cast<std::size_t>(count_) * sizeof(TLevel2Rec);
  // On a match nothing is skipped and the reader stays at the first record. With a count of 2 and
  // bytes for 3 records, Skip passes two and ExpectEnd meets the third.
  if (r.Remaining() != need) {
    r.Skip(need);
    r.ExpectEnd();
  }
}

// Reads the record as raw bytes, so the layout of TLevel2Rec is the file format; changing its size
// makes existing files fail the length check.
TLevel2Rec& TLevel2File::AddNextTo(TRecordList<TLevel2Rec>& list) {
  TLevel2Rec rec;
  reader_->Read(rec);
  return list.Add(rec);
}

std::string Level2FilePath(TotalKind kind, std::int32_t floor) {
  return platform::fs::JoinPath(CalcWork().WorkDir,
                                std::string(TotalKindPrefix(kind)) + std::to_string(floor) + ".vrn");
}

void Lvl2_FileTotal(TotalKind kind, std::int32_t floor) {
  // Checked before anything is changed, because both values index the tables directly.
  if (kind < 0 || kind >= kTotalKindCount || floor < 1 || floor > kTotalFloors)
    throw TCalcError("集計する部位または階が正しくありません。");
  TCalcWorkspace& ws = CalcWork();
  TLevelTotals& t = LevelTotals();
  // Emptied first, so after the call the list holds only the records of this kind and floor; after
  // Lvl_TotalAll, those of the last pair.
  ws.Lvl2List1.Free();
  ResetPair(t, kind, floor);
  const std::string path = Level2FilePath(kind, floor);
  try {
    TLevel2File file(path);
    for (std::int32_t i = 0; i < file.Count(); ++i) AddRecord(t, kind, floor, file.AddNextTo(ws.Lvl2List1), path);
  } catch (...) {
    // An error in the fifth record would otherwise leave the sums of the first four in the cells.
    ResetPair(t, kind, floor);
    ws.Lvl2List1.Free();
    throw;
  }
}

void LoadLossRates() {
  TCalcWorkspace& ws = CalcWork();
  // Zeroed even when loss rates are off, so that rates of an earlier run cannot affect the
  // weights.
  for (float& rate : ws.LossRates) rate = 0;
  if (ws.IsLossRate) ReadLossRatesOver(LossRateFilePath(ws.WorkDir), ws.LossRates);
}

void Lvl_TotalAll() {
  TCalcWorkspace& ws = CalcWork();
  TLevelTotals& t = LevelTotals();
  // Outside the try block: a refused floor count leaves the existing totals as they were.
  const int floors = TotalFloorCount();
  try {
    LoadLossRates();
    for (int f = 1; f <= floors; ++f)
      for (TotalKind k = 0; k < kTotalKindCount; ++k) Lvl2_FileTotal(k, f);
  } catch (...) {
    // Clears all totals and not just the failed pair, since the pairs read before it would look
    // like a complete result.
    ResetAllTotals();
    throw;
  }
  // Needed before the sums below, which add to their cells; the level-3 cells were already reset
  // pair by pair while reading.
  ResetLevel4(t, floors, true);
  SumByKind(t, floors, true);
  SumByFloor(t, floors, ws);
  SumByItem(t, ws);
  SumGrand(t, ws);
  SumKindFloor(t, floors);
  t.Order = TTotalsOrder::Calculation;
}

// Counts the extra items whose grand total is not zero. It reads Lvl4GrandSum, so SumGrand must
// have run; starting from 0 makes repeated calls harmless.
void EarthExtra_Count() {
  TLevelTotals& t = LevelTotals();
  t.EarthExtraCount = 0;
  for (int x = kExtraFirst; x <= kExtraLast; ++x)
    if (CellValue(t.Lvl4GrandSum.Extra[x]) != 0) ++t.EarthExtraCount;
}

}  // namespace vorn
