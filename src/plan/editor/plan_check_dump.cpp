/*
 * Lists the part of the floor model that belongs to the current part as rows of text. Each branch
 * walks its own tables, bounded by both the stored count and the table capacity, and passes rows
 * through one helper that enforces the row limit.
 */
#include "plan/editor/plan_check_dump.h"

#include "app/number_format.h"

namespace vorn {

namespace {

// Builds a label such as GBW[3,12] from a table name, a row and a segment.
std::string Index(const char* name, std::int32_t i, std::int32_t j) {
  return std::string(name) + "[" + std::to_string(i) + "," + std::to_string(j) + "]";
}

}  // namespace

std::vector<TPlanCheckRow> PlanCheckRows(const TFszModel& m) {
  std::vector<TPlanCheckRow> rows;
  auto add = [&rows](std::string a, std::string b = std::string(), std::string c = std::string()) {
    // Rows past the limit are dropped without notice, so a large model keeps its first rows and
    // loses the tail.
    if (rows.size() < static_cast<std::size_t>(kPlanCheckRows)) rows.push_back({std::move(a), std::move(b), std::move(c)});
  };
  if (m.CurPart == kPartNodes) {
    for (std::int32_t i = 0; i < m.ColumnCount && i < kFszNodeCapacity; ++i)
      add("Column[" + std::to_string(i) + "]", Num_Str3(m.Column[i].X), Num_Str3(m.Column[i].Y));
    return rows;
  }
  if (m.CurPart == kPartGirders || m.CurPart == kPartWalls) {
    const bool walls = m.CurPart == kPartWalls;
    add("全", std::to_string(m.GBWGroupnumber), "通り");
    for (std::int32_t i = 0; i < m.GBWGroupnumber && i < kFszLineCapacity; ++i) {
      // A segment takes 6 rows for girders and 8 for walls. A line of 20 segments therefore fills
      // 121 or 161 rows with this heading.
      add("G=#" + std::to_string(i), "  Men=" + std::to_string(m.GBWMemberNum[i]));
      for (std::int32_t j = 0; j < m.GBWMemberNum[i] && j < kFszSegmentCapacity; ++j) {
        const TFszGBWRec& g = m.GBW[i][j];
        const TFszLineRec& l = m.Line[i][j];
        add(Index("GBW", i, j), l.Kind == kItemArc ? "円" : Index("Line", i, j));
        if (walls) add("StColumnW", std::to_string(g.StColumnW), std::to_string(g.WArcStNode));
        // The member's node word stands beside that of the line geometry at the same row and
        // segment, so a mismatch shows.
        add("StColumn", std::to_string(g.StColumn), std::to_string(l.StColumn));
        if (walls) add("EdColumnW", std::to_string(g.EdColumnW), std::to_string(g.WArcEdNode));
        add("EdColumn", std::to_string(g.EdColumn), std::to_string(l.EdColumn));
        add("Name", walls ? g.WName.str() : g.Name.str());
        add("梁天", Num_Str3(g.TopLevelSt), Num_Str3(g.TopLevelEd));
        add("*****");
      }
    }
    return rows;
  }
  const std::int32_t count = LiveRegionCount(m.SlabCount);
  for (std::int32_t r = 0; r < count && r < kFszRegionCapacity; ++r) {
    add("スラブ", "S=#" + std::to_string(r));
    // A word of 9000 or more ends the outline: 4, 7, 9, 9999 gives three rows.
    for (int k = 0; k < kFszOutlineSlots && m.SlabRegion[r].SPoint[k] < 9000; ++k)
      add("SPoint[" + std::to_string(k) + "]", std::to_string(m.SlabRegion[r].SPoint[k]));
  }
  return rows;
}

}  // namespace vorn
