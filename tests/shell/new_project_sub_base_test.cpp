// The sub-base rows of a new project (捨コン and 地業 under every member
// position) as a user meets them from the main window: the same rows
// whichever window comes first after the header, and an estimate whose
// footings carry their 捨コン and 地業 when リスト部 was opened first.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/initial_values_files.h"
#include "app/program_tables.h"
#include "calc/core/calc_run.h"
#include "calc/core/level_records.h"
#include "calc/window/calc_menu_window.h"
#include "fixtures/bay_grid_project.h"
#include "main_window_fixture.h"
#include "project/head_data.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"

namespace vorn::test {
namespace {

namespace ui = platform::ui;
namespace pfs = platform::fs;

// The rows of a sub-base table as text: names and units of the named items,
// then every position with entries, item number and thickness.
std::string Rows(const TRangeBelowRec& t) {
  std::ostringstream out;
  for (int i = 0; i < 10; ++i)
    if (!t.Names[i].empty()) out << t.Names[i].str() << " unit " << t.Units[i] << "; ";
  for (int p = 0; p < 15; ++p) {
    if (t.Parts[p].Items[0] == 0) continue;
    out << "\nposition " << p + 1 << ":";
    for (int k = 0; k < 10 && t.Parts[p].Items[k] != 0; ++k)
      out << ' ' << t.Parts[p].Items[k] << '=' << t.Parts[p].Thickness[k];
  }
  return out.str();
}

// The default rows: 捨コン 0.05 and 地業 0.05 under 基礎下 … 壁下 (the built-in
// older thickness values), 捨コン 0.05 and 地業 0.06 under 他１ … 他３.
std::string DefaultRows() {
  TRangeBelowRec t{};
  t.Names[0] = "捨コン";
  t.Names[1] = "地業";
  t.Names[2] = "ﾗｯﾌﾟﾙ";
  for (int i = 0; i < 3; ++i) t.Units[i] = 3;
  for (int p = 0; p < 8; ++p) {
    t.Parts[p].Items[0] = 1;
    t.Parts[p].Thickness[0] = 0.05f;
    t.Parts[p].Items[1] = 2;
    t.Parts[p].Thickness[1] = p < 5 ? 0.05f : 0.06f;
  }
  return Rows(t);
}

class NewProjectSubBase : public MainWindowFixture {
 protected:
  // A program started afresh: its tables hold nothing yet.
  void StartFresh() {
    std::memset(&RangeMax, 0, sizeof RangeMax);
    std::memset(&RangeBelow, 0, sizeof RangeBelow);
    std::memset(&Bukken, 0, sizeof Bukken);
    InstallEditorWindows();
    Start();
  }

  // Opens the modal window `formName` with a click on `button`, runs
  // `inside`, then closes it.
  void InWindow(const std::string& formName, ui::TButton& button,
                const std::function<void(ui::TForm&)>& inside = nullptr) {
    bool shown = false;
    driver.OnModal(formName, [&](ui::TForm& form) {
      shown = true;
      if (inside) inside(form);
      form.Close();
    });
    driver.Click(button);
    ASSERT_TRUE(shown) << formName;
  }

  // 物件概要 closed with its button; for a new header `above` floors above
  // ground are typed in first.
  void Header(const char* above = "2") {
    bool shown = false;
    driver.OnModal("HeadData", [&](ui::TForm& form) {
      shown = true;
      auto& f = static_cast<THeadData&>(form);
      if (above) {
        driver.Type(f.edKaisu2, above);
        driver.PressKey(f.edKaisu2, ui::VK_RETURN);
      }
      driver.Click(f.btClose);
      if (f.Visible()) f.Close();
    });
    driver.Click(menu->Button1);
    ASSERT_TRUE(shown);
  }

