#pragma once
// What the table-page tests share: the tables of the small run opened on a
// level with the print run's range, the page sets printed on a recording A4
// landscape page at 600 dpi (view 7006 x 4951, viewport (200, 0) and extent
// (6806, 4951)), and looking up what a sheet drew.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fixtures/result_tables_project.h"
#include "platform/gfx/recording_canvas.h"
#include "results/pages/report_device.h"
#include "results/tables/level_loaders.h"
#include "results/tables/table_page_job.h"
#include "results/tables/table_page_sets.h"
#include "support/temp_folder.h"

namespace vorn::test {

namespace gfx = platform::gfx;

// A cell text as DrawText got it: the rectangle 50 units in from the cell
// and the alignment code's flags.
struct TDrawnText {
  std::string Text;
  int Left, Top, Right, Bottom;
  unsigned Format;
};

inline constexpr unsigned kAlignValue = gfx::DT_SINGLELINE | gfx::DT_RIGHT | gfx::DT_VCENTER;   // 32
inline constexpr unsigned kAlignCentre = gfx::DT_SINGLELINE | gfx::DT_CENTER | gfx::DT_VCENTER; // 22
inline constexpr unsigned kAlignLeft = gfx::DT_SINGLELINE | gfx::DT_LEFT | gfx::DT_VCENTER;     // 12

// The calls of one sheet of a recording device (sheets end at NewPage).
inline std::vector<gfx::TCanvasCall> SheetCalls(TRecordingReportDevice& d, int sheet) {
  std::vector<gfx::TCanvasCall> out;
  int current = 0;
  for (const gfx::TCanvasCall& c : d.Recording().Calls) {
    if (c.Name == "NewPage") {
      ++current;
      continue;
    }
    if (current == sheet) out.push_back(c);
  }
  return out;
}

// The texts of a sheet.
inline std::vector<TDrawnText> SheetTexts(TRecordingReportDevice& d, int sheet) {
  std::vector<TDrawnText> out;
  for (const gfx::TCanvasCall& c : SheetCalls(d, sheet))
    if (c.Name == "DrawText")
      out.push_back({c.Text, c.Args[0], c.Args[1], c.Args[2], c.Args[3], static_cast<unsigned>(c.Args[4])});
  return out;
}

// The text drawn in the cell rectangle (left, top, right, bottom); "(none)" when none.
inline std::string TextIn(const std::vector<TDrawnText>& texts, int left, int top, int right, int bottom) {
  for (const TDrawnText& t : texts)
    if (t.Left == left && t.Top == top && t.Right == right && t.Bottom == bottom) return t.Text;
  return "(none)";
}

// The first drawing of `text`, or null.
inline const TDrawnText* FindDrawn(const std::vector<TDrawnText>& texts, const std::string& text) {
  for (const TDrawnText& t : texts)
    if (t.Text == text) return &t;
  return nullptr;
}

// Whether a sheet filled the rectangle grey.
inline bool GreyCell(TRecordingReportDevice& d, int sheet, int x1, int y1, int x2, int y2) {
  for (const gfx::TCanvasCall& c : SheetCalls(d, sheet))
    if (c.Name == "FillRect" && c.Args == std::vector<int>{x1, y1, x2, y2} && c.Brush.Style == gfx::bsSolid &&
        c.Brush.Color == gfx::RGB(207, 207, 207))
      return true;
  return false;
}

struct TDrawnLine {
  int X1, Y1, X2, Y2, Width;
  gfx::TPenStyle Style;
};

inline std::vector<TDrawnLine> SheetLines(TRecordingReportDevice& d, int sheet) {
  std::vector<TDrawnLine> out;
  const auto calls = SheetCalls(d, sheet);
  for (std::size_t i = 1; i < calls.size(); ++i)
    if (calls[i].Name == "LineTo" && calls[i - 1].Name == "MoveTo")
      out.push_back({calls[i - 1].Args[0], calls[i - 1].Args[1], calls[i].Args[0], calls[i].Args[1],
                     calls[i].Pen.Width, calls[i].Pen.Style});
  return out;
}

// The width of the line from (x1, y1) to (x2, y2) with the style; 0 when none was drawn.
inline int LineWidth(const std::vector<TDrawnLine>& lines, int x1, int y1, int x2, int y2,
                     gfx::TPenStyle style = gfx::psSolid) {
  for (const TDrawnLine& l : lines)
    if (l.X1 == x1 && l.Y1 == y1 && l.X2 == x2 && l.Y2 == y2 && l.Style == style) return l.Width;
  return 0;
}

inline TTblPageOptions PageOptions(bool printDate = false) {
  TTblPageOptions o;
  o.PrintDate = printDate;
  o.Clock = [] { return platform::clock::DateTime{2024, 5, 1, 9, 30, 0, 0}; };
  o.ProjectName = "試験物件";
  return o;
}

// The tables of the small run in a fresh folder, every grid cell marked.
class TablePagesTest : public ::testing::Test {
 protected:
  TempFolder home;
  TPrtTables tables;
  TPrtSelectionGrid grid;
  TLevelSource source{tables, grid, "試験物件"};
  TTblPageOptions options = PageOptions();

  // `extra` rows go into ﾚﾍﾞﾙ2.DB after the run's.
  void Build(const char* unitClass = "0", const std::vector<TTableRow>& extra = {}) {
    WriteResultTablesProject(home.path(), unitClass);
    Prt_OpenTables(tables, home.path());
    if (!extra.empty()) AddRows(tables.tbl_Lvl2, extra);
    grid.SetRowCount(3);
    grid.SetCell(0, 1, "1F");
    grid.SetCell(0, 2, "2F");
    for (int r = 1; r <= 2; ++r)
      for (int c = 1; c <= 15; ++c) grid.SetCell(c, r, kMarkPrint);
  }
  // The level's table open on the index with the print run's range of the level.
  void OpenLevel(int level, const char* index) {
    tables.tbl_Name.Open();
    platform::db::TTable& t = tables.tbl_Lvl2;
    t.Open();
    t.SetIndexName(index);
    if (level == 4) t.SetRange({4, 99999, 0, 0, 0}, {4, 99999, 9999, 9999, 9999});
    else t.SetRange({level, 0, 0, 0, 0}, {level, 9999, 9999, 9999, 9999});
  }
  // Every record of the level in the order, each printed by its page set; the pages drawn per record.
  template <class Data>
  std::vector<int> PrintLevel(TRecordingReportDevice& device, int level, const char* index,
                              void (*load)(TLevelSource&, bool, Data&), int (*print)(TTblPageJob&, const Data&)) {
    OpenLevel(level, index);
    TTblPageJob job{device, options, nullptr};
    auto data = std::make_unique<Data>();
    std::vector<int> pages;
    for (bool first = true;; first = false) {
      load(source, first, *data);
      if (data->EndFlag == 1) break;
      pages.push_back(print(job, *data));
    }
    return pages;
  }
};

}  // namespace vorn::test
