// The framing plan of a written building printed from its files, as the plan
// window prints it: the street name of every grid line stands at that line,
// and every member outline lies on the sheet above the title block, the
// footings outside the grid included. The page is the PDF printer's; the
// first floor is printed there too, for a person to look at
// ($VORN_SCREENSHOT_DIR) and to find its ink on the printable area.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/program_tables.h"
#include "fixtures/bay_grid_project.h"
#include "plan/model/floor_plan_files.h"
#include "plan/model/plan_grid_copy.h"
#include "plan/model/plan_list_cache.h"
#include "plan/model/plan_printing.h"
#include "plan/model/plan_view_transform.h"
#include "platform/fs/files.h"
#include "platform/gfx/printer.h"
#include "recording_print_page.h"
#include "support/pdf_ink.h"
#include "support/temp_folder.h"

namespace vorn::test {
namespace {

namespace gfx = platform::gfx;

class BayGridPlanPrint : public ::testing::Test {
 protected:
  void SetUp() override {
    printer.UsePdf();
    printer.SetOrientation(gfx::poLandscape);
    page.width = printer.PageWidth();
    page.height = printer.PageHeight();
    s.ABLength = 3508;  // a measuring sheet of the PDF printer
    s.Measured = "14.850";
    s.PrtCol = s.PrtBeam = s.PrtWall = true;
  }
  void TearDown() override { PlanPrinting = 0; }

  // Writes the building and loads floor `floor` of it and the member lists
  // as the plan window does.
  std::unique_ptr<TFszModel> Load(const TBayGrid& g, int floor) {
    SetBayGridTables(g);
    WriteBayGridBuilding(dir.path(), g);
    CurFloor = floor;
    std::unique_ptr<TFszModel> m = NewFszModel();
    m->WorkDir = dir.path();
    m->ShowMessage = [](const std::string& t) { ADD_FAILURE() << platform::text::ToUtf8(t); };
    EXPECT_TRUE(LoadPlanGridCopy(*m));
    EXPECT_TRUE(LoadFloorPlan(*m));
    for (std::int32_t kind = 1; kind <= 7; ++kind) LoadPlanListNames(*m, kind);
    return m;
  }
  int Units(int n, int axis) const { return PlanPrintUnits(page, n, axis); }

  TempFolder dir;
  gfx::TPrinter printer;
  RecordingPrintPage page;
  TPlanPrintSettings s;
};

// A building of 4 x 3 bays of 6 m on the PDF printer's page (6817 x 4758
// pixels, s0 = 3508 / 14850 pixels per mm): its grid alone (24 x 18 m) fits
// at 1/100 (18 m = 4252 pixels, centred from 2279 - 2126 = 153 to 4405,
// above the title block's top at 4758 - 252 = 4506); what is printed does
// not: the footings of floor 1 (2.4 and 2.6 x 2.2 m on every grid point)
// reach 1.1 m (260 pixels) beyond it, the round columns of floor 2 0.7 m.
TEST_F(BayGridPlanPrint, StreetNamesAtTheirLinesAndEveryOutlineAboveTheTitleBlock) {
  constexpr TBayGrid kBuilding{3, 4, 3, 6.0f};
  for (int floor : {1, 2}) {
    SCOPED_TRACE(floor);
    std::unique_ptr<TFszModel> m = Load(kBuilding, floor);
    TPlanPrint print(*m, s, page);
    ASSERT_TRUE(print.PrintFramingPlan());
    const auto& calls = page.canvas.Calls;

    // Street names: X1.. under their grid lines along the foot, Y1.. beside
    // theirs at the left margin.
    const int h = Units(60, kAlongHeight), nx = m->GridXCount, ny = m->GridYCount;
    ASSERT_EQ(nx, kBuilding.BaysX + 1);
    ASSERT_EQ(ny, kBuilding.BaysY + 1);
    auto drawnAt = [&](const std::string& text) -> std::vector<int> {
      for (const auto& c : calls)
        if (c.Name == "TextOut" && c.Text == text && c.Font.Height == h) return c.Args;
      return {};
    };
    for (int i = 0; i < nx; ++i) {
      const std::string name = "X" + std::to_string(i + 1);
      EXPECT_EQ(drawnAt(name), (std::vector<int>{m->Lattice[i].ScreenX - (2 * h) / 4,
                                                 page.height - Units(350, kAlongHeight) + Units(30, kAlongHeight)}))
          << name;
    }
    for (int j = 0; j < ny; ++j) {
      const std::string name = "Y" + std::to_string(j + 1);
      EXPECT_EQ(drawnAt(name), (std::vector<int>{Units(50, kAlongWidth), m->Lattice[j * nx].ScreenY - h / 2}))
          << name;
    }

    // Every outline (footings and columns, girders, walls) on the sheet and
    // above the title block.
    const int titleTop = page.height - Units(250, kAlongHeight);
    int outlines = 0;
    for (const auto& c : calls) {
      if (c.Name != "Polyline") continue;
      ++outlines;
      for (std::size_t k = 0; k + 1 < c.Args.size(); k += 2) {
        EXPECT_GE(c.Args[k], 0) << c.ToString();
        EXPECT_LE(c.Args[k], page.width) << c.ToString();
        EXPECT_GE(c.Args[k + 1], 0) << c.ToString();
        EXPECT_LT(c.Args[k + 1], titleTop) << c.ToString();
      }
    }
    EXPECT_GT(outlines, (nx * ny)) << "a footing or column on every node and the girders";
    EXPECT_EQ(s.ScaleDenominator, 200);

    if (floor != 1) continue;
    TPrinterPlanDevice pdfPage(printer);
    TPlanPrint pdfPrint(*m, s, pdfPage);
    ASSERT_TRUE(pdfPrint.PrintFramingPlan());
    const std::string pdf = platform::fs::OsPath(printer.LastPdfFile());
    ExpectInkOnPrintableArea(pdf);
    KeepPagePng(pdf, "bay_grid_plan_floor1");
  }
}

// The plan is placed 100 pixels above the page's middle: a plan whose
// height is below the page's less the title block's but whose lower half
// would reach under the title block prints at the next reduction.
TEST_F(BayGridPlanPrint, APlanThatWouldRunUnderTheTitleBlockPrintsSmaller) {
  std::unique_ptr<TFszModel> m = NewFszModel();
  m->WorkDir = dir.path();
  // s0 = 3508 / 14850 pixels per mm: 4758 - 252 (250 units) = 4506 pixels
  // of room above the title block; 18.9 m is 4465 pixels at 1/100, less than
  // that, but centred at 4758 / 2 - 100 = 2279 its lower edge would be at
  // 2279 + 2232 = 4511, under the title block's top at 4506.
  const int room = page.height - Units(250, kAlongHeight);
  const long double s0 = 3508.0L / 14850.0L;
  const float height = 18.9f;
  ASSERT_LT(PlanRnd(height * s0 * 1000), room);
  ASSERT_GE(page.height / 2 - 100 + PlanRnd(height * s0 * 1000 / 2), room);
  TFszColumnRec& a = m->Column[0];
  a.X = 0;
  a.Y = 0;
  TFszColumnRec& b = m->Column[1];
  b.X = 6;
  b.Y = height;
  m->ColumnCount = 2;
  TPlanPrint print(*m, s, page);
  print.SetupPlanPrint(s0);
  EXPECT_EQ(s.ScaleDenominator, 200);
}

}  // namespace
}  // namespace vorn::test
