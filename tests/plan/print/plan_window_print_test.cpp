// The framing plan printed from the plan window as a user prints it: the
// window opened on a floor of the bay-grid building (its part box on
// 基礎・柱, as it opens), the print dialog of the street-name tools, the
// parts ticked and 印刷実行. The PDF printer's page is read back as words
// with their boxes (pdftotext), and each slab or mat-slab name is looked for
// at its region's label point.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "app/program_tables.h"
#include "fixtures/bay_grid_project.h"
#include "plan/editor/fsz_window.h"
#include "plan/model/plan_drawing.h"
#include "plan/print/fsz_prt.h"
#include "platform/fs/files.h"
#include "platform/gfx/printer.h"
#include "platform/ui/testing/ui_driver.h"
#include "support/pdf_ink.h"
#include "support/pdf_words.h"
#include "support/temp_folder.h"

namespace vorn::test {
namespace {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

class PlanWindowPrint : public ::testing::Test {
 protected:
  void SetUp() override {
    SetBayGridTables(kBuilding);
    WriteBayGridBuilding(dir.path(), kBuilding);
    gfx::Printer().UsePdf();
  }
  void TearDown() override { PlanPrinting = 0; }

  // Opens the plan window on `floor` (chosen in its floor box), prints it with 基礎・柱, 梁, 壁, 壁開口,
  // 耐圧版 and スラブ ticked and returns the words of the printed page.
  std::vector<TPdfWord> PrintFloorRightAfterOpening(int floor) {
    TFsz form(nullptr, dir.path() + "/", 0x00E9DBB8, 0x00E2FBFE);
    driver.OnModal("Fsz", [&](ui::TForm&) {
      driver.ProcessEvents();
      // The window opens on the foundation floor; another is chosen in the
      // floor box (its items from the top floor down).
      if (floor != CurFloor) driver.ChooseItem(form.cbFloor, FloorCount - floor);
      EXPECT_EQ(CurFloor, floor);
      EXPECT_EQ(form.Model().CurPart, kPartNodes) << "the window opens on 基礎・柱";
      driver.OnModal("Fsz_Prt", [&](ui::TForm& shown) {
        auto& d = static_cast<TFsz_Prt&>(shown);
        for (ui::TCheckBox* box :
             {&d.cbFszPrtCol, &d.cbFszPrtBeam, &d.cbFszPrtWall, &d.cbFszPrtFix, &d.cbFszPrtFs, &d.cbFszPrtSlab})
          if (!box->Checked()) driver.Click(*box);  // the dialog keeps them ticked from the last print
        driver.Click(d.bbtb972);
        d.Close();
      });
      driver.Click(form.bbStreetName);
      driver.Click(form.bbRLineAdd);
      form.Close();
    });
    form.ShowModal();
    const std::string pdf = platform::fs::OsPath(gfx::Printer().LastPdfFile());
    KeepPagePng(pdf, "plan_window_print_floor" + std::to_string(floor));
    double width = 0, height = 0;
    return PdfWords(pdf, 1, width, height);
  }

  // 3 x 2 bays of 6 m: grid lines X1..X4 and Y1..Y3.
  static constexpr TBayGrid kBuilding{3, 3, 2, 6.0f};
  TempFolder dir;
  ui::testing::UiDriver driver;
};

// Each bay's region is a rectangle of four grid nodes, so its label point
// (half-way between corner 0 and corner 2) is the bay's centre: half-way
// between the street names of its two X lines (printed centred under them)
// and of its two Y lines (printed beside them, centred on their height).
// Before, the print took the label points stored with the plan, which only
// a rebuild on screen (choosing スラブ or 耐圧版 in the part box) fills: all
// names stood at the first grid node, on X1/Y1 and the column name there.
TEST_F(PlanWindowPrint, RegionNamesStandAtTheirLabelPointsRightAfterOpening) {
  const struct {
    int floor;
    const char* why;
  } cases[] = {{2, "slabs S1 and S2 on 1F"}, {1, "mat slabs R1 on the foundation floor"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const std::vector<TPdfWord> words = PrintFloorRightAfterOpening(c.floor);
    std::map<std::string, const TPdfWord*> streets;
    for (const TPdfWord& w : words)
      if (w.text.size() == 2 && (w.text[0] == 'X' || w.text[0] == 'Y')) streets[w.text] = &w;
    ASSERT_EQ(streets.size(), 7u) << "X1..X4 and Y1..Y3";
    auto lineX = [&](int i) { return streets.at("X" + std::to_string(i + 1))->CentreX(); };
    auto lineY = [&](int j) { return streets.at("Y" + std::to_string(j + 1))->CentreY(); };
    const double bay = lineX(1) - lineX(0);
    ASSERT_GT(bay, 50.0) << "a 6 m bay at 1/200 is 30 mm, 85 pt";

    // The names in their bays, as the building names them: R1 on the
    // foundation floor, else S1 where i + j is odd and S2 where it is even.
    std::vector<const TPdfWord*> labels;
    for (const TPdfWord& w : words)
      if (w.text == "S1" || w.text == "S2" || w.text == "R1") labels.push_back(&w);
    ASSERT_EQ(labels.size(), static_cast<std::size_t>(kBuilding.BaysX * kBuilding.BaysY));
    for (int j = 0; j < kBuilding.BaysY; ++j)
      for (int i = 0; i < kBuilding.BaysX; ++i) {
        const std::string want = c.floor == 1 ? "R1" : (i + j) % 2 ? "S1" : "S2";
        const double cx = (lineX(i) + lineX(i + 1)) / 2, cy = (lineY(j) + lineY(j + 1)) / 2;
        int found = 0;
        for (const TPdfWord* w : labels)
          if (std::fabs(w->CentreX() - cx) < bay / 10 && std::fabs(w->CentreY() - cy) < bay / 10) {
            EXPECT_EQ(w->text, want) << "bay " << i << ", " << j;
            ++found;
          }
        EXPECT_EQ(found, 1) << "bay " << i << ", " << j << " centred at " << cx << ", " << cy << " pt";
      }
  }
}

}  // namespace
}  // namespace vorn::test
