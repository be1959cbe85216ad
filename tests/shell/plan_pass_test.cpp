// The main window's plan passes on a small real project: which button
// regenerates the composite plan files and when, the adjustment before the
// plan editor, the export and import around the composite editor, and what
// the buttons show while a pass runs and after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/path_routines.h"
#include "app/program_tables.h"
#include "shell/second_menu.h"
#include "composite/mashicon_record.h"
#include "grid/grid_file.h"
#include "plan/model/composite_plan_files.h"
#include "platform/fs/files.h"
#include "platform/fs/record_stream.h"
#include "platform/ui/message_box.h"
#include "platform/text/cp932.h"
#include "platform/ui/testing/ui_driver.h"
#include "plan_project.h"
#include "main_window_fixture.h"
#include "shell_fixture.h"

namespace vorn {
namespace {

namespace ui = platform::ui;
namespace gfx = platform::gfx;
namespace pfs = platform::fs;
using test::Exists;

// The export of both floors: what the composite editor and the calculation read.
const char* const kExportFiles[] = {"Complex1.vrn",    "Complex2.vrn",    "ComplexPt1.vrn", "ComplexPt2.vrn",
                                    "ComplexPLoc1.vrn", "ComplexPLoc2.vrn", "ComplexGX1.vrn", "ComplexGX2.vrn",
                                    "ComplexGL1.vrn",   "ComplexGL2.vrn",   "ComplexBGX.vrn", "ComplexBGY.vrn"};

class PlanPassTest : public test::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    // The plan, member-list, composite and estimating windows are stand-ins
    // that record their opening; the plan and list windows mark the export
    // out of date as the real ones do when shown.
    Editors().Fsz = [this](ui::TForm*, const std::string&) {
      opened.push_back("plan " + Flags() + (Exists(W("ComplexPLoc1.vrn")) ? " +loc" : " -loc"));
      FszExportPending = 1;
    };
    Editors().ListMenu = [this](ui::TForm*, const std::string&) {
      opened.push_back("list");
      FszExportPending = 1;
    };
    Editors().CalcMenu = [this](ui::TForm*, const std::string&) {
      opened.push_back("calc " + std::to_string(DataCheckMode) + " " + Members(2));
    };
    Editors().Complex = [this](ui::TForm*, const std::string&) {
      opened.push_back("complex " + Members(2));
      if (compositeEdit) compositeEdit();
    };
    test::MakePlanProject(Tmp());
  }
  void TearDown() override {
    MainWindowFixture::TearDown();
    FszAutoExport = FszAutoImport = 0;
  }

  std::string W(const std::string& name) const { return Tmp() + "/" + name; }
  static std::string Flags() { return std::to_string(FszAutoExport) + std::to_string(FszAutoImport); }
  // The member names of floor k's export, "-" without one.
  std::string Members(int floor) const {
    const std::string path = W("Complex" + std::to_string(floor) + ".vrn");
    if (!Exists(path)) return "-";
    std::string names;
    for (const TComplexRec& r : ReadComplexFile<TComplexRec>(path)) names += (names.empty() ? "" : ",") + r.Name.str();
    return names;
  }
  void DeleteExport() {
    for (const std::string& f : pfs::ListFiles(Tmp(), "Complex*")) pfs::DeleteFile(W(f));
  }

  std::vector<std::string> opened;
  std::function<void()> compositeEdit;
};

TEST_F(PlanPassTest, EstimatingRulesRegenerateTheExportOnlyWhileItIsOutOfDate) {
  TSecondMenu& m = Start();
  ASSERT_EQ(FszExportPending, 1);  // a new main window knows no export
  for (const char* f : kExportFiles) ASSERT_FALSE(Exists(W(f))) << f;

  driver.Click(m.Button6);
  for (const char* f : kExportFiles) EXPECT_TRUE(Exists(W(f))) << f;
  EXPECT_EQ(Members(1), "F1,FG1,C1");  // the column of 1F stands on the footing
  EXPECT_EQ(FszExportPending, 0);
  EXPECT_EQ(m.Button6.Caption(), "積算基準");
  EXPECT_EQ(m.Button11.Caption(), "複合部材");

  // The plan changes behind the window's back: nothing is pending, nothing is regenerated.
  test::EditPlanFloor(Tmp(), 2, [](TFszModel& p) { p.GBW[0][0].Name = "G2"; });
  driver.Click(m.Button6);
  // The member lists were shown: the data check still reads the old export,
  // the estimating rules regenerate it.
  driver.Click(m.Button3);
  driver.Click(m.Button5);
  EXPECT_EQ(FszExportPending, 1);
  driver.Click(m.Button6);
  EXPECT_EQ(opened, (std::vector<std::string>{"calc 0 C1,G1", "calc 0 C1,G1", "list", "calc 1 C1,G1", "calc 0 C1,G2"}));
  EXPECT_EQ(FszExportPending, 0);
  EXPECT_TRUE(driver.Boxes().empty());
}

