// A two-floor plan printed to the PDF printer: one landscape page per floor,
// the title blocks found by pdftotext, and the grid, members and labels
// present on the page image (pdftoppm). The PNG of the first page stays in
// the test's temporary folder while it runs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/program_tables.h"
#include "plan/model/member_outlines.h"
#include "plan/model/plan_printing.h"
#include "plan/model/plan_view_transform.h"
#include "plan_fixture.h"
#include "platform/fs/files.h"
#include "platform/gfx/printer.h"
#include "platform/text/cp932.h"
#include "support/private_cupsd.h"
#include "support/temp_folder.h"
#include "support/pdf_ink.h"

namespace vorn::test {
namespace {

namespace gfx = platform::gfx;

// Output of a command whose arguments are paths of our temporary folders.
std::string Output(const std::string& command) {
  std::string out;
  std::unique_ptr<FILE, int (*)(FILE*)> p(popen(command.c_str(), "r"), pclose);
  if (!p) return out;
  char buf[4096];
  for (std::size_t n; (n = fread(buf, 1, sizeof buf, p.get())) > 0;) out.append(buf, n);
  return out;
}

std::string Quoted(const std::string& path) { return "'" + platform::fs::OsPath(path) + "'"; }

// A greyscale page image (binary PGM) and its darkness in a box of device pixels.
struct PageImage {
  int w = 0, h = 0;
  std::string pixels;
  double scale = 1;  // image pixels per device pixel
  int origin = 0;     // device pixels from the sheet's top left to the page's (its margins)

  bool Load(const std::string& bytes) {
    int maxv = 0, used = 0;
    if (std::sscanf(bytes.c_str(), "P5 %d %d %d%n", &w, &h, &maxv, &used) != 3) return false;
    pixels = bytes.substr(static_cast<std::size_t>(used) + 1);
    return static_cast<int>(pixels.size()) >= w * h;
  }
  int Dark(int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = static_cast<int>((y0 + origin) * scale); y <= static_cast<int>((y1 + origin) * scale); ++y) {
      for (int x = static_cast<int>((x0 + origin) * scale); x <= static_cast<int>((x1 + origin) * scale); ++x) {
        if (x >= 0 && y >= 0 && x < w && y < h && static_cast<unsigned char>(pixels[y * w + x]) < 128) ++n;
      }
    }
    return n;
  }
  // The dark runs along an image row (horizontal) or column: {start, length}.
  std::vector<std::pair<int, int>> Runs(int at, bool horizontal) const {
    std::vector<std::pair<int, int>> runs;
    const int n = horizontal ? w : h;
    for (int i = 0; i < n; ++i) {
      const int x = horizontal ? i : at, y = horizontal ? at : i;
      const bool dark = static_cast<unsigned char>(pixels[y * w + x]) < 128;
      if (!dark) continue;
      if (!runs.empty() && runs.back().first + runs.back().second == i) {
        ++runs.back().second;
      } else {
        runs.push_back({i, 1});
      }
    }
    return runs;
  }
};

class PlanPdf : public ::testing::Test {
 protected:
  void SetUp() override {
    printer.UsePdf();
    printer.SetOrientation(gfx::poLandscape);
    s.Measured = "14.310";
    s.PrtCol = s.PrtBeam = s.PrtWall = s.PrtSlab = true;
  }
  // A 3 x 3 grid of 6 m bays: footings or columns on the nodes, girders on
  // the lines along X, a wall on the first line along Y, one named slab.
  void BuildFloor(PlanFixture& g, int floor) {
    SetFloors(2, 0, floor);
    FloorNames[1] = "1F";
    FloorNames[2] = "2F";
    g.GridFloor(3, 3, 6.0f);
    TFszModel& m = g.m();
    for (std::int32_t i = 0; i < m.ColumnCount; ++i) m.Column[i].Name = floor == 1 ? "F1" : "C1";
    for (std::int32_t r = 0; r < 3; ++r) {
      for (std::int32_t k = 0; k < m.GBWMemberNum[r]; ++k) m.GBW[r][k].Name = floor == 1 ? "FG1" : "G1";
    }
    for (std::int32_t k = 0; k < m.GBWMemberNum[3]; ++k) m.GBW[3][k].WName = "W18";
    // The first bay's slab: its label point is the bay's centre (3, 3).
    m.SlabCount = 1;
    m.SlabRegion[0].Name = "S1";
    SetRegionOutline(m, m.SlabRegion[0], {{0, 0}, {6, 0}, {6, 6}, {0, 6}});
  }