  std::string WorkRows() const {
    const std::string path = menu->WorkDir + kRangeBelowFile;
    if (!pfs::FileExists(path)) return "no " + std::string(kRangeBelowFile);
    return Rows(pfs::ReadBlockFile<TRangeBelowRec>(path));
  }
};

// 物件概要 closed once, then the first window that writes the sub-base
// table: the file holds the default rows, as when the header is closed a
// second time.
enum class FirstWindow { HeaderAgain, Lists, InitialValues, Plan };

class NewProjectFirstWindow : public NewProjectSubBase, public ::testing::WithParamInterface<FirstWindow> {};

TEST_P(NewProjectFirstWindow, WritesTheDefaultRows) {
  StartFresh();
  Header();
  switch (GetParam()) {
    case FirstWindow::HeaderAgain:
      Header(nullptr);
      break;
    case FirstWindow::Lists:
      InWindow("ListMenu", menu->Button3);
      break;
    case FirstWindow::InitialValues:
      driver.Answer(ui::mrNo, "この入力初期値データを共有データとして保存しますか？");
      InWindow("MxRange", menu->Button10);
      break;
    case FirstWindow::Plan:
      InWindow("GridLine", menu->Button13);  // a plan needs its grid
      InWindow("Fsz", menu->Button2);
      break;
  }
  EXPECT_EQ(WorkRows(), DefaultRows());
  // The table the estimate is computed with holds the same rows.
  EXPECT_EQ(Rows(RangeBelow), DefaultRows());
}

std::string FirstWindowName(const ::testing::TestParamInfo<FirstWindow>& info) {
  static const char* const kNames[] = {"HeaderAgain", "Lists", "InitialValues", "Plan"};
  return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EachFirstWindow, NewProjectFirstWindow,
                         ::testing::Values(FirstWindow::HeaderAgain, FirstWindow::Lists, FirstWindow::InitialValues,
                                           FirstWindow::Plan),
                         FirstWindowName);

// A project whose sub-base rows exist keeps them: リスト部 leaves the file as it is.
TEST_F(NewProjectSubBase, AProjectWithItsOwnRowsKeepsThem) {
  StartFresh();
  Header();
  TRangeBelowRec own{};
  own.Names[0] = "捨コン";
  own.Units[0] = 3;
  own.Parts[0].Items[0] = 1;
  own.Parts[0].Thickness[0] = 0.08f;
  pfs::WriteBlockFile(menu->WorkDir + kRangeBelowFile, own);
  const std::string before = ReadBytes(menu->WorkDir + kRangeBelowFile);
  ASSERT_TRUE(ReadRangeBelowFile(menu->WorkDir));  // as the project was opened with it
  InWindow("ListMenu", menu->Button3);
  EXPECT_EQ(ReadBytes(menu->WorkDir + kRangeBelowFile), before);
}

// The README's first building as a new user makes it: 物件概要 closed once,
// リスト部 opened first, then the bay-grid building entered (lists, grid,
// plans, specification) and 積算基準 started. Every footing carries the
// default 捨コン and 地業 of 基礎下.
TEST_F(NewProjectSubBase, FootingsOfABuildingStartedAtTheListsGetTheirSubBase) {
  constexpr TBayGrid kBuilding{3, 3, 2, 6.0f};
  StartFresh();
  Header();
  InWindow("ListMenu", menu->Button3);

  // What the user enters afterwards: the building's files, with the initial
  // values that the program holds left as they are.
  const TRangeMaxRec rangeMax = RangeMax;
  const TBarKikakuTable kikaku = BarKikaku;
  const TRangeBelowRec below = RangeBelow;
  TempFolder entered;
  SetBayGridTables(kBuilding);
  TCalcProject p(entered.path(), kBuilding.Floors);
  AddBayGridProject(p, kBuilding);
  WriteBayGridProject(p, kBuilding);
  RangeMax = rangeMax;
  BarKikaku = kikaku;
  RangeBelow = below;
  for (const std::string& name : pfs::ListFiles(entered.path())) {
    if (name == kRangeMaxFile || name == kBarKikakuFile || name == kRangeBelowFile) continue;
    ASSERT_TRUE(pfs::CopyFile(pfs::JoinPath(entered.path(), name), menu->WorkDir + name)) << name;
  }

  InWindow("CalcMenu", menu->Button6, [&](ui::TForm& form) {
    auto& f = static_cast<TCalcMenu&>(form);
    driver.ProcessEvents();  // the window restores its options once it shows
    driver.Answer(ui::mrOk, kCalcDoneMessage);
    driver.Click(f.btStart);
  });
  ASSERT_FALSE(driver.Boxes().empty());
  ASSERT_EQ(driver.Boxes().back().Text, kCalcDoneMessage);

  // The footings widen 捨コン by 0.1 m and 地業 by 0.2 m on every side (the
  // specification's footing page); both layers are 0.05 m thick. Each node's
  // line is rounded to two decimals, then the nodes are added.
  struct Expected {
    const char* name;
    const char* sute;   // EarthTotal[0]
    const char* jigyo;  // EarthTotal[2]
  };
  const Expected expected[] = {
      // 8 nodes of 2.40 x 2.20: 2.60*2.40*0.050 = 0.312 → 0.31; 2.80*2.60*0.050 = 0.364 → 0.36.
      {"F1", "2.48", "2.88"},
      // 4 nodes of 2.60 x 2.20: 2.80*2.40*0.050 = 0.336 → 0.34; 3.00*2.60*0.050 = 0.390 → 0.39.
      {"F2", "1.36", "1.56"},
  };
  const auto records = pfs::ReadCountedFile<TLevel2Rec>(menu->WorkDir + "F-Level2_1.vrn", 100);
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.name);
    const TLevel2Rec* r = nullptr;
    for (const TLevel2Rec& rec : records)
      if (rec.Name.view() == e.name) r = &rec;
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->EarthTotal[0].str(), e.sute);
    EXPECT_EQ(r->EarthTotal[2].str(), e.jigyo);
  }
}

}  // namespace
}  // namespace vorn::test
