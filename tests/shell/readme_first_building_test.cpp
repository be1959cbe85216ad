// The README's first building, followed as a newcomer follows it: from the
// empty project of a fresh start, every step through the windows of the main
// window by the clicks and keys the README names, to the level-4 report as a
// PDF. It keeps the README's ways in: the name box and its prefix, the
// footing cells a first building needs, the cells of the member lists that
// fill others and the cursor that passes over them (the Gﾌｰﾌﾟ row cell by
// cell), the questions of the slab and wall pages and where the keys go
// after them, the コピー box with its floor box and 追加部編集モード, the sub-base
// rows, the keyboard way to the automatic coefficients and the widenings
// they set, the anchorages they leave empty as the bars show them (a double
// wall's inner face, the edges of a mat slab), those rows filled by keys and
// the slab edges marked by 外端自動設定 with the bars after, the opening types
// by Enter, placing members by name (名称 first, and again after a floor change,
// then the point where it now stands; the kind box; the whole name typed over
// the box's text) and one opening on one wall in the README's order, a row of
// 建具一括入力 by its picks, the print without a print server, and the save
// (上書保存 greyed after 名前を付けて保存 until 開く). Also run on the laptop's
// 1366 x 768, where the list window's lower buttons need a scroll, and under
// a window manager.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/program_tables.h"
#include "calc/core/calc_run.h"
#include "calc/window/calc_menu_window.h"
#include "grid/window/grid_line_window.h"
#include "lists/window/list_menu.h"
#include "main_window_fixture.h"
#include "openings/window/easy_tategu_window.h"
#include "openings/window/tategu_window.h"
#include "plan/editor/fsz_window.h"
#include "plan/model/plan_shared_routines.h"
#include "plan/model/plan_view_transform.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/gfx/pdf_notice_scope.h"
#include "platform/gfx/printer.h"
#include "platform/ui/application.h"
#include "platform/ui/print_dialog_form.h"
#include "project/head_data.h"
#include "results/window/calc_memo_window.h"
#include "shell/file_form.h"
#include "spec/window/shiyo_window.h"

namespace vorn::test {
namespace {

namespace ui = platform::ui;
namespace pfs = platform::fs;

class ReadmeFirstBuilding : public MainWindowFixture {
 protected:
  void Enter(ui::TWinControl& box, const std::string& text) {
    driver.Type(box, text);
    driver.PressKey(box, ui::VK_RETURN);
  }
  void EnterCell(ui::TStringGrid& grid, int col, int row, const std::string& text) {
    driver.ClickCell(grid, col, row);
    Enter(grid, text);
  }

  // リスト部: a name with Enter; for sizes, Enter in the empty コピー box
  // and the sizes into the cells the input steps through.
  void NewEntry(TListMenu& f, const std::string& name, const std::vector<std::string>& sizes) {
    driver.Click(f.cbLstName);
    f.cbLstName.SetText("");
    Enter(f.cbLstName, name);
    ASSERT_TRUE(f.cbCopy.Focused()) << name;
    if (sizes.empty()) return;
    driver.PressKey(f.cbCopy, ui::VK_RETURN);
    Sizes(f, sizes);
  }
  // Types each size over the open size cell and presses Enter.
  void Sizes(TListMenu& f, const std::vector<std::string>& sizes) {
    for (const std::string& size : sizes) {
      ASSERT_TRUE(f.edInp.Focused()) << size;
      f.edInp.SelectAll();
      Enter(f.edInp, size);
    }
  }
  // Types each text into the open bar cell and presses Enter; "" confirms
  // the cell as it is (an empty cell, which then takes its default).
  void Bars(TListMenu& f, const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
      ASSERT_TRUE(f.edIron1.Focused()) << text;
      if (!text.empty()) {
        f.edIron1.SelectAll();
        driver.Type(f.edIron1, text);
      }
      driver.PressKey(f.edIron1, ui::VK_RETURN);
    }
  }
  // Types `text` in the コピー box and presses Enter.
  void CopyFrom(TListMenu& f, const std::string& text) {
    f.cbCopy.SetText("");
    Enter(f.cbCopy, text);
  }

  // 伏図: the pixel of grid point k and of the middle of segment (row, seg).
  static int NodeX(const TFszModel& m, int k) { return m.Column[k].ScreenX + m.Column[k].PixelDX; }
  static int NodeY(const TFszModel& m, int k) { return m.Column[k].ScreenY + m.Column[k].PixelDY; }
  static int End(std::int32_t node) { return node < 0 ? node + 10000 : node; }
  void ClickAt(TFsz& w, int x, int y) {
    driver.MouseMove(w.pbFszH, x, y);
    driver.MouseDown(w.pbFszH, x, y);
    driver.MouseUp(w.pbFszH, x, y);
  }
  void ClickSpan(TFsz& w, int row, int seg) {
    const TFszModel& m = w.Model();
    const TFszGBWRec& g = m.GBW[row][seg];
    ClickAt(w, (NodeX(m, End(g.StColumn)) + NodeX(m, End(g.EdColumn))) / 2,
            (NodeY(m, End(g.StColumn)) + NodeY(m, End(g.EdColumn))) / 2);
  }
  // The box that a click opened, its text selected: the whole name typed
  // over it, Enter.
  void Name(ui::TComboBox& box, const std::string& name) {
    ASSERT_TRUE(box.Focused()) << name;
    Enter(box, name);
  }