  TempFolder out;
  gfx::TPrinter printer;
  TPlanPrintSettings s;
};

TEST_F(PlanPdf, OneLandscapePagePerFloorWithTitleGridMembersAndLabels) {
  for (int floor = 1; floor <= 2; ++floor) {
    PlanFixture g;
    BuildFloor(g, floor);
    TPrinterPlanDevice page(printer);
    TPlanPrint print(g.m(), s, page);
    ASSERT_TRUE(print.PrintFramingPlan());
    const std::string pdf = printer.LastPdfFile();
    ASSERT_TRUE(platform::fs::FileExists(pdf));
    ExpectInkOnPrintableArea(platform::fs::OsPath(pdf));

    const std::string info = Output("pdfinfo " + Quoted(pdf));
    EXPECT_NE(info.find("Pages:           1"), std::string::npos) << info;
    EXPECT_NE(info.find("Page size:       842 x 595 pts"), std::string::npos) << "A4 landscape\n" << info;

    const std::string text = Output("pdftotext " + Quoted(pdf) + " -");
    for (const std::string& cell : {std::string("工事番号"), std::string("図面種類"),
                                    std::string(floor == 1 ? "1F、基礎/柱、梁、壁、スラブ伏図"
                                                           : "2F、基礎/柱、梁、壁、スラブ伏図"),
                                    std::string("1/100"), std::string(floor == 1 ? "FG1" : "G1"),
                                    std::string("W18"), std::string("S1"), std::string("6000")}) {
      EXPECT_NE(text.find(platform::text::ToUtf8(cell)), std::string::npos) << platform::text::ToUtf8(cell);
    }
    if (floor != 1) continue;

    const std::string png = out / "plan_page1";
    Output("pdftoppm -r 100 -f 1 -l 1 -singlefile -png " + Quoted(pdf) + " " + Quoted(png));
    EXPECT_TRUE(platform::fs::FileExists(png + ".png"));
    const std::string pgm = out / "plan_page1_gray";
    Output("pdftoppm -r 100 -f 1 -l 1 -singlefile -gray " + Quoted(pdf) + " " + Quoted(pgm));
    PageImage img;
    ASSERT_TRUE(img.Load(ReadBytes(pgm + ".pgm")));
    img.scale = 100.0 / printer.PixelsPerInch();
    // The page is the printable area, as far in from the sheet's top as from its left.
    img.origin = static_cast<int>(std::lround((842.0 / 72 * printer.PixelsPerInch() - printer.PageWidth()) / 2));
    TFszModel& m = g.m();
    // A grid line above the plan, where nothing else is drawn.
    const int gx = m.Lattice[1].ScreenX;
    EXPECT_GT(img.Dark(gx - 4, 200, gx + 4, 260), 0) << "grid line";
    // The girder on the bottom line: its side 0.15 m off the line, half way along a bay.
    const int sx = PlanToScreenX(m, 3.0f), sy = PlanToScreenY(m, -0.15f);
    EXPECT_GT(img.Dark(sx - 4, sy - 4, sx + 4, sy + 4), 0) << "girder side";
    EXPECT_EQ(img.Dark(sx - 4, PlanToScreenY(m, -0.6f) - 4, sx + 4, PlanToScreenY(m, -0.6f) + 4), 0)
        << "nothing beyond the girder";
    // The slab label around its label point.
    const int lx = PlanToScreenX(m, 3.0f), ly = PlanToScreenY(m, 3.0f);
    EXPECT_GT(img.Dark(lx - 60, ly - 40, lx + 60, ly + 40), 20) << "slab label";
    // The footing (1 x 1 m) at the centre node, between the girder and its corner.
    const int fx = PlanToScreenX(m, 6.5f), fy = PlanToScreenY(m, 6.3f);
    EXPECT_GT(img.Dark(fx - 4, fy - 8, fx + 4, fy + 8), 0) << "footing side";
  }
}

// The same plan through the PDF printer (600 dpi) and a CUPS queue (1,200
// dpi), both on A4 less 12 pt margins, both pages rendered at 300 dpi:
// every line is as thick on paper, and a 6 m bay is 60 mm at 1/100.
TEST_F(PlanPdf, SameLineWidthsAndScaleAtSixHundredAndTwelveHundredDpi) {
  constexpr int kRenderDpi = 300;
  // A measuring sheet of the PDF printer: A-B = 2 x (7016 div 4) = 3508 pixels
  // at 600 dpi = 148.50 mm, which reads 14.850 m at 1/100.
  s.ABLength = 3508;
  s.Measured = "14.850";
  s.BeamLine = s.ColLine = s.WallLine = 8;  // 8/600 inch = 0.34 mm: 4 pixels at 300 dpi
  PrivateCupsd cupsd({{"Plotter", PrivateCupsd::QueueState::Idle, "", false}});
  ASSERT_TRUE(cupsd.Running());
  struct Page {
    PageImage img;
    std::vector<std::pair<int, int>> across;  // runs along a row 12 mm below the top edge
    std::vector<std::pair<int, int>> down;    // runs down the column through X = 9 m
  };
  std::vector<Page> pages;
  for (bool viaCups : {false, true}) {
    SCOPED_TRACE(viaCups ? "CUPS" : "PDF printer");
    if (viaCups) {
      ASSERT_TRUE(printer.UseSystemPrinter("Plotter"));
    }
    printer.SetOrientation(gfx::poLandscape);
    PlanFixture g;
    BuildFloor(g, 1);
    TPrinterPlanDevice device(printer);
    TPlanPrint print(g.m(), s, device);
    ASSERT_TRUE(print.PrintFramingPlan());
    std::string pdf = printer.LastPdfFile();
    if (viaCups) {
      EXPECT_EQ(pdf, "");
      const PrivateCupsd::Job job = cupsd.WaitForJob("Plotter", cupsd.LastJobId("Plotter"));
      EXPECT_EQ(job.State, 9) << "completed";
      EXPECT_EQ(job.Title, platform::text::ToUtf8("伏図"));
      pdf = cupsd.OutputFile("Plotter");
      // What the queue received is an A4 landscape page whose text can be read.
      EXPECT_NE(Output("pdfinfo " + Quoted(pdf)).find("Page size:       842 x 595 pts"), std::string::npos);
      EXPECT_NE(Output("pdftotext " + Quoted(pdf) + " -").find(platform::text::ToUtf8("1F、基礎/柱、梁、壁、スラブ伏図")),
                std::string::npos);
    }
    const std::string pgm = out / (viaCups ? "cups" : "pdf");
    Output("pdftoppm -r " + std::to_string(kRenderDpi) + " -f 1 -l 1 -singlefile -gray " + Quoted(pdf) + " " +
           Quoted(pgm));
    Page page;
    ASSERT_TRUE(page.img.Load(ReadBytes(pgm + ".pgm")));
    const int dpi = printer.PixelsPerInch();
    EXPECT_EQ(dpi, viaCups ? 1200 : 600);
    // The printable area's left edge on the sheet (842 pt wide, margins alike).
    const double margin = (842.0 / 72 * dpi - printer.PageWidth()) / 2;
    const int column = static_cast<int>(std::lround((margin + PlanToScreenX(g.m(), 9.0f)) * kRenderDpi / dpi));
    page.across = page.img.Runs(12 * kRenderDpi * 10 / 254, true);
    page.down = page.img.Runs(column, false);
    pages.push_back(page);
  }
  ASSERT_EQ(pages.size(), 2u);
  // The three grid lines along Y, 6 m apart: 60 mm = 60 / 25.4 x 300 = 708.7 pixels.
  for (const Page& p : pages) {
    ASSERT_EQ(p.across.size(), 3u);
    for (std::size_t i = 1; i < p.across.size(); ++i)
      EXPECT_NEAR(p.across[i].first - p.across[i - 1].first, 708.7, 2.0);
  }
  // Down the column: the title block, the span line and each girder's two
  // sides with the grid line between them, as thick in both prints.
  ASSERT_EQ(pages[0].down.size(), pages[1].down.size());
  int girderSides = 0;
  for (std::size_t i = 0; i < pages[0].down.size(); ++i) {
    EXPECT_NEAR(pages[0].down[i].second, pages[1].down[i].second, 1) << "run " << i;
    if (std::abs(pages[0].down[i].second - 4) <= 1) ++girderSides;
  }
  EXPECT_GE(girderSides, 6) << "three girders, two sides each, 4 pixels thick";
}

}  // namespace
}  // namespace vorn::test
