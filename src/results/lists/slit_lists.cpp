/*
 * Turns the wall slit records of the floors into length tables and dowel counts, as CSV files or
 * printed sheets. For lengths, Gather merges records into entries, BuildSlitTable lays them out in
 * the shared scratch table, and AppendBlock or SlitLength_Print reads that table before the next
 * direction replaces it. Dowel counts go through a local TDowelTable instead and leave the scratch
 * table alone. The per-floor files share WritePerFloor, which checks the names, writes the files
 * and reports floors that lost theirs to a later one.
 */
#include "results/lists/slit_lists.h"

#include <algorithm>
#include <limits>
#include <map>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "calc/core/calc_errors.h"
#include "calc/core/calc_text.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/wall_slit_records.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"
#include "platform/text/cp932.h"
#include "results/csv/csv_file.h"
#include "results/lists/list_floor_file.h"
#include "results/lists/list_sheet.h"
#include "results/lists/scratch_table.h"
#include "results/totals/total_text.h"

namespace vorn {

namespace {

struct TSlitEntry {
  std::string type, wall;
  float length = 0;
};

// Adds to the entries it is given, so calling it floor after floor on one vector builds the total
// of the building. Records from both files that agree in slit type and wall name become one entry:
// 1.5 and 2.0 give 3.5. New pairs go at the end, and this first-seen order later sets the order of
// columns and rows.
void Gather(std::vector<TSlitEntry>& entries, std::int32_t floor, std::int32_t direction) {
  for (const char* stem : {"WallSlitLength", "WallSlitLengthOpt"})
    for (const TWallSlitLengthRec& rec : ReadListFloorFile<TWallSlitLengthRec>(stem, floor)) {
      if (rec.Type != direction) continue;
      auto it = std::find_if(entries.begin(), entries.end(), [&](const TSlitEntry& e) {
        return e.type == rec.SlitType.view() && e.wall == rec.Name.view();
      });
      if (it != entries.end())
        it->length += rec.Length;
      else
        entries.push_back({rec.SlitType.str(), rec.Name.str(), rec.Length});
    }
}

// Reads a table cell back as a number, so the totals add up the lengths as shown in the table and
// not the raw ones.
float TextFloat(const std::string& s) { return static_cast<float>(CellValue(s)); }

// The slit table of the entries in the scratch table.
void BuildSlitTable(const std::vector<TSlitEntry>& entries) {
  std::vector<std::string> types, walls;
  for (const TSlitEntry& e : entries) {
    if (std::find(types.begin(), types.end(), e.type) == types.end()) types.push_back(e.type);
    if (std::find(walls.begin(), walls.end(), e.wall) == walls.end()) walls.push_back(e.wall);
  }
  const int U = static_cast<int>(types.size()), V = static_cast<int>(walls.size());
  TScratchTable& t = SlitLengthTable();
  // Row 0 holds the slit types and column 0 the wall names; the last row and last column hold the
  // totals. Three types and four walls give 5 columns and 6 rows.
  t.Reset(U + 2, V + 2);
  for (int c = 1; c <= U; ++c) t.Cell(c, 0) = types[c - 1];
  t.Cell(U + 1, 0) = "計";
  for (int r = 1; r <= V; ++r) t.Cell(0, r) = walls[r - 1];
  t.Cell(0, V + 1) = "計";
  for (const TSlitEntry& e : entries) {
    const int c = 1 + static_cast<int>(std::find(types.begin(), types.end(), e.type) - types.begin());
    const int r = 1 + static_cast<int>(std::find(walls.begin(), walls.end(), e.wall) - walls.begin());
    // Plain assignment is enough because Gather leaves one entry per pair of type and wall. Pairs
    // without an entry keep the empty text from Reset.
    t.Cell(c, r) = Num_Str3(e.length);
  }
  // Column totals must come before the row totals: the loop below also runs over row V + 1 and
  // adds these cells up to the grand total in the bottom right corner.
  for (int c = 1; c <= U; ++c) {
    float sum = 0;
    for (int r = 1; r <= V; ++r) sum += TextFloat(t.Cell(c, r));
    t.Cell(c, V + 1) = Num_Str3(sum);
  }
  for (int r = 1; r <= V + 1; ++r) {
    float sum = 0;
    for (int c = 1; c <= U; ++c) sum += TextFloat(t.Cell(c, r));
    t.Cell(U + 1, r) = Num_Str3(sum);
  }
}

// Writes whatever the scratch table holds, so BuildSlitTable must have run for the same direction
// just before. The empty line at the end separates the blocks.
void AppendBlock(TCsvText& out, std::int32_t direction) {
  const TScratchTable& t = SlitLengthTable();
  out.Line(direction == 1 ? " ＜　水平スリット　＞" : " ＜　垂直スリット　＞");
  for (int r = 0; r < t.RowCount(); ++r) {
    std::string line;
    for (int c = 0; c < t.ColCount(); ++c) line += CsvCell(t.Cell(c, r)) + ",";
    out.Line(line);
  }
  out.Line("");
}

// Checks the labels of the floors, then writes one file per floor; the floors
// whose file a later floor replaced.
template <class MakeText>
std::vector<std::int32_t> WritePerFloor(std::int32_t first, std::int32_t last, const std::string& suffix,
                                        MakeText makeText) {
  // The whole range is checked before the first file is written, so a refused name does not leave
  // half a set behind.
  for (std::int32_t f = first; f <= last; ++f)
    if (platform::text::HasControlCharacter(ListFloorLabel(f)))
      throw TCalcError("階「" + FloorNames[f].str() + "」の名前は CSV ファイルの名前にできません。");
  std::map<std::string, std::int32_t> written;
  std::vector<std::int32_t> replaced;
  for (std::int32_t f = first; f <= last; ++f) {
    const std::string text = makeText(f);
    const std::string label = ListFloorLabel(f);
    const auto it = written.find(label);
    // If floors 2 and 5 share a label, writing 5 replaces the file of 2, and 2 is reported. The
    // map then holds 5, so a third floor with that label would report 5.
    if (it != written.end()) replaced.push_back(it->second);
    written[label] = f;
    WriteCsvFile(label + suffix, text);
  }
  return replaced;
}

// count[f][b] of the floors' dowel slots.
struct TDowelTable {
  std::vector<std::vector<long>> count;  // [floor][bar row]
  std::vector<long> barTotal, floorTotal;
  long grand = 0;
  std::vector<int> bars;
};

// Indexes are the 1-based floor and bar row numbers. Several records and slots may name the same
// bar row on a floor; their counts are summed before the totals are taken.
TDowelTable BuildDowelTable() {
  TDowelTable d;
  const int floors = std::min(FloorCount, kMaxFloors);
  d.count.assign(floors + 1, std::vector<long>(kMaxFloors + 1, 0));
  d.barTotal.assign(101, 0);
  d.floorTotal.assign(floors + 1, 0);
  for (int f = 1; f <= floors; ++f)
    for (const TWallSlitLengthTmpRec& rec : ReadListFloorFile<TWallSlitLengthTmpRec>("WallSlitLengthtmp", f))
      for (int s = 0; s < 4; ++s)
        if (rec.DowelRows[s] >= 1 && rec.DowelRows[s] <= 100) d.count[f][rec.DowelRows[s]] += rec.DowelCounts[s];
  // Cells of 0 or less stay out of the totals and are also left blank in the output, so the bar
  // totals and the floor totals both add up to grand.
  for (int f = 1; f <= floors; ++f)
    for (int b = 1; b <= 100; ++b)
      if (d.count[f][b] > 0) {
        d.barTotal[b] += d.count[f][b];
        d.floorTotal[f] += d.count[f][b];
        d.grand += d.count[f][b];
      }
  // Bar rows in rising order; this list sets the columns of both the CSV file and the sheets.
  for (int b = 1; b <= 100; ++b)
    if (d.barTotal[b] > 0) d.bars.push_back(b);
  return d;
}

}  // namespace

// Does not check the floor number, so callers must pass one inside the floor table; the exports
// here limit their ranges first.
std::string ListFloorLabel(std::int32_t floor) {
  std::string name = FloorNames[floor].str();
  const std::size_t slash = FindText(name, "/");
  if (slash != std::string::npos) name.resize(slash);
  return name;
}

std::vector<std::int32_t> Csv_SlitLength(std::int32_t first, std::int32_t last) {
  // Limits the range to existing floors. If nothing is left, no file is written and the returned
  // list is empty.
  first = std::max(first, 1);
  last = std::min({last, FloorCount, kMaxFloors});
  return WritePerFloor(first, last, "スリット長集計.csv", [](std::int32_t f) {
    TCsvText out;
    // The title waits for the first direction that has slits, so a floor with vertical slits alone
    // still gets one title. A floor without slits gets a file with no title and no blocks.
    bool headed = false;
    for (std::int32_t direction : {1, 2}) {
      std::vector<TSlitEntry> entries;
      Gather(entries, f, direction);
      if (entries.empty()) continue;
      if (!headed) out.Line(Bukken.Build.str() + " 構造スリット長・階別集計表  " + FloorNames[f].str());
      headed = true;
      BuildSlitTable(entries);
      AppendBlock(out, direction);
    }
    return out.Text();
  });
}

void Csv_SlitLengthTotal(bool printOnly, std::int32_t direction) {
  const int floors = std::min(FloorCount, kMaxFloors);
  // In this mode nothing is written: the table of the one direction stays in SlitLengthTable() for
  // the caller. Without entries it is 2 x 2, just the labels and totals, which SlitLength_Print
  // takes as nothing to print. The other mode ignores the direction argument and covers both.
  if (printOnly) {
    std::vector<TSlitEntry> entries;
    for (int f = 1; f <= floors; ++f) Gather(entries, f, direction);
    BuildSlitTable(entries);
    return;
  }
  TCsvText out;
  out.Line(Bukken.Build.str() + " 構造スリット長・総集計  ");
  for (std::int32_t d : {1, 2}) {
    std::vector<TSlitEntry> entries;
    for (int f = 1; f <= floors; ++f) Gather(entries, f, d);
    if (entries.empty()) continue;
    // Both directions share one scratch table, so the first must be appended before the second is
    // built.
    BuildSlitTable(entries);
    AppendBlock(out, d);
  }
  WriteCsvFile("スリット長総集計.csv", out.Text());
}

std::vector<std::int32_t> Csv_SlitDowel() {
  return WritePerFloor(1, std::min(FloorCount, kMaxFloors), "スリット長及び差し筋本数詳細.csv", [](std::int32_t f) {
    const std::vector<TWallSlitLengthTmpRec> records = ReadListFloorFile<TWallSlitLengthTmpRec>("WallSlitLengthtmp", f);
    std::string text = Bukken.Build.str() + " 構造スリット長・差し筋本数詳細  \r\n,";
    if (records.empty()) return text;
    text = FloorNames[f].str() + "\r\n";
    for (const TWallSlitLengthTmpRec& rec : records) {
      // The text ends with a "," that already opens the next line and leaves its first column
      // empty. The pieces below rely on it: two horizontal types give ",水平スリット,A,1.5" and
      // ",,B,2.0" (with sample values), so names and lengths line up under each other.
      text += CsvCell(rec.Name.view()) + "," + CsvCell(rec.Memo.view()) + "\r\n,";
      for (int v = 0; v < 2; ++v) {
        const auto& names = v == 0 ? rec.HorzTypes : rec.VertTypes;
        const auto& lengths = v == 0 ? rec.HorzLengths : rec.VertLengths;
        // Reading stops at the first empty name, so a type stored after a gap would not be listed.
        for (int i = 0; i < kSlitTypeSlots && !names[i].empty(); ++i) {
          text += i == 0 ? (v == 0 ? "水平スリット," : "垂直スリット,") : ",";
          text += CsvCell(names[i].view()) + "," + Num_Str3(lengths[i]) + "\r\n,";
        }
      }
      bool first = true;
      for (int s = 0; s < 4; ++s) {
        if (rec.DowelRows[s] <= 0) continue;
        // The first dowel line uses the "," left open above. Later ones start on a fresh line and
        // so bring two of their own, which keeps the bar names in the third column.
        text += first ? "差し筋本数," : ",,";
        text += BarNameOf(rec.DowelRows[s], 0) + "," + std::to_string(rec.DowelCounts[s]) + "\r\n";
        first = false;
      }
      // Without a dowel line the open "," is still waiting; this ends that line so the next wall
      // name starts in the first column.
      if (first) text += "\r\n";
    }
    return text;
  });
}

void Csv_SlitDowelTotal() {
  const TDowelTable d = BuildDowelTable();
  TCsvText out;
  out.Line(Bukken.Build.str() + "・構造スリット集計表 ＜差し筋本数＞");
  out.Line(" 総計　= " + std::to_string(d.grand) + " 本");
  // The two leading commas skip the floor name and floor total columns of the lines below, so the
  // bar columns match.
  std::string names = ",,", totals = ",,";
  for (int b : d.bars) {
    names += CsvCell(BarNames[b].view()) + ",";
    totals += std::to_string(d.barTotal[b]) + ",";
  }
  out.Line(names);
  out.Line(totals);
  // Index 0 is unused, so floors start at 1. A floor without dowels keeps its line, with blanks
  // for its counts.
  for (int f = 1; f < static_cast<int>(d.floorTotal.size()); ++f) {
    std::string line = CsvCell(FloorNames[f].view()) + "," + (d.floorTotal[f] > 0 ? std::to_string(d.floorTotal[f]) : "") + ",";
    for (int b : d.bars) line += (d.count[f][b] > 0 ? std::to_string(d.count[f][b]) : "") + ",";
    out.Line(line);
  }
  WriteCsvFile("スリット差し筋本数総集計.csv", out.Text());
}

void SlitLength_Print(TReportDevice& device, std::int32_t, std::int32_t) {
  auto& c = device.Canvas();
  const TMemoPageGrid g = ListPageGrid(device);
  StartReportCanvas(c, "ＭＳ ゴシック");
  for (std::int32_t direction : {1, 2}) {
    // Rebuilds the shared table that t refers to; sizes and cells must be read again for each
    // direction.
    Csv_SlitLengthTotal(true, direction);
    const TScratchTable& t = SlitLengthTable();
    const int U = t.ColCount() - 2, V = t.RowCount() - 2;
    if (U <= 0 || V <= 0) continue;  // no slit of this direction: no sheet
    const std::string kind = direction == 1 ? "＜水平スリット長＞" : "＜垂直スリット長＞";
    // Twelve types and 36 walls fit a sheet: 13 types and 36 walls take 2 sheets across and 1
    // down.
    const int across = U / 12 + (U % 12 > 0 ? 1 : 0), down = V / 36 + (V % 36 > 0 ? 1 : 0);
    for (int u = 0; u < down; ++u)
      for (int a = 0; a < across; ++a) {
        ListSheet(c, g, Bukken.Build.str() + "・構造スリット集計表  " + kind,
                  Bukken.Build.str() + "・構造スリット集計表 " + kind);
        // The bottom right cell is the sum of the column totals, so the corner shows the whole
        // length on every sheet of the direction.
        ListCornerText(c, g, " 総長　= " + t.Cell(U + 1, V + 1) + " ｍ");
        for (int k = 0; k < 12 && 12 * a + k + 1 <= U; ++k) {
          const int col = 12 * a + k + 1;
          ListText(c, g, 2 + k, 0, t.Cell(col, 0), 7);
          ListText(c, g, 2 + k, 1, PadLeft(t.Cell(col, V + 1), 10));
        }
        for (int i = 0; i < 36 && 36 * u + i + 1 <= V; ++i) {
          // Table rows start at 1 below the type names; the second sheet down begins with row 37.
          const int row = 36 * u + i + 1;
          ListText(c, g, 0, 2 + i, t.Cell(0, row));
          ListText(c, g, 1, 2 + i, PadLeft(t.Cell(U + 1, row), 10));
          for (int k = 0; k < 12 && 12 * a + k + 1 <= U; ++k) {
            const std::string& cell = t.Cell(12 * a + k + 1, row);
            if (!cell.empty()) ListText(c, g, 2 + k, 2 + i, PadLeft(cell, 10));
          }
        }
        device.NewPage();
      }
  }
}

void SlitDowel_Print(TReportDevice& device) {
  const TDowelTable d = BuildDowelTable();
  auto& c = device.Canvas();
  const TMemoPageGrid g = ListPageGrid(device);
  StartReportCanvas(c, "ＭＳ ゴシック");
  const int floors = static_cast<int>(d.floorTotal.size()) - 1;
  const int sheetsDown = floors / 36 + (floors % 36 > 0 ? 1 : 0);
  const int bars = static_cast<int>(d.bars.size());
  // More than twelve bar sizes go on further sheets across, twelve each.
  const int sheetsAcross = std::max(1, bars / 12 + (bars % 12 > 0 ? 1 : 0));
  const std::string kind = "＜差し筋本数＞";
  for (int s = 0; s < sheetsDown; ++s)
    for (int a = 0; a < sheetsAcross; ++a) {
      ListSheet(c, g, Bukken.Build.str() + "・構造スリット集計表  " + kind,
                Bukken.Build.str() + "・構造スリット集計表 " + kind);
      ListCornerText(c, g, " 総計　= " + std::to_string(d.grand) + " 本");
      for (int k = 0; k < 12 && 12 * a + k < bars; ++k) {
        // d.bars counts from 0, unlike the table columns in SlitLength_Print: the second sheet
        // across starts at d.bars[12], the thirteenth bar size.
        const int b = d.bars[12 * a + k];
        ListText(c, g, 2 + k, 0, PadLeft(BarNames[b].view(), 10), 7);
        ListText(c, g, 2 + k, 1, PadLeft(std::to_string(d.barTotal[b]), 10), 7);
      }
      for (int i = 0; i < 36 && 36 * s + i + 1 <= floors; ++i) {
        const int f = 36 * s + i + 1;
        ListText(c, g, 0, 2 + i, FloorNames[f].str());
        if (d.floorTotal[f] > 0) ListText(c, g, 1, 2 + i, PadLeft(std::to_string(d.floorTotal[f]), 10));
        for (int k = 0; k < 12 && 12 * a + k < bars; ++k) {
          const long n = d.count[f][d.bars[12 * a + k]];
          if (n > 0) ListText(c, g, 2 + k, 2 + i, PadLeft(std::to_string(n), 10));
        }
      }
      device.NewPage();
    }
}

}  // namespace vorn