  // 計算結果 from the open 積算基準: the level-1 formulas of the bar lines of
  // a member kind on a floor.
  std::vector<std::string> BarFormulas(TCalcMenu& menu, const std::string& kind, int floor) {
    std::vector<std::string> formulas;
    driver.OnModal("CalcMemo", [&](ui::TForm& form) {
      auto& memo = static_cast<TCalcMemo&>(form);
      driver.ChooseItem(memo.cbMemoSEC, memo.cbMemoSEC.Items.IndexOf(kind));
      driver.ChooseItem(memo.cbMemoFl, memo.cbMemoFl.Items.IndexOf(FloorNames[floor].str()));
      driver.Click(memo.btMemoDisp);
      for (int r = 1; r < memo.sgrMemo.RowCount(); ++r)
        if (memo.sgrMemo.Cells(0, r) == "鉄筋") formulas.push_back(memo.sgrMemo.Cells(3, r));
      form.Close();
    });
    driver.Click(menu.Button1);
    return formulas;
  }
  // Closes 仕様書 as the README does: its data saved where the project's is,
  // not as shared data.
  void CloseKeepingTheDataWithTheProject(ui::TForm& f) {
    driver.Answer(ui::mrYes, "のデータと同じ場所に保存しますか");
    driver.Answer(ui::mrNo, "共有データとして保存しますか");
    f.Close();
  }
  // 計算開始 in the open 積算基準, then the level-1 bar formulas of the mat
  // slabs (耐圧版) of 基礎 and of the walls of 1F.
  struct TSlabAndWallBars {
    std::vector<std::string> Slab, Wall;
  };
  TSlabAndWallBars CalculateSlabAndWallBars(TCalcMenu& menu) {
    driver.ProcessEvents();
    driver.Answer(ui::mrOk, kCalcDoneMessage);
    driver.Click(menu.btStart);
    return {BarFormulas(menu, "耐圧版", 1), BarFormulas(menu, "壁", 2)};
  }
  // How many of the formulas begin with `start`.
  static long Starting(const std::vector<std::string>& formulas, const std::string& start) {
    return std::count_if(formulas.begin(), formulas.end(),
                         [&](const std::string& f) { return f.compare(0, start.size(), start) == 0; });
  }
};

TEST_F(ReadmeFirstBuilding, FromAnEmptyProjectToTheLevelFourReport) {
  InstallEditorWindows();
  TSecondMenu& m = Start();

  // 1. 物件概要: name, no basement, two floors above ground, story heights.
  driver.OnModal("HeadData", [&](ui::TForm& form) {
    auto& f = static_cast<THeadData&>(form);
    driver.Activate(f);
    for (auto [edit, text] : {std::pair<ui::TEdit*, const char*>{&f.edBuild, "試しの建物"},
                              {&f.edKaisu1, "0"},
                              {&f.edKaisu2, "2"}}) {
      edit->SetText("");
      Enter(*edit, text);
    }
    for (int r = 1; r < f.sgrKaiDaka.RowCount(); ++r) EnterCell(f.sgrKaiDaka, 1, r, "3.5");
    driver.Click(f.btClose);
  });
  driver.Click(m.Button1);
  ASSERT_EQ(FloorCount, 3);  // 基礎, 1F/2G, 2F/RG

  // 2. 通り芯: spans 6, 6 across and 6 up, ended by Enter on empty cells.
  driver.OnModal("GridLine", [&](ui::TForm& form) {
    auto& f = static_cast<TGridLine&>(form);
    driver.Click(f.BitBtn1);
    Enter(f.sgrSpan, "6");
    Enter(f.sgrSpan, "6");
    driver.PressKey(f.sgrSpan, ui::VK_RETURN);
    Enter(f.sgrSpan, "6");
    driver.Answer(ui::mrOk, "基本線入力はこれで終了してよろしいですか？");
    driver.PressKey(f.sgrSpan, ui::VK_RETURN);
    EXPECT_EQ(f.BitBtn1.Caption(), "再入力");
    f.Close();
  });
  driver.Click(m.Button13);
  ASSERT_TRUE(pfs::FileExists(m.WorkDir + "Grid.vrn"));

  // 3. リスト部.
  driver.OnModal("ListMenu", [&](ui::TForm& form) {
    auto& f = static_cast<TListMenu&>(form);
    driver.Activate(f);
    EXPECT_EQ(f.cbLstName.Text(), "F") << "the prefix on opening";
    // The footing cells a first building needs: Enter after ｻｲｽﾞ y goes to
    // h1, past ｻｲｽﾞ z; Enter alone keeps h2 0 for a flat top; Enter after h3
    // goes to the bars.
    NewEntry(f, "F1", {"2", "2", "0.5"});
    EXPECT_EQ(EditRow, 5) << "h2";
    driver.PressKey(f.edInp, ui::VK_RETURN);
    Sizes(f, {"-1.5"});
    EXPECT_TRUE(f.edIron1.Focused()) << "the bars";
    EXPECT_EQ(std::vector<float>({f.Lists.FootingBuf.SizeX, f.Lists.FootingBuf.SizeY, f.Lists.FootingBuf.H1,
                                  f.Lists.FootingBuf.H2, f.Lists.FootingBuf.H3}),
              std::vector<float>({2.0f, 2.0f, 0.5f, 0.0f, -1.5f}));
    // The sub-base rows: 捨コン shows the number of the setting chosen in the
    // box above it (1, 基礎下), 地業 the value a new entry keeps.
    EXPECT_EQ(f.cbBelow.Text(), "基礎下");
    EXPECT_EQ(f.sgrExtra.Cells(1, 1), "     1.000");
    EXPECT_EQ(f.sgrExtra.Cells(1, 2), "     0.050");
    // 登録/次へ<F2> lies below a small screen's lower edge: the window scrolls to it.
    driver.Click(f.btNext);
    EXPECT_EQ(f.Lists.CountListEntries(kListFooting), 1);
    EXPECT_TRUE(f.cbLstFloor.Width() == 0) << "the footings have no floor box";

    driver.ClickTab(f.pcListControl, 1);
    EXPECT_EQ(f.Lists.CurFloor, 2) << "the columns start on the floor above 基礎";
    EXPECT_EQ(f.cbLstName.Text(), "C") << "the prefix on a page change";
    NewEntry(f, "C1", {"0.6", "0.6"});
    // An empty Gﾌｰﾌﾟ row copies Cﾌｰﾌﾟ cell by cell: Enter on its 径 the size,
    // and the cursor stands on its pitch, still "@"; Enter there the pitch
    // times 1.5 (100 * 1.5 = 150), and on to ダイヤ. An empty ｷｿ柱ﾌｰﾌﾟ row
    // copies Gﾌｰﾌﾟ the same way.
    driver.ClickCell(f.sgrIron, 1, 7);
    Bars(f, {"D10", "@100", ""});
    EXPECT_EQ(f.sgrIron.Cells(1, 8), "D10");
    EXPECT_EQ(f.sgrIron.Cells(2, 8), "@");
    EXPECT_EQ(std::make_pair(EditCol, EditRow), std::make_pair(2, 8)) << "the Gﾌｰﾌﾟ pitch";
    Bars(f, {""});
    EXPECT_EQ(f.sgrIron.Cells(2, 8), "@150");
    EXPECT_EQ(std::make_pair(EditCol, EditRow), std::make_pair(1, 9)) << "ダイヤ";
    driver.ClickCell(f.sgrIron, 1, 12);
    Bars(f, {"", ""});
    EXPECT_EQ(f.sgrIron.Cells(1, 12), "D10");
    EXPECT_EQ(f.sgrIron.Cells(2, 12), "@150");
    driver.PressKey(f, ui::VK_F2);

    // A girder list per floor: the footing girder on 基礎, G1 on the two
    // floors above as a copy of it from the floor chosen beside the box.
    driver.ClickTab(f.pcListControl, 2);
    driver.PressKey(f, ui::VK_F5);
    ASSERT_EQ(f.Lists.CurFloor, 1);
    // 梁巾 at 外端 fills 中央, 内端 and STP巾 and the cursor goes to 梁成,
    // which fills the same way and goes to 梁天; Enter there, to the bars.
    NewEntry(f, "FG1", {"0.4", "1.2"});
    EXPECT_EQ(std::make_pair(EditCol, EditRow), std::make_pair(1, 4)) << "梁天";
    const TGirderLstRec& g = f.Lists.GirderBuf;
    EXPECT_EQ(std::vector<float>({g.WidthB, g.WidthC, g.StpWidthA, g.StpWidthB, g.StpWidthC}),
              std::vector<float>(5, 0.4f));
    EXPECT_EQ(std::vector<float>({g.DepthB, g.DepthC, g.StpHeightA, g.StpHeightB, g.StpHeightC}),
              std::vector<float>(5, 1.2f));
    driver.PressKey(f.edInp, ui::VK_RETURN);
    // 上端筋: the empty cells at 中央 and 内端 copy 外端. 下端筋: "0" keeps them
    // empty. ＳＴＰ: 外端 goes to 中央 and 内端, and after the pitch the cursor
    // goes on to 補助STP at 外端.
    Bars(f, {"D22", "4", "", "", "", "", "D22", "3", "0", "0", "D10", "@200"});
    EXPECT_EQ(std::make_pair(EditCol, EditRow), std::make_pair(1, 7)) << "補助STP";
    for (auto [col, row, text] : {std::tuple<int, int, const char*>{3, 1, "D22"},
                                  {3, 2, "本4"},
                                  {2, 3, "D"},
                                  {3, 3, "D"},
                                  {3, 5, "D10"},
                                  {3, 6, "@200"}})
      EXPECT_EQ(f.sgrIron.Cells(col, row), text) << col << "," << row;
    // 登録/次へ<F2> leaves the page's prefix in the name box; ▲ (F6) leaves
    // it empty with the cursor in it, so the whole name is typed there.
    driver.PressKey(f, ui::VK_F2);
    EXPECT_EQ(f.cbLstName.Text(), "FG");
    for (int floor : {2, 3}) {
      driver.PressKey(f, ui::VK_F6);
      ASSERT_EQ(f.Lists.CurFloor, floor);
      EXPECT_EQ(f.cbCopyFl.Text(), FloorNames[floor].str()) << "the floor box starts at the floor shown";
      ASSERT_TRUE(f.cbLstName.Focused());
      EXPECT_EQ(f.cbLstName.Text(), "") << floor;
      Enter(f.cbLstName, "G1");
      ASSERT_TRUE(f.cbCopy.Focused());
      if (floor == 2) {
        driver.Answer(ui::mrOk, "該当する名称が登録されていません");
        CopyFrom(f, "FG1");
      }
      driver.ChooseItem(f.cbCopyFl, FloorCount - 1);
      CopyFrom(f, "FG1");
      EXPECT_TRUE(f.btNext.Focused());
      EXPECT_EQ(f.Lists.GirderLists[floor][0].Name.str(), "G1") << floor;
      EXPECT_EQ(f.Lists.GirderLists[floor][0].WidthB, 0.4f) << floor;
      driver.PressKey(f, ui::VK_F2);
    }
    // In 追加部編集モード the copy takes the additional part alone (G1 of
    // 2F/RG given a concrete formula as if typed).
    f.Lists.GirderLists[3][0].AddPart.ConFormula[0] = "1.5";
    NewEntry(f, "G2", {});
    driver.PressKey(f.cbLstName, ui::VK_ESCAPE);
    EXPECT_EQ(f.Label31.Caption(), "通常モード[ESC]切替") << "Esc in the name box switches nothing";
    driver.PressKey(f.cbCopy, ui::VK_ESCAPE);
    driver.ChooseItem(f.cbCopyFl, FloorCount - 3);
    EXPECT_EQ(f.Label31.Caption(), "追加部編集モード");
    driver.Answer(ui::mrNo, "追加部のみのコピー");
    CopyFrom(f, "G1");
    EXPECT_EQ(f.Lists.GirderLists[3][1].WidthB, 0.0f);
    EXPECT_EQ(f.Lists.GirderLists[3][1].AddPart.ConFormula[0].str(), "1.5");
    driver.PressKey(f, ui::VK_ESCAPE);
    EXPECT_EQ(f.Label31.Caption(), "通常モード[ESC]切替");
    // ▼ ▲ (F5, F6) put the cursor in the name box. Coming from another
    // control it brings the prefix; when it was there already the box shows
    // the new entry's empty name, so a 1 typed there is the whole name.
    driver.Click(f.cbCopy);
    driver.PressKey(f, ui::VK_F5);
    ASSERT_EQ(f.Lists.CurFloor, 2);
    ASSERT_TRUE(f.cbLstName.Focused());
    EXPECT_EQ(f.cbLstName.Text(), "G");
    driver.PressKey(f, ui::VK_F6);
    ASSERT_EQ(f.Lists.CurFloor, 3);
    ASSERT_TRUE(f.cbLstName.Focused());
    EXPECT_EQ(f.cbLstName.Text(), "");
    Enter(f.cbLstName, "1");
    ASSERT_EQ(f.Lists.CountListEntries(kListGirder), 3);
    EXPECT_EQ(f.Lists.GirderLists[3][2].Name.str(), "1");

    // FS1, the mat slab of step 5: 0.3 m, a mesh of D13 @200.
    driver.ClickTab(f.pcListControl, 3);
    EXPECT_TRUE(f.cbLstFloor.Width() == 0) << "耐圧版: one list for the building";
    driver.Answer(ui::mrYes, "モチアミ配筋ですか");
    NewEntry(f, "FS1", {"0.3"});
    Bars(f, {"D13", "@200", "D13", "@200", "D13", "@200", "D13", "@200"});
    driver.PressKey(f, ui::VK_F2);

    // スラブ: entering the bar grid of an entry without bars asks about a
    // mesh. After either answer the cursor stands on the first cell of 短.上
    // and the keys typed next go there. はい ticks モチアミ配筋: the first
    // pair of a row fills its other three pairs, and after the pitch the
    // cursor goes on to the next row.
    driver.ClickTab(f.pcListControl, 4);
    auto* mesh = dynamic_cast<ui::TCheckBox*>(f.ControlNamed("chkMochiS"));
    ASSERT_NE(mesh, nullptr);
    const std::vector<int> pairs{1, 3, 5, 7};
    auto row1 = [&](int col) { return f.sgrIron.Cells(col, 1) + " " + f.sgrIron.Cells(col + 1, 1); };
    auto typedFirst = [&](const char* question, ui::TModalResult answer, const char* name) {
      driver.Answer(answer, question);
      NewEntry(f, name, {"0.15"});
      ASSERT_TRUE(f.edIron1.Focused()) << name;
      ASSERT_EQ(std::make_pair(EditCol, EditRow), std::make_pair(1, 1)) << name;
      driver.Type(f.edIron1, "D10");
      driver.PressKey(f.edIron1, ui::VK_RETURN);
      EXPECT_EQ(f.sgrIron.Cells(1, 1), "D10") << name;
    };
    typedFirst("モチアミ配筋ですか", ui::mrYes, "S1");
    EXPECT_TRUE(mesh->Checked());
    Bars(f, {"@200"});
    for (int col : pairs) EXPECT_EQ(row1(col), "D10 @200") << col;
    EXPECT_EQ(std::make_pair(EditCol, EditRow), std::make_pair(1, 3)) << "短.下";
    Bars(f, {"D13", "@150"});
    for (int col : pairs)
      EXPECT_EQ(f.sgrIron.Cells(col, 3) + " " + f.sgrIron.Cells(col + 1, 3), "D13 @150") << col;
    driver.PressKey(f, ui::VK_F2);
    // いいえ: each pair takes its own bars; the third pair also fills the
    // fourth while it is empty, and the cursor goes on to the next row.
    typedFirst("モチアミ配筋ですか", ui::mrNo, "S2");
    EXPECT_FALSE(mesh->Checked());
    EXPECT_EQ(row1(3), "D @");
    Bars(f, {"@200", "D10", "@200", "D13", "@150"});
    EXPECT_EQ(row1(5), "D13 @150");
    EXPECT_EQ(row1(7), "D13 @150");
    EXPECT_EQ(std::make_pair(EditCol, EditRow), std::make_pair(1, 3)) << "短.下";
    driver.PressKey(f, ui::VK_F2);

    // 壁: a new wall asks "ダブル配筋ですか？" as its sizes are entered;
    // いいえ makes a single wall, はい a double one (配筋 under the sizes
    // shows which), and the cursor then stands on 壁厚(上部).
    driver.ClickTab(f.pcListControl, 5);
    EXPECT_TRUE(f.cbLstFloor.Width() == 0) << "壁: one list for the building";
    for (auto [name, answer, layers, thickness] :
         {std::tuple<const char*, ui::TModalResult, int, const char*>{"W1", ui::mrNo, 0, "0.3"},
          {"W2", ui::mrYes, 1, "0.2"}}) {
      driver.Answer(answer, "ダブル配筋ですか");
      NewEntry(f, name, {});
      driver.PressKey(f.cbCopy, ui::VK_RETURN);
      EXPECT_EQ(f.rgWall.ItemIndex(), layers) << name;
      ASSERT_TRUE(f.edInp.Focused()) << name;
      EXPECT_EQ(std::make_pair(EditCol, EditRow), std::make_pair(1, 1)) << name << ": 壁厚(上部)";
      Sizes(f, {thickness});
      EXPECT_EQ(f.Lists.WallBuf.ThickTop, std::stof(thickness)) << name;
      if (layers == 0) driver.PressKey(f, ui::VK_F2);
    }
    // 壁厚(上部) fills 壁厚(底部) and the cursor goes to the bars; a double
    // wall's 外側 rows fill the 内側 rows, which the cursor passes over, and
    // 開口補強縦 takes D16, one size above D13.
    EXPECT_EQ(f.Lists.WallBuf.ThickBottom, 0.2f);
    Bars(f, {"D13", "@200"});
    EXPECT_EQ(std::make_pair(EditCol, EditRow), std::make_pair(1, 3)) << "横筋(外側)";
    EXPECT_EQ(f.sgrIron.Cells(1, 2), "D13");
    EXPECT_EQ(f.sgrIron.Cells(2, 2), "@200");
    EXPECT_EQ(f.sgrIron.Cells(1, 8), "D16");
    Bars(f, {"D13", "@200"});
    driver.PressKey(f, ui::VK_F2);
    f.Close();
  });
  driver.Click(m.Button3);

  // 4. 仕様書: the standard coefficient table, then 全部位 by Tab and Space.
  driver.OnModal("Shiyo", [&](ui::TForm& form) {
    auto& f = static_cast<TShiyo&>(form);
    driver.Click(f.BitBtn7);
    driver.Click(f.Button4);  // 標準設定
    EXPECT_EQ(f.StringGrid1.Cells(1, 0), "L1");
    EXPECT_EQ(f.StringGrid1.Cells(2, 0), "L2");
    driver.Click(f.BitBtn7);  // 係数閉じる
    driver.PressKey(f, ui::VK_TAB);
    ASSERT_TRUE(f.BitBtn8.Focused());
    driver.Answer(ui::mrYes, "の仕様データの全部位に対し係数を自動設定します。");
    driver.PressKey(f, ui::VK_SPACE);
    EXPECT_EQ(f.Data->Cell(0, 0, 0).F.LapLength.str(), "L1");
    // It sets the sub-base widenings of 基礎, 地中梁 and 壁 too.
    const TShiyoCell& cell = f.Data->Cell(0, 0, 0);
    EXPECT_EQ(std::vector<float>({cell.F.BlindingDepth, cell.F.SubBaseDepth, cell.F.RubbleDepth,
                                  cell.FG.BlindingDepth, cell.FG.SubBaseDepth, cell.W.BlindingDepth,
                                  cell.W.SubBaseDepth}),
              std::vector<float>(7, 0.1f));
    // With the table open, the second Tab reaches 表示部位.
    driver.Click(f.BitBtn7);
    driver.PressKey(f, ui::VK_TAB);
    driver.PressKey(f, ui::VK_TAB);
    EXPECT_TRUE(f.BitBtn9.Focused());
    CloseKeepingTheDataWithTheProject(f);
  });
  driver.Click(m.Button9);

  // 6. 建具開口: two door types by Enter. The name of row 1 makes the shape
  // 01 and goes on to ａ; after ｂ, the last size of shape 01, the next row's
  // name offers the letters of the name before, which the name typed replaces.
  driver.OnModal("fm_Tategu", [&](ui::TForm& form) {
    auto& f = static_cast<Tfm_Tategu&>(form);
    driver.ProcessEvents();
    driver.ClickCell(f.sgrTategu, 2, 1);
    Enter(f.sgrTategu, "D1");
    EXPECT_EQ(f.sgrTategu.Cells(1, 1), "01");
    EXPECT_EQ(f.sgrTategu.Col(), 4) << "ａ";
    Enter(f.sgrTategu, "0.9");
    Enter(f.sgrTategu, "2.1");
    EXPECT_EQ(std::make_pair(f.sgrTategu.Col(), f.sgrTategu.Row()), std::make_pair(2, 2));
    EXPECT_EQ(f.sgrTategu.Cells(2, 2), "D");
    for (const char* text : {"D2", "0.8", "2.0"}) Enter(f.sgrTategu, text);
    EXPECT_EQ(f.sgrTategu.Cells(2, 2), "D2");
    EXPECT_EQ(f.sgrTategu.Cells(5, 2), "2.000");
    f.Close();
  });
  driver.Click(m.Button7);

  // 5. 伏図, and the opening on one wall.
  driver.OnModal("Fsz", [&](ui::TForm& form) {
    auto& f = static_cast<TFsz&>(form);
    TFszModel& pm = f.Model();
    ASSERT_EQ(pm.ColumnCount, 6);
    EXPECT_EQ(f.cbFloor.Text(), FloorNames[1].str());
    // The window opens with no tool: a click on a point shows its label and
    // opens no box.
    ClickAt(f, NodeX(pm, 0), NodeY(pm, 0));
    EXPECT_FALSE(f.cbxFCName.Focused()) << "no tool on opening";
    // 名称 first. Its list of names opens beside the plan, which shrinks: the
    // click goes where the point now stands. The whole name typed over the
    // prefix, Enter.
    const std::pair<int, int> before(NodeX(pm, 0), NodeY(pm, 0));
    driver.Click(f.bbItem1);
    EXPECT_NE(std::make_pair(NodeX(pm, 0), NodeY(pm, 0)), before) << "the point moved";
    ClickAt(f, NodeX(pm, 0), NodeY(pm, 0));
    EXPECT_EQ(f.cbxFCName.Text(), "F") << "the kind's prefix";
    Name(f.cbxFCName, "F1");
    EXPECT_EQ(pm.Column[0].Name.str(), "F1");
    // A rectangle over every point names them all.
    driver.Click(f.bbItem1);
    int left = NodeX(pm, 0), top = NodeY(pm, 0), right = left, bottom = top;
    for (int k = 1; k < pm.ColumnCount; ++k) {
      left = std::min(left, NodeX(pm, k)), right = std::max(right, NodeX(pm, k));
      top = std::min(top, NodeY(pm, k)), bottom = std::max(bottom, NodeY(pm, k));
    }
    driver.MouseMove(f.pbFszH, left - 10, top - 10);
    driver.MouseDown(f.pbFszH, left - 10, top - 10);
    driver.MouseMove(f.pbFszH, right + 10, bottom + 10, ui::ssLeft);
    driver.MouseUp(f.pbFszH, right + 10, bottom + 10);
    Name(f.cbxFCName, "F1");
    for (int k = 0; k < pm.ColumnCount; ++k) EXPECT_EQ(pm.Column[k].Name.str(), "F1") << k;
    // The kind box: 梁 names spans, 耐圧版 the dots of the panels.
    driver.ChooseItem(f.cbPart, 1);
    for (int r = 0; r < pm.GBWGroupnumber; ++r)
      for (int s = 0; s < pm.GBWMemberNum[r]; ++s) {
        ClickSpan(f, r, s);
        Name(f.cbxGName, "FG1");
        EXPECT_EQ(pm.GBW[r][s].Name.str(), "FG1") << r << "," << s;
      }
    driver.ChooseItem(f.cbPart, 3);
    ASSERT_EQ(pm.RPlateCount, 2);
    for (int k = 0; k < pm.RPlateCount; ++k) {
      ClickAt(f, PlanToScreenX(pm, pm.RPlateRegion[k].LabelX), PlanToScreenY(pm, pm.RPlateRegion[k].LabelY));
      Name(f.cbxSName, "FS1");
      EXPECT_EQ(pm.RPlateRegion[k].Name.str(), "FS1") << k;
    }
    // 1F: a column, a wall and on it one opening. The floor change leaves no
    // tool either: 名称 again. The box offers the name entered last; a 1
    // alone is the whole name "1".
    driver.ChooseItem(f.cbFloor, FloorCount - 2);
    ClickAt(f, NodeX(pm, 0), NodeY(pm, 0));
    EXPECT_FALSE(f.cbxFCName.Focused()) << "no tool after a floor change";
    driver.Click(f.bbItem1);
    ClickAt(f, NodeX(pm, 0), NodeY(pm, 0));
    EXPECT_EQ(f.cbxFCName.Text(), "F1") << "the name entered last";
    Name(f.cbxFCName, "1");
    EXPECT_EQ(pm.Column[0].Name.str(), "1");
    ClickAt(f, NodeX(pm, 0), NodeY(pm, 0));
    Name(f.cbxFCName, "C1");
    EXPECT_EQ(pm.Column[0].Name.str(), "C1");
    driver.ChooseItem(f.cbPart, 2);
    ClickSpan(f, 0, 0);
    Name(f.cbxWName, "W1");
    EXPECT_EQ(pm.GBW[0][0].WName.str(), "W1");
    // The double wall W2 of step 4, under a G1 girder: Y2 from X1 to X2.
    driver.ChooseItem(f.cbPart, 1);
    ClickSpan(f, 1, 0);
    Name(f.cbxGName, "G1");
    driver.ChooseItem(f.cbPart, 2);
    ClickSpan(f, 1, 0);
    Name(f.cbxWName, "W2");
    EXPECT_EQ(pm.GBW[1][0].WName.str(), "W2");
    driver.Click(f.bbItem4);  // 開口
    ASSERT_EQ(f.lbxFixList.Items.Count(), 2);
    // The wall, then position 2 and x2, and last the type, whose name goes
    // into the box.
    ClickSpan(f, 0, 0);
    ASSERT_TRUE(f.edSPWFormulaEntry.Focused());
    driver.Click(f.pnFix2);
    driver.Click(f.bbMul2);
    driver.ClickItem(f.lbxFixList, 0);
    ASSERT_TRUE(f.edSPWFormulaEntry.Focused());
    EXPECT_EQ(f.edSPWFormulaEntry.Text(), "D1");
    driver.PressKey(f.edSPWFormulaEntry, ui::VK_RETURN);
    ASSERT_EQ(pm.FixAllList.size(), 2u) << "x2";
    for (const TFixAllRec& opening : pm.FixAllList)
      EXPECT_EQ(std::make_pair(opening.Name.str(), opening.PosCode), std::make_pair(std::string("D1"), 2));
    // Position A starts the box with W*, the wall's whole width; the height
    // completes it.
    ClickSpan(f, 0, 0);
    driver.Click(f.pnFix10);
    EXPECT_EQ(f.edSPWFormulaEntry.Text(), "W*");
    Enter(f.edSPWFormulaEntry, "0.6");
    ASSERT_EQ(pm.FixAllList.size(), 3u) << "the click on the wall set the count back to x1";
    EXPECT_EQ(pm.FixAllList[2].Name.str(), "W*0.6");
    // Or a size typed as W*H.
    ClickSpan(f, 0, 0);
    driver.Click(f.pnFix5);
    ASSERT_TRUE(f.edSPWFormulaEntry.Focused());
    EXPECT_EQ(f.edSPWFormulaEntry.Text(), "") << "choosing a position empties the box";
    Enter(f.edSPWFormulaEntry, "0.9*2.1");
    ASSERT_EQ(pm.FixAllList.size(), 4u);
    EXPECT_EQ(pm.FixAllList[3].Name.str(), "0.9*2.1");
    // A line without a wall takes no opening: Y1 from X2 to X3.
    driver.Answer(ui::mrOk, "壁の無い位置には開口を配置できません。");
    ClickSpan(f, 0, 1);
    EXPECT_EQ(pm.FixAllList.size(), 4u);
    f.Close();
  });
  driver.Click(m.Button2);

  // A run on what 全部位 filled: no anchorage where the rows it leaves
  // empty serve. In the bay X1-X2 FS1's bars from Y1 to Y2 and from X1 to
  // the middle of the girder at X2 (two lines each, top and bottom; the bay
  // X2-X3 mirrors them), W2's vertical bars on the inner face.
  driver.OnModal("CalcMenu", [&](ui::TForm& form) {
    auto& f = static_cast<TCalcMenu&>(form);
    const TSlabAndWallBars bars = CalculateSlabAndWallBars(f);
    EXPECT_EQ(Starting(bars.Slab, "0.00+5.60+0.00"), 4);
    EXPECT_EQ(Starting(bars.Slab, "0.00+5.60+0.20"), 2);
    EXPECT_EQ(Starting(bars.Wall, "0.46+2.30+0.46"), 1) << "the outer face";
    EXPECT_EQ(Starting(bars.Wall, "0.00+2.30+0.00"), 1) << "the inner face";
    f.Close();
  });
  driver.Click(m.Button6);

  // 4 again: L2 in the six (内側) rows of 壁, typed into the column 規格なし;
  // Enter stores a cell and moves down.
  driver.Answer(ui::mrYes, "用のデータを呼び込みますか");
  driver.OnModal("Shiyo", [&](ui::TForm& form) {
    auto& f = static_cast<TShiyo&>(form);
    driver.Click(f.btW);
    EXPECT_EQ(f.sgrShiyoBase.Cells(2, 0), "規格なし");
    for (int row : {10, 12, 14, 16, 18, 20}) {
      EXPECT_NE(f.sgrShiyoBase.Cells(1, row).find("(内側"), std::string::npos) << row;
      driver.ClickCell(f.sgrShiyoBase, 2, row);
      Enter(f.sgrShiyoBase, "L2");
      EXPECT_EQ(f.sgrShiyoBase.Row(), row + 1) << row;
    }
    for (int k : {1, 3, 5, 7, 9, 11}) EXPECT_EQ(f.Data->Cell(0, 0, 0).W.Anchor[k].str(), "L2") << k;
    CloseKeepingTheDataWithTheProject(f);
  });
  driver.Click(m.Button9);

  // 5 again: 外端 on the mat slabs of 基礎. A new plan marks no line (all
  // grey); 外端自動設定 marks the six lines around the two bays and leaves the
  // one between them; a click on a line, the mouse come onto it, switches it.
  driver.OnModal("Fsz", [&](ui::TForm& form) {
    auto& f = static_cast<TFsz&>(form);
    TFszModel& pm = f.Model();
    driver.ChooseItem(f.cbFloor, FloorCount - 1);
    ASSERT_EQ(f.cbFloor.Text(), FloorNames[1].str());
    driver.ChooseItem(f.cbPart, 3);
    driver.Click(f.bbItem7);
    auto marks = [&](int outer) {
      int n = 0;
      for (int r = 0; r < pm.GBWGroupnumber; ++r)
        for (int s = 0; s < pm.GBWMemberNum[r]; ++s) {
          const bool grey = pm.GBW[r][s].Status == kSegmentChosen;
          EXPECT_EQ(grey, pm.RPlateSRDetail[r][s].OuterEnd == 0) << r << "," << s;
          n += pm.RPlateSRDetail[r][s].OuterEnd == outer;
        }
      return n;
    };
    EXPECT_EQ(marks(0), 7) << "none marked";
    driver.Click(f.Button2);
    EXPECT_EQ(marks(1), 6);
    EXPECT_EQ(marks(0), 1);
    int middleRow = -1, middleSeg = -1;
    for (int r = 0; r < pm.GBWGroupnumber; ++r)
      for (int s = 0; s < pm.GBWMemberNum[r]; ++s)
        if (pm.RPlateSRDetail[r][s].OuterEnd == 0) middleRow = r, middleSeg = s;
    ASSERT_GE(middleRow, 0);
    for (int outer : {1, 0}) {
      driver.MouseMove(f.pbFszH, 1, 1);  // off the line before each click
      ClickSpan(f, middleRow, middleSeg);
      EXPECT_EQ(pm.RPlateSRDetail[middleRow][middleSeg].OuterEnd, outer);
    }
    f.Close();
  });
  driver.Click(m.Button2);

  // 建具一括入力: on the top floor after 伏図; 階 chooses 1F/2G. A row by the
  // picks: the type, the wall, position 5 and the count, which stores the row.
  driver.OnModal("EasyTategu", [&](ui::TForm& form) {
    auto& f = static_cast<TEasyTategu&>(form);
    driver.ProcessEvents();
    EXPECT_EQ(f.cbTateguKai.Text(), FloorNames[FloorCount].str()) << "the top floor";
    driver.ChooseItem(f.cbTateguKai, FloorCount - 2);
    ASSERT_EQ(CurFloor, 2);
    driver.ClickItem(f.lbTateguName, f.lbTateguName.Items.IndexOf("D2"));
    // W1, the wall on 1F/2G: a single wall without bars brings none.
    driver.ClickItem(f.lbTateguWall, f.lbTateguWall.Items.IndexOf("W1"));
    EXPECT_EQ(f.sgrEasyTategu.Cells(2, 1), "W1");
    EXPECT_EQ(f.sgrEasyTategu.Cells(5, 1), "D");
    driver.Click(*f.pn[4]);  // 5
    EXPECT_EQ(f.sgrEasyTategu.Cells(3, 1), "5");
    driver.ClickItem(f.lbNum, f.lbNum.Items.IndexOf("1"));
    EXPECT_EQ(f.sgrEasyTategu.Row(), 2) << "the row is stored, the cursor on the next";
    EXPECT_EQ(f.sgrEasyTategu.Col(), 1);
    driver.Answer(ui::mrOk, "建具一括入力の作業を終了してもいいですか？");
    f.Close();
  });
  driver.Click(m.btEasyTategu);

  // 7 to 9. The run, and level 4 of 結果印刷パタン１ as a PDF: no print
  // server runs here, so the dialog says why and offers the PDF file; the
  // program names the file.
  ui::Application().Initialize();
  const std::size_t pdfsBefore = PdfReports();
  driver.OnModal("CalcMenu", [&](ui::TForm& form) {
    auto& f = static_cast<TCalcMenu&>(form);
    // FS1 anchored at the marked lines (L2, 35 diameters of D13), on into
    // the next bay at X2; both faces of W2 anchored, in one line.
    const TSlabAndWallBars bars = CalculateSlabAndWallBars(f);
    EXPECT_EQ(Starting(bars.Slab, "0.46+5.60+0.46"), 4);
    EXPECT_EQ(Starting(bars.Slab, "0.46+5.60+0.20"), 2);
    EXPECT_EQ(Starting(bars.Wall, "0.46+2.30+0.46"), 1);
    EXPECT_EQ(Starting(bars.Wall, "0.00+"), 0);
    driver.OnModal("CalcMemo", [&](ui::TForm& w) {
      auto& memo = static_cast<TCalcMemo&>(w);
      driver.Click(memo.cbLevel4);
      driver.Answer(ui::mrOk, "プリンタの一覧を取得できませんでした。");
      driver.OnModal("PrintDialog", [&](ui::TForm& dialog) {
        auto& d = static_cast<ui::TPrintDialogForm&>(dialog);
        EXPECT_EQ(d.rgTarget.ItemIndex(), 1) << "ＰＤＦ ファイル";
        driver.Click(d.btOK);
      });
      driver.Answer(ui::mrOk, "印刷内容をＰＤＦファイルに出力しました。");
      driver.Click(memo.btnStartPrt);
      w.Close();
    });
    driver.Click(f.Button6);
    f.Close();
  });
  driver.Click(m.Button6);
  // The program's notices of PDF files leave with this test.
  platform::gfx::SetPdfWrittenHandler({});
  platform::gfx::SetPdfFilesWrittenHandler({});
  EXPECT_EQ(PdfReports(), pdfsBefore + 1);
  const auto told = std::find_if(driver.Boxes().begin(), driver.Boxes().end(), [](const ui::testing::TRecordedBox& b) {
    return b.Text.find("プリンタの一覧を取得できませんでした。") != std::string::npos;
  });
  ASSERT_NE(told, driver.Boxes().end());
  EXPECT_NE(told->Text.find("印刷サーバー（CUPS）に接続できません。"), std::string::npos) << "the cause";

  // 10. 名前を付けて保存 into a folder: the project becomes a folder of its
  // name there. 上書保存 stays greyed (Ctrl+S does nothing) until ﾌｧｲﾙ → 開く
  // opens the project; 名前を付けて保存 again, on the same folder and name,
  // replaces it after asking.
  TempFolder parent;
  const std::string project = parent / "試しの建物";
  auto saveAs = [&] {
    driver.OnModal("FileForm", [&](ui::TForm& form) {
      auto& f = static_cast<TFileForm&>(form);
      EXPECT_EQ(f.Caption(), "物件に名前を付けて保存");
      EXPECT_EQ(f.ed_File31.Text(), "試しの建物") << "the folder name";
      if (!pfs::DirectoryExists(project)) driver.ClickFolder(f.ftvp_file31, parent.path());
      driver.Click(f.bt_File31);
    });
    driver.ClickMenu(m.mn_Smn_122);
  };
  saveAs();
  ASSERT_TRUE(pfs::FileExists(project + "/物件名.Txt"));
  EXPECT_FALSE(m.mn_Smn_121.Enabled()) << "上書保存 greyed";
  driver.Activate(m);
  driver.PressKey(m, 'S', ui::ssCtrl);
  driver.Answer(ui::mrYes, "この物件はすでに存在しています。");
  saveAs();
  EXPECT_FALSE(m.mn_Smn_121.Enabled());
  driver.OnModal("FileForm", [&](ui::TForm& form) {
    auto& f = static_cast<TFileForm&>(form);
    driver.ClickFolder(f.ftvp_file11, project);
    driver.Click(f.bt_File11);
  });
  driver.ClickMenu(m.mn_Smn_102);
  ASSERT_TRUE(m.mn_Smn_121.Enabled()) << "after 開く";
  // A change, then Ctrl+S: 上書保存 saves it into the project's folder.
  driver.OnModal("HeadData", [&](ui::TForm& form) {
    auto& f = static_cast<THeadData&>(form);
    Enter(f.edMan, "山田");
    driver.Click(f.btClose);
  });
  driver.Click(m.Button1);
  EXPECT_EQ(test::ReadBytes(project + "/Bukken.vrn").find("山田"), std::string::npos);
  driver.OnModal("FileForm", [&](ui::TForm& form) {
    auto& f = static_cast<TFileForm&>(form);
    EXPECT_EQ(f.Caption(), "上書保存");
    driver.Click(f.bt_File21);
  });
  driver.Activate(m);
  driver.PressKey(m, 'S', ui::ssCtrl);
  EXPECT_NE(test::ReadBytes(project + "/Bukken.vrn").find("山田"), std::string::npos);
}

}  // namespace
}  // namespace vorn::test
