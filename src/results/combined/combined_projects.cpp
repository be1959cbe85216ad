/*
 * Adds the results of the chosen projects into one TAllPrintData for the combined pages. Rows are
 * taken in grid order up to the first that is not filled; for each, the summary record is read and
 * compared with the row before, then its areas and the stored totals are added as number texts.
 * The bar tables come from the first project, and the tonnes are worked out once after the last. A
 * refusal anywhere is thrown as TRefusal, told to the user in ReadAllPrintProjects and ends the
 * run without a result.
 */
#include "results/combined/combined_projects.h"

#include <cstring>
#include <optional>

#include "app/number_format.h"
#include "calc/core/result_out4_record.h"
#include "platform/fs/files.h"
#include "results/combined/combined_kinds.h"
#include "results/totals/level4_sums.h"
#include "results/totals/total_text.h"

namespace vorn {

// Closes the refusals that name a project. The three texts below are returned by AllPrint_Check as
// they stand and name none.
const char* const kAllPrintStop = "\r\n印刷を中止します。";
const char* const kAllPrintUnitDiffers =
    "鉄筋出力単位（Ｋｇ / ｍ）の設定が同一ではありません。\r\r同じ設定で計算をかけなおしてから、統合してください。";
const char* const kAllPrintBarsDiffer =
    "鉄筋名称か単位重量が同一ではありません。\r\r同じ設定で計算をかけなおしてから、統合してください。";
const char* const kAllPrintLossRatesDiffer =
    "鉄筋のロス率が同一ではありません。\r\r同じ設定で計算をかけなおしてから、統合してください。";

namespace {

constexpr const char* kBukkenMainFile = "BukkenMain.vrn";
constexpr const char* kResultOut4File = "ResultOut4.vrn";

// A refusal that ends the reading; its text is what the user is told.
struct TRefusal {
  std::string Text;
};

void Reset(TAllPrintData& d) {
  ResetLevel4(*d.Totals, 0, true);
  for (auto& area : d.AllAreaSums) {
    // The constructor leaves the areas empty; from here on they hold a number text, which the
    // adder reads back as the running sum.
    area.clear();
    area = "0.00";
  }
}

// The value of a stored text; an empty text reads 0, as an empty cell does.
std::optional<long double> TextNumber(std::string_view text) {
  if (text.empty()) return 0.0L;
  long double v = 0;
  // A text that does not parse gives no value rather than 0, so that the callers reading project
  // files can refuse it and name the place.
  if (!TotalTextValue(text, v)) return std::nullopt;
  return v;
}

// Reads a file of at least sizeof(T) bytes into `out` (its first bytes).
template <class T>
void ReadFixed(const TAllPrintRow& row, const std::string& path, T& out) {
  const std::optional<std::string> bytes = platform::fs::ReadFile(path);
  if (!bytes)
    throw TRefusal{row.Name + "のファイル「" + path + "」を読み込めません。" + kAllPrintStop};
  if (bytes->size() < sizeof(T))
    throw TRefusal{row.Name + "のファイル「" + path + "」は途中で切れています（" + std::to_string(bytes->size()) +
                   " バイト、必要な長さは " + std::to_string(sizeof(T)) + " バイト）。" + kAllPrintStop};
  // T must be a plain record laid out in memory exactly as in the file. Only the length is checked
  // here; a damaged number shows up later, when its text is parsed. Bytes beyond the record are
  // ignored.
  std::memcpy(&out, bytes->data(), sizeof(T));
}

// Adds the cells of one project to the run's tables; a text that is no
// number is refused with the project, the file and the cell named.
class TProjectAdder {
 public:
  // The row is kept by reference and must outlive the adder; the path is only quoted in refusals.
  TProjectAdder(const TAllPrintRow& row, std::string path) : row_(row), path_(std::move(path)) {}

  // The running sum is itself a cell text: it is parsed, increased and formatted again at each
  // call, so "1.25" plus "2.50" is stored as "3.75". Rounding therefore happens after every
  // project, not once at the end. `block` and `where` serve the message alone.
  template <std::size_t N, std::size_t M>
  void Add(platform::text::ShortString<N>& acc, const platform::text::ShortString<M>& text, const char* block,
           const std::string& where) {
    const std::optional<long double> v = TextNumber(text.view());
    if (!v)
      throw TRefusal{row_.Name + "のファイル「" + path_ + "」の値「" + text.str() + "」（" + block +
                     (where.empty() ? "" : " " + where) + "）は数値ではありません。" + kAllPrintStop};
    const std::optional<long double> sum = TextNumber(acc.view());
    acc = Num_Str2D(static_cast<double>(sum.value_or(0) + *v));
  }

