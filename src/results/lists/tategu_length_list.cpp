#include "results/lists/tategu_length_list.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/wall_work.h"
#include "lists/list_counts.h"
#include "lists/wall_list_record.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "results/csv/csv_file.h"
#include "results/lists/list_floor_file.h"
#include "results/lists/list_sheet.h"
#include "results/lists/scratch_table.h"
#include "results/lists/slit_lists.h"

namespace vorn {

namespace {

std::string WorkFile(const char* name) { return platform::fs::JoinPath(CalcWork().WorkDir, name); }

// The wall names of the member list in its order: as many entries as the
// count table gives for walls, never more than the file holds; without the
// count table every entry of the file.
std::vector<std::string> WallListNames() {
  const std::optional<std::string> walls = platform::fs::ReadFile(WorkFile(kWallLstFile));
  if (!walls) return {};
  std::size_t count = walls->size() / sizeof(TWallLstRec);
  const std::optional<std::string> counts = platform::fs::ReadFile(WorkFile(kSecNumLstFile));
  if (counts && counts->size() >= (kCountWall + 1) * sizeof(std::int32_t)) {
    std::int32_t listed = 0;
    std::memcpy(&listed, counts->data() + kCountWall * sizeof(std::int32_t), sizeof listed);
    count = std::min(count, static_cast<std::size_t>(std::max(listed, 0)));
  }
  std::vector<std::string> names;
  for (std::size_t i = 0; i < count; ++i) {
    TWallLstRec rec;
    std::memcpy(&rec, walls->data() + i * sizeof(TWallLstRec), sizeof rec);
    names.push_back(rec.Name.str());
  }
  return names;
}

struct TWallValue {
  std::string wall;
  float length = 0;
};

// Per floor 1..FloorCount the sums of the floor's records by wall name, in
// the order the names first occur.
std::vector<std::vector<TWallValue>> FloorValues(int floors) {
  std::vector<std::vector<TWallValue>> values(floors + 1);
  for (int f = 1; f <= floors; ++f)
    for (const TWallTateguLengthRec& rec : ReadListFloorFile<TWallTateguLengthRec>("WallTateguLength", f)) {
      auto it = std::find_if(values[f].begin(), values[f].end(),
                             [&](const TWallValue& v) { return v.wall == rec.Wall.view(); });
      if (it != values[f].end())
        it->length += rec.Length;
      else
        values[f].push_back({rec.Wall.str(), rec.Length});
    }
  return values;
}

const TWallValue* FindWall(const std::vector<TWallValue>& floor, const std::string& wall) {
  for (const TWallValue& v : floor)
    if (v.wall == wall) return &v;
  return nullptr;
}

int Floors() { return std::min(FloorCount, kMaxFloors); }

}  // namespace

void TateguLength_Make(std::uint8_t) {
  const int floors = Floors();
  const std::vector<std::string> walls = WallListNames();
  const std::vector<std::vector<TWallValue>> values = FloorValues(floors);
  std::vector<std::string> listed;
  for (const std::string& wall : walls) {
    bool found = false;
    for (int f = 1; f <= floors && !found; ++f) found = FindWall(values[f], wall) != nullptr;
    if (found) listed.push_back(wall);
  }
  TScratchTable& t = SlitLengthTable();
  t.Reset(static_cast<int>(listed.size()) + 2, floors + 2);
  int col = 2;
  for (const std::string& wall : listed) {
    t.Cell(col, 0) = wall;
    float total = 0;
    for (int f = 1; f <= floors; ++f)
      if (const TWallValue* v = FindWall(values[f], wall)) {
        t.Cell(col, f + 1) = PadLeft(Num_Str3(v->length), 10);
        total += v->length;
      }
    t.Cell(col, 1) = Num_Str3(total);
    ++col;
  }
  float grand = 0;
  for (int f = 1; f <= floors; ++f) {
    float total = 0;
    for (const TWallValue& v : values[f]) total += v.length;
    grand += total;
    t.Cell(0, f + 1) = ListFloorLabel(f);
    if (total != 0) t.Cell(1, f + 1) = Num_Str3(total);
  }
  t.Cell(0, 0) = Num_Str3(grand);
}

void Csv_TateguLength(std::int32_t, std::int32_t) {
  TateguLength_Make();
  const TScratchTable& t = SlitLengthTable();
  TCsvText out;
  out.Line(Bukken.Build.str() + "＜壁開口部周囲長＞");
  for (int r = 0; r < t.RowCount(); ++r) {
    if (r >= 2 && t.Cell(0, r).empty()) {
      out.Line("");
      continue;
    }
    std::string line;
    for (int c = 0; c < t.ColCount(); ++c)
      line += CsvCell(r == 0 && c == 0 ? "総長＝" + t.Cell(0, 0) + " m" : t.Cell(c, r)) + ",";
    out.Line(line);
  }
  WriteCsvFile("壁開口部周囲長集計.csv", out.Text());
}

void TateguLength_Print(TReportDevice& device, std::int32_t, std::int32_t) {
  TateguLength_Make();
  const TScratchTable& t = SlitLengthTable();
  const int walls = t.ColCount() - 2, floors = t.RowCount() - 2;
  if (walls <= 0) return;
  auto& c = device.Canvas();
  const TMemoPageGrid g = ListPageGrid(device);
  StartReportCanvas(c, "ＭＳ ゴシック");
  const std::string title = Bukken.Build.str() + "＜壁開口部周囲長＞";
  const int across = ListSheetCount(walls, 12), down = ListSheetCount(floors, 36);
  for (int u = 0; u < down; ++u)
    for (int a = 0; a < across; ++a) {
      ListSheet(c, g, title, title);
      ListCornerText(c, g, "総長＝" + t.Cell(0, 0) + " m");
      for (int k = 0; k < 12 && 12 * a + k + 1 <= walls; ++k) {
        const int col = 12 * a + k + 2;
        if (t.Cell(col, 0).empty()) continue;
        ListText(c, g, 2 + k, 0, PadLeft(t.Cell(col, 0), 7));
        ListText(c, g, 2 + k, 1, PadLeft(t.Cell(col, 1), 10));
      }
      for (int i = 1; i <= 36 && 36 * u + i <= floors; ++i) {
        const int row = 36 * u + i + 1;
        if (!t.Cell(0, row).empty()) ListText(c, g, 0, i + 1, PadLeft(t.Cell(0, row), 7));
        ListText(c, g, 1, i + 1, PadLeft(t.Cell(1, row), 10));
        for (int k = 0; k < 12 && 12 * a + k + 1 <= walls; ++k)
          ListText(c, g, 2 + k, i + 1, PadLeft(t.Cell(12 * a + k + 2, row), 10));
      }
      device.NewPage();
    }
}

}  // namespace vorn