TEST_F(PlanPassTest, PlanEditorAdjustsOnlyAnExportThatLacksItsLocationFile) {
  struct Case {
    const char* what;
    std::vector<const char*> files;  // of an earlier export, as an older edition named them
    bool adjusted;
    const char* floor1Members;  // of the export the plan editor opens on
  };
  const Case cases[] = {
      {"no export", {}, false, "-"},
      {"export without location file", {"complex1.vrn"}, true, "F1,FG1,C1"},
      {"complete export", {"complex1.vrn", "complexPLoc1.vrn"}, false, ""},
  };
  TSecondMenu& m = Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DeleteExport();
    for (const char* f : c.files) test::WriteBytes(W(f), std::string(4, '\0'));  // no members
    opened.clear();
    driver.Click(m.Button2);
    // The plan editor opens after the pass, with both modes off.
    const bool location = c.adjusted || c.files.size() == 2;
    EXPECT_EQ(opened, (std::vector<std::string>{location ? "plan 00 +loc" : "plan 00 -loc"}));
    EXPECT_EQ(Members(1), c.floor1Members);
    EXPECT_EQ(Exists(W("ComplexGX2.vrn")), c.adjusted);
    EXPECT_EQ(m.Button2.Caption(), "伏図");
    EXPECT_EQ(m.Button2.Font().Color, gfx::clBlack);
  }
  EXPECT_TRUE(driver.Boxes().empty());
}

TEST_F(PlanPassTest, CompositeEditorGetsAFreshExportAndItsPointMoveReachesThePlans) {
  TSecondMenu& m = Start();
  const std::string grid = test::ReadBytes(W("Grid.vrn"));
  // The composite editor moves node 3 and the grid lines X2 and Y2.
  compositeEdit = [&] {
    for (int k = 1; k <= 2; ++k) {
      const std::string gx = W("ComplexGX" + std::to_string(k) + ".vrn");
      auto nodes = ReadComplexFile<TComplexGXRec>(gx);
      ASSERT_EQ(nodes.size(), 4u);
      nodes[3].X = 5.5f;
      nodes[3].Y = 6.0f;
      WriteComplexFile(gx, nodes);
    }
    auto xs = ReadComplexFile<TComplexBGRec>(W("ComplexBGX.vrn"));
    auto ys = ReadComplexFile<TComplexBGRec>(W("ComplexBGY.vrn"));
    ASSERT_EQ(xs.size(), 2u);
    ASSERT_EQ(ys.size(), 2u);
    xs[1].X = 5.5f;
    ys[1].Y = 6.0f;
    WriteComplexFile(W("ComplexBGX.vrn"), xs);
    WriteComplexFile(W("ComplexBGY.vrn"), ys);
  };
  driver.Click(m.Button11);
  EXPECT_EQ(opened, (std::vector<std::string>{"complex C1,G1"}));
  EXPECT_EQ(Flags(), "01");
  EXPECT_EQ(FszExportPending, 1);  // the plans changed: the export is out of date again
  EXPECT_EQ(m.Button11.Caption(), "複合部材");
  EXPECT_EQ(m.Button11.Font().Color, gfx::clGreen);

  for (int k = 1; k <= 2; ++k) {
    SCOPED_TRACE(k);
    auto p = test::LoadPlanFloor(Tmp(), k);
    EXPECT_EQ(p->Column[3].X, 5.5f);
    EXPECT_EQ(p->Column[3].Y, 6.0f);
    EXPECT_EQ(p->Points[3].X, 5.5f);
    EXPECT_EQ(p->Points[3].Y, 6.0f);
    EXPECT_EQ(p->Column[1].X, 5.0f);
  }
  EXPECT_EQ(test::ReadBytes(W("Grid.vrn")), grid);
  auto ve = std::make_unique<TGridModel>();
  ASSERT_TRUE(TGridFile::Read(W("VEGrid.vrn"), *ve).ok());
  EXPECT_EQ(ve->BasePoints[1].X, 5.5f);
  EXPECT_EQ(ve->XSpans[0], 5500.0f);
  EXPECT_EQ(ve->YSpans[0], 6000.0f);

  // The estimating rules export the moved plans; the composite editor then
  // opens on that export without another one.
  driver.Click(m.Button6);
  EXPECT_EQ(ReadComplexFile<TComplexGXRec>(W("ComplexGX2.vrn"))[3].X, 5.5f);
  ASSERT_TRUE(pfs::DeleteFile(W("ComplexPt2.vrn")));
  compositeEdit = [&] { EXPECT_FALSE(Exists(W("ComplexPt2.vrn"))) << "exported again"; };
  driver.Click(m.Button11);
  EXPECT_EQ(opened.back(), "complex C1,G1");
  EXPECT_EQ(Flags(), "01");
  EXPECT_TRUE(driver.Boxes().empty());
}

