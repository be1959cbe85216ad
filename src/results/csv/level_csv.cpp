/*
 * Exports level-1 formula lines to one file per floor, and level-2 member totals to a single file
 * for the whole range. Both walk floors and section kinds the same way: they set the current floor
 * and section in the shared calculation workspace, have its lists filled, and turn the records
 * into lines before the next step reuses those lists. An export therefore changes the workspace
 * and does not put the earlier floor and section back. Level 1 also tells the caller which floors
 * lost their file to a later floor with the same label.
 */
#include "results/csv/level_csv.h"

#include <algorithm>
#include <map>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "calc/core/calc_errors.h"
#include "calc/core/calc_options.h"
#include "calc/core/calc_text.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/section_kind.h"
#include "platform/text/cp932.h"
#include "results/csv/csv_file.h"
#include "results/level1_lines.h"
#include "results/memo_loading.h"
#include "results/pages/kind_labels.h"
#include "results/pages/report_options.h"
#include "results/totals/level_total_all.h"
#include "results/totals/level_totals.h"
#include "results/totals/weld_order.h"

namespace vorn {

namespace {

// A MemberCount above this marks an adjustment line and is no real count; 90000 itself is still
// ordinary. With counts 4, 6 and 90001 the printed total is 10.
constexpr std::int32_t kAdjustmentCount = 90000;

std::string Join(const std::vector<std::string>& cells) {
  std::string out;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i) out += ",";
    out += CsvCell(cells[i]);
  }
  return out;
}

// The quantity text without its first "=".
std::string WithoutFirstEquals(std::string_view text) {
  std::string out(text);
  // Just the first sign goes: "=2*3=6" becomes "2*3=6", and a text without one is returned
  // unchanged.
  const std::size_t at = FindText(out, "=");
  if (at != std::string::npos) out.erase(at, 1);
  return out;
}

void EmptyLists(TCalcWorkspace& ws) {
  ws.Lvl1List.Free();
  ws.Lvl2List1.Free();
  ws.Lvl2List2.Free();
  ws.Lvl2List3.Free();
  ws.Lvl2List4.Free();
}

}  // namespace

std::string Level1FileLabel(std::int32_t floor) {
  const std::string_view name = FloorNames[floor].view();
  // A plain cut at byte 6 could split a double-byte character, so the length comes from CutPoint.
  std::string label(name.substr(0, platform::text::CutPoint(name, 6)));
  const std::size_t slash = FindText(label, "/");
  // A slash would act as a folder separator in the file name, so the label ends before it: "RF/A"
  // gives "RF". Different floors can thus end up with one label.
  if (slash != std::string::npos) label.resize(slash);
  return label;
}

std::vector<std::int32_t> Csv_Level1(std::int32_t kind, std::int32_t first, std::int32_t last) {
  TCalcWorkspace& ws = CalcWork();
  first = std::max(first, 1);
  last = std::min({last, FloorCount, kMaxFloors});
  // All names are checked before the first file is written, so an unusable one stops the export
  // with no file touched.
  for (std::int32_t f = first; f <= last; ++f)
    if (platform::text::HasControlCharacter(Level1FileLabel(f)))
      throw TCalcError("階「" + FloorNames[f].str() + "」の名前は CSV ファイルの名前にできません。");
  // Maps each label to the last floor written under it. If floors 2, 3 and 4 share a label, the
  // file ends up with floor 4 and the result lists 2 and 3.
  std::map<std::string, std::int32_t> written;
  std::vector<std::int32_t> replaced;
  for (std::int32_t f = first; f <= last; ++f) {
    TCsvText out;
    for (std::int32_t k = skFooting; k <= skZatsu3; ++k) {
      if (kind != 0 && kind != k) continue;
      // LoadMemoLevel1 takes no arguments, so floor and section are set in the workspace and the
      // old lists emptied before it runs.
      ws.CalcFloor = f;
      ws.CalcSection = k;
      EmptyLists(ws);
      LoadMemoLevel1();
      // These pointers refer to records inside Lvl1List and are good only until the next
      // EmptyLists, so the lines are written within the same pass.
      std::vector<const TLevel1Rec*> lines;
      for (const TLevel1Rec& rec : ws.Lvl1List) lines.push_back(&rec);
      const std::vector<const TLevel1Rec*> chosen = ChosenLevel1Lines(lines, ReportOptions.ItemKinds);
      if (chosen.empty()) continue;
      out.Line(CsvCell(Bukken.Build.str() + "・各部位計算式詳細  [ " + FloorNames[f].str() + "/" + CalcKindLabel(k) +
                       " ]"));
      out.Line("レベル１,,,計算式,式結果＊箇所,結果,圧接");
      for (const TLevel1Rec* rec : chosen) {
        // A record with item code 0 prints only its name and formula. The three commas put the
        // formula in the fourth cell, under 計算式.
        if (rec->ItemCode == 0)
          out.Line(CsvCell(rec->Name1.view()) + ",,," + CsvCell(rec->FormulaText.view()));
        else
          out.Line(Join({rec->Name1.str(), rec->Name2.str(), rec->Name3.str(), rec->FormulaText.str(),
                         WithoutFirstEquals(rec->Quantity.view()), rec->Result.str(), rec->Remark.str()}));
      }
    }
    const std::string label = Level1FileLabel(f);
    const auto it = written.find(label);
    if (it != written.end()) replaced.push_back(it->second);
    written[label] = f;
    // Written even when no kind had lines for the floor; the file then holds a lone CR LF.
    WriteCsvFile(label + "部位別階別詳細レベル１.csv", out.Text());
  }
  return replaced;
}