 private:
  const TAllPrintRow& row_;
  std::string path_;
};

std::string KindItem(TotalKind k, const std::string& item) { return CombinedKindName(k) + " " + item; }
std::string Number(int n) { return std::to_string(n); }

// Every level is added from its own stored block: item, kind and grand totals are sums of the
// projects' totals, not recomputed from the cells by kind. A new field in the record needs its own
// line here, or it stays out of the combined print.
void AddResultOut4(TLevelTotals& t, const TResultOut4Rec& rec, TProjectAdder& add) {
  auto& bui = t.Lvl4BuiTotal;
  for (TotalKind k = 0; k < kTotalKindCount; ++k) {
    for (int i = 0; i < kKindCount; ++i) {
      add.Add(bui.Con[k][i], rec.BuiCon[k][i], "コンクリート", KindItem(k, "項目 " + Number(i)));
      add.Add(bui.Kata[k][i], rec.BuiKata[k][i], "型枠", KindItem(k, "項目 " + Number(i)));
    }
    // The bar and weld tables of the totals count from 1, those of the record from 0: row 1 takes
    // BuiReBar[k][0]. The item totals below follow the same rule.
    for (int r = 1; r <= kBarRowCount; ++r)
      add.Add(bui.ReBar[k][r], rec.BuiReBar[k][r - 1], "鉄筋", KindItem(k, "行 " + Number(r)));
    for (int w = 1; w <= kWeldCount; ++w)
      add.Add(bui.Weld[k][w], rec.BuiWeld[k][w - 1], "圧接", KindItem(k, "項目 " + Number(w)));
  }
  for (int e = 0; e < kEarthCount; ++e) {
    for (TotalKind k = 0; k < kTotalKindCount; ++k)
      add.Add(bui.Earth[e][k], rec.BuiEarth[e][k], "土工事", CombinedEarthName(e) + " " + CombinedKindName(k));
    add.Add(t.Lvl4GrandSum.Earth[e], rec.GrandEarth[e], "土工事計", CombinedEarthName(e));
  }
  auto& item = t.Lvl4ItemTotal;
  for (int i = 0; i < kKindCount; ++i) {
    add.Add(item.Con[i], rec.ItemCon[i], "コンクリート計", "項目 " + Number(i));
    add.Add(item.Kata[i], rec.ItemKata[i], "型枠計", "項目 " + Number(i));
  }
  for (int r = 1; r <= kBarRowCount; ++r) {
    const std::string row = "行 " + Number(r);
    add.Add(item.ReBarQty[r], rec.ItemReBarQty[r - 1], "鉄筋計", row);
    add.Add(item.ReBarKg[r], rec.ItemReBarKg[r - 1], "Net重量", row);
    add.Add(item.ReBarT[r], rec.ItemReBarT[r - 1], "Net重量(t)", row);
    add.Add(item.ReBarLossT[r], rec.ItemReBarLossT[r - 1], "計上重量", row);
    add.Add(item.ReBarLossKg[r], rec.ItemReBarLossKg[r - 1], "ロス込み", row);
  }
  for (int w = 1; w <= kWeldCount; ++w) add.Add(item.Weld[w], rec.ItemWeld[w - 1], "圧接計", "項目 " + Number(w));
  for (TotalKind k = 0; k < kTotalKindCount; ++k) {
    add.Add(t.Lvl4KindSum.Con[k], rec.KindCon[k], "部位別コンクリート", CombinedKindName(k));
    add.Add(t.Lvl4KindSum.Kata[k], rec.KindKata[k], "部位別型枠", CombinedKindName(k));
    add.Add(t.Lvl4KindSum.ReBar[k], rec.KindReBar[k], "部位別鉄筋", CombinedKindName(k));
    add.Add(t.Lvl4KindSum.Weld[k], rec.KindWeld[k], "部位別圧接", CombinedKindName(k));
  }
  auto& g = t.Lvl4GrandSum;
  add.Add(g.Con, rec.GrandCon, "コンクリート総量", "");
  add.Add(g.Kata, rec.GrandKata, "型枠総量", "");
  add.Add(g.ReBarKg, rec.GrandReBarKg, "鉄筋総量", "");
  add.Add(g.ReBarNetKg, rec.GrandReBarNetKg, "Net重量総量", "");
  add.Add(g.ReBarT, rec.GrandReBarT, "Net重量総量(t)", "");
  add.Add(g.ReBarLossT, rec.GrandReBarLossT, "計上重量総量", "");
  add.Add(g.ReBarLossKg, rec.GrandReBarLossKg, "ロス込み総量", "");
  add.Add(g.Weld, rec.GrandWeld, "圧接総量", "");
}

// The tonnes of the projects together, from the kilograms of their added
// quantities, with the two decimals of every added cell: each project's
// ResultOut4.vrn holds its tonnes rounded, and adding those would round
// every project's tonnes before the sum.
void TonnesFromKilograms(TAllPrintData& d) {
  // Replaces the tonnes that AddResultOut4 has just summed. With two projects of 4 kg each, the
  // stored tonnes would be 0.00 + 0.00, while the 8 kg together give 0.01.
  const TRebarUnit unit = d.RebarUnit();
  auto& item = d.Totals->Lvl4ItemTotal;
  for (int r = 1; r <= kBarRowCount; ++r) {
    SetCell(item.ReBarT[r], RebarTonnes(item.ReBarQty, r, r, unit), TCellFormat::Two);
    SetCell(item.ReBarLossT[r], RebarLossTonnes(item.ReBarQty, r, r, unit), TCellFormat::Two);
  }
  auto& g = d.Totals->Lvl4GrandSum;
  // The range covers all bar rows at once, so the grand tonnes are rounded once and can differ in
  // the last decimal from the sum of the printed rows.
  SetCell(g.ReBarT, RebarTonnes(item.ReBarQty, 1, kBarRowCount, unit), TCellFormat::Two);
  SetCell(g.ReBarLossT, RebarLossTonnes(item.ReBarQty, 1, kBarRowCount, unit), TCellFormat::Two);
}

// A number of the first project's record (unit weight, loss rate).
float RecordNumber(const TAllPrintRow& row, const std::string& path, std::string_view text, const char* field,
                   int index) {
  // An empty weight or loss rate reads as 0 and is not refused.
  const std::optional<long double> v = TextNumber(text);
  if (!v)
    throw TRefusal{row.Name + "のファイル「" + path + "」の値「" + std::string(text) + "」（" + field + " 行 " +
                   Number(index) + "）は数値ではありません。" + kAllPrintStop};
  return static_cast<float>(*v);
}

// One project is enough as the source of bar names, weights and loss rates, because every later
// row must pass AllPrint_Check before it is added.
void TakeFirstProject(TAllPrintData& d, const TAllPrintRow& row, const std::string& path) {
  const TBukkenMainRec& first = d.First();
  // Only the exact text "1" sets the flag; any other content, an empty one included, gives 0.
  d.AllKgOutput = first.RebarUnit == "1" ? 1 : 0;
  for (int r = 1; r <= kBarRowCount; ++r) {
    d.AllBarNames[r].clear();
    d.AllBarNames[r] = first.BarNames[r - 1].view();
    d.AllBarWeights[r] = RecordNumber(row, path, first.BarWeights[r - 1].view(), "単位重量", r);
    d.AllLossRates[r] = RecordNumber(row, path, first.LossRates[r - 1].view(), "ロス率", r);
  }
  for (int w = 1; w <= kWeldCount; ++w) {
    d.AllWeldNames[w].clear();
    d.AllWeldNames[w] = first.GasNames[w - 1].view();
  }
}

}  // namespace

std::string AllPrint_RecalculateText(const TAllPrintRow& row) {
  return row.Name + "のデータはもう一度計算をかけなおしてください。" + kAllPrintStop;
}

// Index r of AllBukkenMain belongs to grid row r, counted from 1, hence the extra entry. Entries
// of rows that are not read stay zero bytes.
TAllPrintData::TAllPrintData()
    : Totals(std::make_unique<TLevelTotals>()), AllBukkenMain(kAllPrintRowCount + 1) {
  std::memset(AllBukkenMain.data(), 0, AllBukkenMain.size() * sizeof(TBukkenMainRec));
  for (auto& s : AllBarNames) s.clear();
  for (auto& s : AllWeldNames) s.clear();
  for (auto& s : AllAreaSums) s.clear();
}

// The stored texts are compared, not their values, so "1.0" and "1.00" count as different. The
// first difference found decides the message: unit, then names and weights, then loss rates.
std::string AllPrint_Check(const TBukkenMainRec& previous, const TBukkenMainRec& current) {
  if (previous.RebarUnit.view() != current.RebarUnit.view()) return kAllPrintUnitDiffers;
  for (int i = 0; i < kBarRowCount; ++i)
    if (previous.BarNames[i].view() != current.BarNames[i].view() ||
        previous.BarWeights[i].view() != current.BarWeights[i].view())
      return kAllPrintBarsDiffer;
  for (int i = 0; i < kBarRowCount; ++i)
    if (previous.LossRates[i].view() != current.LossRates[i].view()) return kAllPrintLossRatesDiffer;
  return "";
}

std::unique_ptr<TAllPrintData> ReadAllPrintProjects(const std::vector<TAllPrintRow>& rows,
                                                    TAllPrintMessages& messages) {
  // The cap keeps r within AllBukkenMain, however many rows the caller passes.
  const std::size_t count = rows.size() < kAllPrintRowCount ? rows.size() : kAllPrintRowCount;
  bool any = false;
  for (std::size_t i = 0; i < count; ++i) any = any || rows[i].Filled();
  if (!any) {
    messages.Warn("物件が選択されていません。\r");
    return nullptr;
  }
  auto data = std::make_unique<TAllPrintData>();
  Reset(*data);
  // The image of ResultOut4.vrn is 192 KB: on the heap, once per run.
  auto result = std::make_unique<TResultOut4Rec>();
  try {
    for (std::size_t i = 0; i < count && rows[i].Filled(); ++i) {
      const TAllPrintRow& row = rows[i];
      const int r = static_cast<int>(i) + 1;
      // The folder text must already end in a separator, as the grid's texts do; none is inserted
      // here.
      const std::string mainPath = row.Folder + kBukkenMainFile;
      const std::string resultPath = row.Folder + kResultOut4File;
      // Without its summary the project was never calculated (or is stored
      // only as an archive); reading on would add the row before's areas again.
      if (!platform::fs::FileExists(mainPath)) throw TRefusal{AllPrint_RecalculateText(row)};
      TBukkenMainRec& rec = data->AllBukkenMain[r];
      ReadFixed(row, mainPath, rec);
      if (r > 1) {
        // Comparing neighbours is enough: when row 3 equals row 2 and row 2 equals row 1, all
        // three share the first project's settings.
        const std::string differs = AllPrint_Check(data->AllBukkenMain[r - 1], rec);
        if (!differs.empty()) throw TRefusal{differs};
      }
      TProjectAdder areas(row, mainPath);
      areas.Add(data->AllAreaSums[0], rec.BuildingArea, "建築面積", "");
      areas.Add(data->AllAreaSums[1], rec.TotalFloorArea, "延床面積", "");
      areas.Add(data->AllAreaSums[2], rec.ConstructionArea, "施工面積", "");
      // The settings are compared first: a project whose settings differ is
      // told so, since calculating it again alone would not make it fit.
      if (!platform::fs::FileExists(resultPath)) throw TRefusal{AllPrint_RecalculateText(row)};
      ReadFixed(row, resultPath, *result);
      // A second adder, because these cells come from the other file and a refusal must quote the
      // right path.
      TProjectAdder totals(row, resultPath);
      AddResultOut4(*data->Totals, *result, totals);
      // Set once both files of the row are added, so it counts complete projects.
      data->RowsRead = r;
      if (r == 1) TakeFirstProject(*data, row, mainPath);
    }
  } catch (const TRefusal& refusal) {
    // Returning null drops the sums gathered so far: a refusal at the third row leaves nothing of
    // the first two to print. Other exceptions are not caught here and reach the caller.
    messages.Tell(refusal.Text);
    return nullptr;
  }
  // Must follow the last row, since it works from the added quantities, and any later
  // AddResultOut4 would add rounded tonnes on top.
  TonnesFromKilograms(*data);
  return data;
}

}  // namespace vorn