// While a pass runs the button that started it says so and 複合部材 shows
// the floor being written; a message of the pass (a thickening whose girder
// was deleted) is shown in that state. Afterwards the captions return.
TEST_F(PlanPassTest, ButtonsShowThePassWhileItRunsAndReturnAfterwards) {
  struct Seen {
    std::string text, caption, progress;
    gfx::TColor colour;
    bool captionPainted, progressPainted;
  };
  struct Case {
    const char* what;
    ui::TButton TSecondMenu::*button;
    const char* during;                       // caption of the button while the pass runs
    std::optional<gfx::TColor> duringColour;  // its font colour then, when set
    const char* after;
    std::optional<gfx::TColor> afterColour;
    std::optional<gfx::TColor> progressColourAfter;  // 複合部材's font colour afterwards
  };
  const Case cases[] = {
      {"estimating rules", &TSecondMenu::Button6, "データ作成中", std::nullopt, "積算基準", std::nullopt, std::nullopt},
      {"plan editor", &TSecondMenu::Button2, "データ調整中", gfx::clRed, "伏図", gfx::clBlack, gfx::clBlack},
      {"composite editor", &TSecondMenu::Button11, "作成中 1F", gfx::clRed, "複合部材", gfx::clGreen, gfx::clGreen},
  };
  std::vector<Seen> seen;
  ui::TButton* watched = nullptr;
  ui::testing::PaintedButtonCaptions painted;
  // Replaces the driver's answering for the whole test: every box is recorded with the buttons' state.
  ui::SetMessageBoxHook([&](const ui::TMessageBoxRequest& r) {
    seen.push_back({r.Text, watched ? watched->Caption() : "", menu->Button11.Caption(),
                    watched ? watched->Font().Color : gfx::clNone,
                    watched && painted.Painted(watched->Caption()), painted.Painted(menu->Button11.Caption())});
    return ui::mrOk;
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    menu.reset();
    watched = nullptr;
    pfs::RemoveTree(Tmp());
    test::MakePlanProject(Tmp());
    TSecondMenu& m = Start();
    driver.Click(m.Button6);  // the first export
    ASSERT_EQ(Members(2), "C1,G1");
    const std::string mashi = W("ComplexMashiconGNew2.vrn");
    TMashiconRec thickening{};
    thickening.MemberIndex = 1;
    thickening.MemberKind = 2;
    thickening.MemberName = "G1";
    pfs::WriteCountedFile(mashi, std::vector<TMashiconRec>{thickening});
    test::EditPlanFloor(Tmp(), 2, [](TFszModel& p) { p.GBW[0][0].Name.clear(); });
    driver.Click(m.Button3);  // the member lists were shown
    if (c.button == &TSecondMenu::Button2) {
      ASSERT_TRUE(pfs::DeleteFile(W("ComplexPLoc1.vrn")));
    }

    ui::TButton& b = m.*c.button;
    watched = &b;
    seen.clear();
    painted.Clear();
    driver.Click(b);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "伏図の変更により1個の梁打ち増しが消去されました。(1F/RG)");
    EXPECT_EQ(seen[0].caption, c.during);
    if (c.duringColour) {
      EXPECT_EQ(seen[0].colour, *c.duringColour);
    }
    EXPECT_EQ(seen[0].progress, "作成中 1F");
    EXPECT_TRUE(seen[0].captionPainted);
    EXPECT_TRUE(seen[0].progressPainted);
    EXPECT_EQ(b.Caption(), c.after);
    if (c.afterColour) {
      EXPECT_EQ(b.Font().Color, *c.afterColour);
    }
    EXPECT_EQ(m.Button11.Caption(), "複合部材");
    if (c.progressColourAfter) {
      EXPECT_EQ(m.Button11.Font().Color, *c.progressColourAfter);
    }
    EXPECT_TRUE(pfs::ReadCountedFile<TMashiconRec>(mashi, 10).empty());
    EXPECT_EQ(Members(2), "C1");
  }
}

}  // namespace
}  // namespace vorn