void Csv_Level2(std::int32_t kind, std::int32_t first, std::int32_t last) {
  TCalcWorkspace& ws = CalcWork();
  first = std::max(first, 1);
  last = std::min({last, FloorCount, kTotalFloors});
  const TBukkenMainRec& main = ws.BukkenMainBuf;
  const std::string unit = ws.IsKgOutput ? "Kg" : "m";
  static const char* const kEarth = "土工事,箇所数,捨コン,捨コン型枠長,地業,ﾗｯﾌﾟﾙコン,ﾗｯﾌﾟﾙ型枠,根伐,盛土,鋤取,埋戻,残土,";
  TCsvText out;
  for (std::int32_t f = first; f <= last; ++f)
    for (std::int32_t k = skFooting; k <= skZatsu3; ++k) {
      if (kind != 0 && kind != k) continue;
      for (int sub = 0; sub < SubKindCount(k); ++sub) {
        const TotalKind K = TotalKindOf(k, sub);
        ws.CalcFloor = f;
        ws.CalcSection = k;
        // Has to come before the reads below: the member list and the [K][f] totals are taken for
        // this sub-kind and floor only after this call.
        Lvl2_FileTotal(K, f);
        const TLevelTotals& t = LevelTotals();
        const auto& list = ws.Lvl2List1;
        std::vector<int> con, kata, bars;
        // Use is judged on the stored text, so a negative total such as "-1.50" keeps its column.
        // A column whose total is "0.00" is dropped even if single members have values, and the
        // line sums then leave those values out.
        for (int i = 0; i < kKindCount; ++i) {
          if (!t.Lvl3ConTotal()[K][f][i].empty() && t.Lvl3ConTotal()[K][f][i] != "0.00") con.push_back(i);
          if (!t.Lvl3KataTotal()[K][f][i].empty() && t.Lvl3KataTotal()[K][f][i] != "0.00") kata.push_back(i);
        }
        for (int r = 1; r <= kBarRowCount; ++r)
          if (!t.Lvl3ReBarTotal()[K][f][r].empty() && t.Lvl3ReBarTotal()[K][f][r] != "0.00") bars.push_back(r);
        bool anyWeld = false;
        for (int w = 1; w <= kWeldCount; ++w)
          anyWeld = anyWeld || (!t.Lvl3WeldTotal()[K][f][w].empty() && t.Lvl3WeldTotal()[K][f][w] != "0.0");
        bool anyEarth = false;
        for (int e = 0; e < kEarthCount; ++e) anyEarth = anyEarth || t.Lvl3EarthTotal()[e][K][f] != "0.00";
        // A sub-kind without members or without quantities is skipped entirely, title included.
        if (list.Empty() || (con.empty() && kata.empty() && bars.empty() && !anyWeld && !anyEarth)) continue;
        const std::vector<int> welds = WeldOrder(t.Lvl3WeldTotal()[K][f], ws.GasNames);
        // Adjustment lines are left out, as their marker value would swamp the count. The result
        // appears in the 計 line of every table of this sub-kind.
        long counts = 0;
        for (const TLevel2Rec& rec : list)
          if (rec.MemberCount <= kAdjustmentCount) counts += rec.MemberCount;
        const std::string countText = std::to_string(counts);
        out.Line(CsvCell(Bukken.Build.str() + "・部位別階別集計表  [ " + FloorNames[f].str() + "/" +
                         CalcSubKindLabel(k, sub, true) + " ]"));
        auto nonZero2 = [](std::string_view s) { return s == "0.00" ? std::string() : std::string(s); };

        for (bool concrete : {true, false}) {
          const std::vector<int>& cols = concrete ? con : kata;
          if (cols.empty()) continue;
          std::string head = concrete ? "コ ン ク リ ー ト,箇所数," : "型枠,箇所数,";
          for (int i : cols) head += CsvCell(concrete ? main.ConcreteNames[i].view() : main.KataNames[i].view()) + ",";
          out.Line(head + "計");
          for (const TLevel2Rec& rec : list) {
            const bool adjustment = rec.MemberCount > kAdjustmentCount;
            // Adjustment lines show up in the formwork table alone, with an empty count cell; the
            // other tables skip them.
            if (adjustment && concrete) continue;
            std::string line = CsvCell(rec.Name.view()) + "," + (adjustment ? "" : std::to_string(rec.MemberCount)) + ",";
            // The sum is added up from the columns shown, at two decimals, and is not read from a
            // stored total.
            TTotalCell sum;
            ResetCell(sum, TCellFormat::Two);
            for (int i : cols) {
              const std::string_view v = concrete ? rec.ConTotal[i].view() : rec.KataTotal[i].view();
              line += nonZero2(v) + ",";
              AddToCell(sum, CellValue(v), TCellFormat::Two);
            }
            out.Line(line + nonZero2(sum.view()) + ",");
          }
          std::string total = "計," + countText + ",";
          TTotalCell sum;
          ResetCell(sum, TCellFormat::Two);
          for (int i : cols) {
            const TTotalCell& c = concrete ? t.Lvl3ConTotal()[K][f][i] : t.Lvl3KataTotal()[K][f][i];
            total += nonZero2(c.view()) + ",";
            AddToCell(sum, CellValue(c), TCellFormat::Two);
          }
          out.Line(total + nonZero2(sum.view()) + ",");
          out.Line("");
        }

        if (!bars.empty()) {
          std::string head = "鉄筋" + unit + ",箇所数,";
          for (int r : bars) head += CsvCell(BarNameOf(r, 0)) + ",";
          out.Line(head + unit + "計");
          for (const TLevel2Rec& rec : list) {
            if (rec.MemberCount > kAdjustmentCount) continue;
            std::string line = CsvCell(rec.Name.view()) + "," + std::to_string(rec.MemberCount) + ",";
            TTotalCell sum;
            ResetCell(sum, TCellFormat::Two);
            for (int r : bars) {
              // Member records number bars from 0 but the floor totals from 1: bar row 5 is
              // BarTotal[4] here and [K][f][5] in the total line. WeldTotal is shifted in the same
              // way.
              const long double v = CellValue(rec.BarTotal[r - 1].view());
              line += (v != 0 ? Num_Str2D(static_cast<double>(v)) : std::string()) + ",";
              AddToCell(sum, v, TCellFormat::Two);
            }
            out.Line(line + nonZero2(sum.view()));
          }
          std::string total = unit + "計," + countText + ",";
          TTotalCell sum;
          ResetCell(sum, TCellFormat::Two);
          for (int r : bars) {
            const long double v = CellValue(t.Lvl3ReBarTotal()[K][f][r]);
            total += (v > 0 ? Num_Str2D(static_cast<double>(v)) : std::string()) + ",";
            AddToCell(sum, v, TCellFormat::Two);
          }
          out.Line(total + nonZero2(sum.view()));
          out.Line("");
        }

        if (anyWeld) {
          // Weld cells have one decimal, so their zero text is "0.0" and the two-decimal helper
          // would let it through.
          auto nonZero1 = [](std::string_view s) { return s == "0.0" ? std::string() : std::string(s); };
          std::string head = "圧接,箇所数,";
          for (int w : welds) head += CsvCell(ws.GasNames[w].view()) + ",";
          out.Line(head + "計");
          for (const TLevel2Rec& rec : list) {
            if (rec.MemberCount > kAdjustmentCount) continue;
            std::string line = CsvCell(rec.Name.view()) + "," + std::to_string(rec.MemberCount) + ",";
            TTotalCell sum;
            ResetCell(sum, TCellFormat::One);
            for (int w : welds) {
              const long double v = CellValue(rec.WeldTotal[w - 1].view());
              line += (v > 0 ? Num_Str1(static_cast<float>(v)) : std::string()) + ",";
              AddToCell(sum, v, TCellFormat::One);
            }
            out.Line(line + nonZero1(sum.view()));
          }
          std::string total = "計," + countText + ",";
          TTotalCell sum;
          ResetCell(sum, TCellFormat::One);
          for (int w : welds) {
            const long double v = CellValue(t.Lvl3WeldTotal()[K][f][w]);
            total += (v > 0 ? Num_Str1(static_cast<float>(v)) : std::string()) + ",";
            AddToCell(sum, v, TCellFormat::One);
          }
          out.Line(total + nonZero1(sum.view()));
          out.Line("");
        }

        if (anyEarth) {
          // The fixed heading names ten earth items after the count. The cells below follow
          // kEarthCount and its order, so heading and constant have to be changed together.
          out.Line(kEarth);
          for (const TLevel2Rec& rec : list) {
            if (rec.MemberCount > kAdjustmentCount) continue;
            std::vector<std::string> cells = {rec.Name.str(), std::to_string(rec.MemberCount)};
            // Earth cells are copied as stored, so a zero stays visible here while the tables
            // above leave it blank.
            for (int e = 0; e < kEarthCount; ++e) cells.push_back(rec.EarthTotal[e].str());
            out.Line(Join(cells));
          }
          std::vector<std::string> cells = {"計", countText};
          for (int e = 0; e < kEarthCount; ++e) cells.push_back(t.Lvl3EarthTotal()[e][K][f].str());
          out.Line(Join(cells));
          out.Line("");
        }
      }
    }
  WriteCsvFile("部位別階別集計レベル２.csv", out.Text());
}

}  // namespace vorn
