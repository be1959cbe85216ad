/*
 * Fills a text grid with one of the check list's views. ShowQuantityCheck reads amounts through
 * TQuantity from the shared LevelTotals, while the member counts and the areas and lengths come
 * from per-floor files in the work folder, where a missing file counts as 0. A view resets the
 * grid, writes headings, captions and floor areas, then the floor rows and their totals. The
 * member-area view also works out average sizes from concrete totals and the areas and lengths it
 * has just summed up, so LevelTotals must be filled before it too.
 */
#include "results/checklist/check_list_views.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/level_files.h"
#include "calc/core/level_records.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"
#include "results/floor_caption.h"
#include "results/pages/kind_labels.h"
#include "results/totals/level_totals.h"

namespace vorn {

const char kCheckListRebarInMetres[] = "鉄筋の計算結果がｍで計上されています。kgで計算をかけ直してください。";

namespace {

constexpr int kWidth = 10;
constexpr int kKindCol = 3;   // kind k in column k + 3
constexpr int kSumCol = 19;   // floor totals
// A record whose MemberCount is this or more adds nothing to the counts.
constexpr std::int32_t kCountedBelow = 90000;

// A number as the views write it: padded to 10, nothing when it reads as 0.
void Put(TTextGrid& g, int c, int r, const std::string& text) {
  if (CellValue(text) != 0) g.Cell(c, r) = PadLeft(text, kWidth);
}

// Which total the quantity views read.
struct TQuantity {
  // Must be 1 to 4: the selections below test for 1, 2 and 3 and give the welds for everything
  // else.
  std::int32_t view;
  const TTotalCell& KindFloor(int k, int f) const {
    const TLevel3KindFloorSum& s = LevelTotals().Lvl3KindFloorSum;
    return view == 1 ? s.Con[k][f] : view == 2 ? s.Kata[k][f] : view == 3 ? s.ReBar[k][f] : s.Weld[k][f];
  }
  const TTotalCell& Kind(int k) const {
    const auto& s = LevelTotals().Lvl4KindSum;
    return view == 1 ? s.Con[k] : view == 2 ? s.Kata[k] : view == 3 ? s.ReBar[k] : s.Weld[k];
  }
  const TTotalCell& Floor(int f) const {
    const auto& s = LevelTotals().Lvl4FloorSum;
    return view == 1 ? s.Con[f] : view == 2 ? s.Kata[f] : view == 3 ? s.ReBar[f] : s.Weld[f];
  }
  // The grand total the shares divide by (rebar: the weight in kg).
  long double Grand() const {
    // Stored rebar amounts are in kg, so the divisor is the kg total and not ReBarT; mixing the
    // two would put the shares out by a factor of 1000.
    const TLevel4GrandSum& g = LevelTotals().Lvl4GrandSum;
    return CellValue(view == 1 ? g.Con : view == 2 ? g.Kata : view == 3 ? g.ReBarKg : g.Weld);
  }
  // The text of a stored quantity as shown: rebar kg in t.
  std::string Shown(const TTotalCell& cell) const {
    // Only the shown text changes unit: a cell of 2500 is passed on as 2.5, while ratios go on
    // reading 2500.
    return view == 3 ? Num_Str2D(static_cast<double>(CellValue(cell) / 1000)) : cell.str();
  }
};

std::string Ratio(long double value) { return Num_Str2(static_cast<float>(value)); }

void FloorAreaColumn(TTextGrid& g) {
  // Floors count from 1, FloorAreas from 0. A zero area leaves its cell empty, and a zero sum the
  // total.
  double sum = 0;
  for (int f = 1; f <= FloorCount; ++f) {
    const float area = FloorAreas[f - 1];
    if (area != 0) g.Cell(1, FloorRow(f)) = PadLeft(Num_Str2(area), kWidth);
    sum += area;
  }
  if (sum != 0) g.Cell(1, TotalRow()) = PadLeft(Num_Str2D(sum), kWidth);
}

void FloorCaptions(TTextGrid& g) {
  for (int f = 1; f <= FloorCount; ++f) g.Cell(0, FloorRow(f)) = ShortFloorCaption(f);
  g.Cell(0, TotalRow()) = "合　計";
}

double FloorAreaSum() {
  double sum = 0;
  for (int f = 1; f <= FloorCount; ++f) sum += FloorAreas[f - 1];
  return sum;
}

// Float k of a per-floor area-and-length file; 0 when the file or the value is missing.
float AreaLenValue(const char* stem, int floor, int index) {
  const std::string path = platform::fs::JoinPath(CalcWork().WorkDir, stem + std::to_string(floor) + ".vrn");
  const std::optional<std::string> bytes = platform::fs::ReadFile(path);
  float v = 0;
  // The file is read as a run of 4-byte floats: value 2 sits in bytes 8 to 11, so at least 12
  // bytes are needed. A shorter file gives 0 rather than a partial value.
  const std::size_t at = static_cast<std::size_t>(index) * 4;
  if (bytes && bytes->size() >= at + 4) std::memcpy(&v, bytes->data() + at, 4);
  return v;
}

bool FileOfFloor(const char* stem, int floor) {
  return platform::fs::FileExists(
      platform::fs::JoinPath(CalcWork().WorkDir, stem + std::to_string(floor) + ".vrn"));
}

// "###" for a quotient without divisor.
std::string Quotient(long double value, long double divisor, bool root) {
  if (divisor == 0) return "###";
  const long double q = value / divisor;
  // The factor 1000 turns metres into mm. A slab of 12 m3 over 80 m2 gives 0.15, shown as 150;
  // with the root, 18 m3 over 50 m gives 0.36, a side of 0.6 and so 600.
  return Num_Str0(static_cast<float>((root ? std::sqrt(q) : q) * 1000));
}

}  // namespace

bool ShowQuantityCheck(std::int32_t view, TTextGrid& g) {
  if (view == 3 && CalcWork().IsKgOutput == 0) return false;
  // Column k + 3 takes its heading from TotalKindLabel(k) and its amounts from index k of the
  // totals, so the totals must be in this kind order before the first one is read.
  LevelTotals().RequireOrder(TTotalsOrder::Calculation);
  const TQuantity q{view};
  g.Reset(24, FloorCount + 8);
  g.WidthMargin = 30;
  g.WidthDivisor = 22;
  g.ThinCols = {2, 18, 20};
  const int total = TotalRow(), share = ShareRow();

  const char* title[4] = {"コンクリ", "型枠", "鉄筋", "圧接"};
  const char* unit[4] = {"m3", "m2", "t", "か所"};
  const char* shareTitle[4] = {"コンクリ", "型　枠", "鉄　筋", "圧　接"};
  const char* ratioName[3] = {"ｺﾝ比率", "型枠比率", "鉄筋比率"};
  const char* perArea[3] = {"m3/延", "m2/延", "kg/延"};
  const char* perCon[3] = {"", "m2/m3", "kg/m3"};
  const char* perConName[3] = {"", "型枠/ｺﾝ", "鉄筋/ｺﾝ"};
  const int v = view - 1;
  // Welds have no ratios. The ratio arrays hold three entries, so this test also keeps v = 3 from
  // reading past their end.
  const bool ratios = view <= 3;
  g.Cell(0, 0) = title[v];
  g.Cell(kSumCol, 0) = unit[v];
  if (ratios) {
    g.Cell(21, 1) = ratioName[v];
    g.Cell(21, 0) = perArea[v];
    g.Cell(22, 1) = ratioName[v];
    g.Cell(22, 0) = "％";
    g.Cell(23, 1) = perConName[v];
    g.Cell(23, 0) = perCon[v];
  }
  g.Cell(0, share) = shareTitle[v];
  g.Cell(1, 1) = "延面積";
  for (int k = 0; k < kTotalKindCount; ++k) g.Cell(k + kKindCol, 1) = TotalKindLabel(k);
  g.Cell(kSumCol, 1) = "合計";
  g.Cell(1, share) = "比率％";
  FloorCaptions(g);
  FloorAreaColumn(g);

  // Kinds: per floor, over all floors, and their share of the whole.
  const long double grand = q.Grand();
  for (int k = 0; k < kTotalKindCount; ++k) {
    for (int f = 1; f <= FloorCount; ++f) Put(g, k + kKindCol, FloorRow(f), q.Shown(q.KindFloor(k, f)));
    Put(g, k + kKindCol, total, q.Shown(q.Kind(k)));
    const long double kind = CellValue(q.Kind(k));
    // A kind of 30 in a grand total of 120 gives 25. A zero kind or grand total leaves the share
    // empty, which also avoids a division by zero.
    if (kind != 0 && grand != 0) Put(g, k + kKindCol, share, Ratio(kind / grand * 100));
  }

  // Floors: total, per floor area, share, per concrete.
  const TLevelSums<kTotalFloors + 1>& floorSums = LevelTotals().Lvl4FloorSum;
  for (int f = 1; f <= FloorCount; ++f) {
    const int r = FloorRow(f);
    Put(g, kSumCol, r, q.Shown(q.Floor(f)));
    if (!ratios) continue;
    const long double amount = CellValue(q.Floor(f));
    // Each ratio has its own zero test, so a floor without area still gets its share and its
    // amount per concrete.
    const float area = FloorAreas[f - 1];
    if (area != 0) Put(g, 21, r, Ratio(amount / area));
    if (grand != 0) Put(g, 22, r, Ratio(amount / grand * 100));
    const long double concrete = CellValue(floorSums.Con[f]);
    // Concrete per concrete would be 1 throughout, so view 1 leaves column 23 empty.
    if (view != 1 && concrete != 0) Put(g, 23, r, Ratio(amount / concrete));
  }

  // The building: grand total, its ratios and the unit row.
  const TLevel4GrandSum& gs = LevelTotals().Lvl4GrandSum;
  // The rebar total in t is stored ready-made as ReBarT; the other totals are shown as stored.
  Put(g, kSumCol, total, view == 3 ? gs.ReBarT.str() : q.Shown(view == 1 ? gs.Con : view == 2 ? gs.Kata : gs.Weld));
  // A fixed text, not a sum of the shares, whose rounding might miss 100.
  g.Cell(kSumCol, share) = PadLeft("100", kWidth) + "%";
  if (ratios) {
    const double areas = FloorAreaSum();
    if (areas != 0) Put(g, 21, total, Ratio(grand / areas));
    g.Cell(22, total) = PadLeft("100", kWidth);
    const long double concrete = CellValue(gs.Con);
    if (view != 1 && concrete != 0) Put(g, 23, total, Ratio(grand / concrete));
    g.Cell(21, share) = PadLeft(perArea[v], kWidth);
    g.Cell(22, share) = PadLeft("%", kWidth);
    g.Cell(23, share) = PadLeft(perCon[v], kWidth);
  }
  return true;
}

void ShowMemberCounts(TTextGrid& g) {
  const std::string& workDir = CalcWork().WorkDir;
  // Indexed by kind and by floor from 1; slot 0 of each row stays unused.
  std::vector<std::vector<long long>> count(kTotalKindCount, std::vector<long long>(FloorCount + 1, 0));
  for (int f = 1; f <= FloorCount; ++f)
    for (int k = 0; k < kTotalKindCount; ++k) {
      const std::string path = platform::fs::JoinPath(workDir, BuzaiStem(k) + std::to_string(f) + ".vrn");
      if (!platform::fs::FileExists(path)) continue;
      for (const TLevel2Rec& rec :
           platform::fs::ReadCountedFile<TLevel2Rec>(path, std::numeric_limits<std::int32_t>::max()))
        if (rec.MemberCount < kCountedBelow) count[k][f] += rec.MemberCount;
    }

  g.Reset(21, FloorCount + 8);
  g.WidthMargin = 30;
  g.WidthDivisor = 19;
  g.ThinCols = {2, 18, 20};
  g.Cell(0, 0) = "部材数";
  g.Cell(1, 1) = "延面積";
  for (int k = 0; k < kTotalKindCount; ++k) g.Cell(k + kKindCol, 1) = TotalKindLabel(k);
  g.Cell(kSumCol, 1) = "合計";
  FloorCaptions(g);
  FloorAreaColumn(g);
  long long all = 0;
  std::vector<long long> kindSum(kTotalKindCount, 0);
  for (int f = 1; f <= FloorCount; ++f) {
    long long floorSum = 0;
    for (int k = 0; k < kTotalKindCount; ++k) {
      Put(g, k + kKindCol, FloorRow(f), std::to_string(count[k][f]));
      floorSum += count[k][f];
      kindSum[k] += count[k][f];
    }
    // Written without Put, so a floor without members shows 0 here while its kind cells stay
    // empty.
    g.Cell(kSumCol, FloorRow(f)) = PadLeft(std::to_string(floorSum), kWidth);
    all += floorSum;
  }
  for (int k = 0; k < kTotalKindCount; ++k) Put(g, k + kKindCol, TotalRow(), std::to_string(kindSum[k]));
  g.Cell(kSumCol, TotalRow()) = PadLeft(std::to_string(all), kWidth);
}

void ShowMemberAreas(bool inner, TTextGrid& g, TCheckListAverages& averages) {
  constexpr int kValues = 12;
  // The beam files hold two lengths, picked by index 0 or 1. The wall file has areas first, so
  // there the same choice is index 2 or 3.
  const int length = inner ? 1 : 0;
  // v[c] is shown in column c + 5. v[5] is not filled and its heading is empty, which leaves
  // column 10 blank between areas and lengths.
  std::vector<std::vector<float>> v(kValues, std::vector<float>(FloorCount + 1, 0.0f));
  for (int f = 1; f <= FloorCount; ++f) {
    v[0][f] = AreaLenValue("RAreaLen_", f, 0);
    v[1][f] = AreaLenValue("SAreaLen_", f, 0);
    v[2][f] = AreaLenValue("DoAreaLen_", f, 0);
    v[3][f] = AreaLenValue("WAreaLen_", f, 0);
    // Wall area less the openings: value 1 is taken off value 0.
    v[4][f] = AreaLenValue("WAreaLen_", f, 0) - AreaLenValue("WAreaLen_", f, 1);
    v[6][f] = AreaLenValue("FGAreaLen_", f, length);
    v[7][f] = AreaLenValue("FBAreaLen_", f, length);
    v[8][f] = AreaLenValue("CAreaLen_", f, 0);
    // The BC lengths join the column length, as the BC concrete joins the column concrete in the
    // average below.
    if (FileOfFloor("BCAreaLen_", f)) v[8][f] += AreaLenValue("BCAreaLen_", f, 0);
    v[9][f] = AreaLenValue("GAreaLen_", f, length);
    v[10][f] = AreaLenValue("BAreaLen_", f, length);
    v[11][f] = AreaLenValue("WAreaLen_", f, 2 + length);
  }

  g.Reset(18, FloorCount + 8);
  g.WidthMargin = 20;
  g.WidthDivisor = 17;
  g.ThinCols = {2, 4};
  // "壁(開口控除)" is longer than the four-character headings the columns are
  // sized for; the divisor leaves a column's room spare, so it takes some.
  g.WiderCols = {9};
  g.Cell(5, 0) = "部材面積";
  for (int c = 6; c <= 9; ++c) g.Cell(c, 0) = "←";
  g.Cell(11, 0) = "部材長さ";
  for (int c = 12; c <= 16; ++c) g.Cell(c, 0) = "←";
  g.Cell(1, 1) = "延面積m2";
  g.Cell(3, 1) = "階高m";
  const std::string headings[kValues] = {"耐圧版", "床", "土間", "壁", "壁(開口控除)", "", TotalKindLabel(kLvl2FG),
                                         TotalKindLabel(kLvl2FB), "柱", TotalKindLabel(kLvl2G),
                                         TotalKindLabel(kLvl2B), "壁"};
  for (int c = 0; c < kValues; ++c) g.Cell(c + 5, 1) = headings[c];
  FloorCaptions(g);
  FloorAreaColumn(g);

  double heights = 0;
  double totals[kValues] = {};
  for (int f = 1; f <= FloorCount; ++f) {
    // KaiDaka is indexed by the floor number itself, unlike FloorAreas with f - 1.
    const float height = Bukken.KaiDaka[f];
    if (height != 0) g.Cell(3, FloorRow(f)) = PadLeft(Num_Str2(height), kWidth);
    heights += height;
    for (int c = 0; c < kValues; ++c) {
      if (v[c][f] != 0) g.Cell(c + 5, FloorRow(f)) = PadLeft(Num_Str2(v[c][f]), kWidth);
      totals[c] += v[c][f];
    }
  }
  if (heights != 0) g.Cell(3, TotalRow()) = PadLeft(Num_Str2D(heights), kWidth);
  for (int c = 0; c < kValues; ++c)
    if (totals[c] != 0) g.Cell(c + 5, TotalRow()) = PadLeft(Num_Str2D(totals[c]), kWidth);

  // Averages: a thickness from concrete over area, a section side from the
  // root of concrete over length.
  const TLevelSums<kTotalKindCount>& kinds = LevelTotals().Lvl4KindSum;
  const auto con = [&](int k) { return CellValue(kinds.Con[k]); };
  const auto thickness = [&](int k, double area) {
    return Quotient(con(k), area, false) + "(mm)=" + kinds.Con[k].str() + "/" + Num_Str2D(area);
  };
  const auto side = [&](long double concrete, double lengthSum) {
    return Quotient(concrete, lengthSum, true) + "角=√" + Num_Str2D(static_cast<double>(concrete)) + "/" +
           Num_Str2D(lengthSum);
  };
  averages.Texts[0] = "平均ｽﾗﾌﾞ厚（ｺﾝｸﾘｰﾄ/ｽﾗﾌﾞ面積）";
  averages.Texts[1] = thickness(kLvl2S, totals[1]);
  averages.Texts[2] = "平均壁厚（ｺﾝｸﾘｰﾄ/壁面積）";
  // Divides by the wall area less openings (column 9), not by the gross area in column 8.
  averages.Texts[3] = thickness(kLvl2W, totals[4]);
  averages.Texts[4] = "平均柱ｻｲｽﾞ(√ｺﾝｸﾘｰﾄ/柱長)";
  averages.Texts[5] = side(con(kLvl2C) + con(kLvl2BC), totals[8]);
  averages.Texts[6] = "平均大梁ｻｲｽﾞ(√ｺﾝｸﾘｰﾄ/大梁長)";
  // Two beam kinds share one average: their concrete is added first, then divided by the sum of
  // both lengths, so the longer kind weighs more.
  averages.Texts[7] = side(con(kLvl2FG) + con(kLvl2G), totals[6] + totals[9]);
  averages.Texts[8] = "平均小梁ｻｲｽﾞ(√ｺﾝｸﾘｰﾄ/小梁長)";
  averages.Texts[9] = side(con(kLvl2FB) + con(kLvl2B), totals[7] + totals[10]);
}

}  // namespace vorn
