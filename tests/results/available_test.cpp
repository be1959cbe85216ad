// The reference data: its views, totals and files as plain code, and the
// window driven as a person uses it.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/program_tables.h"
#include "calc/core/reference_data_records.h"
#include "csv_probe.h"
#include "page_probe.h"
#include "page_test_base.h"
#include "platform/fs/files.h"
#include "platform/fs/record_stream.h"
#include "platform/ui/testing/ui_driver.h"
#include "results/reference/available_fn_file.h"
#include "results/reference/reference_views.h"
#include "results/reference/slab_to_g_file.h"
#include "results/window/available_window.h"

namespace vorn::test {
namespace {

namespace ui = platform::ui;

TSlabSheetLenRec Edge(std::int32_t slab, const char* slabName, const char* beam, float a, const char* flags) {
  TSlabSheetLenRec r;
  std::memset(&r, 0, sizeof r);
  r.SlabNo = slab;
  r.SlabName = slabName;
  r.BeamName = beam;
  r.BelowFlags = flags;
  r.Length = a;
  return r;
}

TGsokoKataRec BeamLine(std::int32_t no, const char* name, std::int32_t kind, const char* formula, float value) {
  TGsokoKataRec r;
  std::memset(&r, 0, sizeof r);
  r.MemberNo = no;
  r.Name = name;
  r.FormKind = kind;
  r.Formula = formula;
  r.Value = value;
  return r;
}

// The results fixture (floors 1F and 2F, formwork kinds 普通 and 打放) with
// slab 1 "S1" of 1F resting on G1 4.000, G2 6.000 and G3 4.000 and carrying
// sub-base item 1, and on 2F the bottom formwork of G1 (普通, 1.50) less a
// wall-connection deduction of 1.20 of 普通.
class AvailableTest : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    AvailView = AvailFloor = AvailFilter = AvailRowCount = 0;
    KataNames[0] = "普通";
    KataNames[1] = "打放";
    RangeBelow.Names[0] = "捨コン";
    RangeBelow.Names[1] = "地業";
    RangeBelow.Names[2] = "ﾗｯﾌﾟﾙ";
    project->Write();
    platform::fs::WriteCountedFile(dir / "SlabSheetLen1.vrn",
                                   std::vector<TSlabSheetLenRec>{Edge(1, "S1", "G1", 4.0f, "1000000000"),
                                                                 Edge(1, "S1", "G2", 6.0f, "1000000000"),
                                                                 Edge(1, "S1", "G3", 4.0f, "1000000000")});
    platform::fs::WriteCountedFile(dir / "GsokoKata2.vrn",
                                   std::vector<TGsokoKataRec>{BeamLine(1, "G1", 0, "0.30*5.00", 1.50f)});
    TGsokoKataMinusBlock minus{};
    minus.Rows[0][2] = 1.20f;
    platform::fs::WriteBlockFile(dir / "GsokoKataMinus2.vrn", minus);
  }
  static std::vector<std::string> Row(const TTextGrid& g, int row) {
    std::vector<std::string> cells;
    for (int c = 0; c < g.ColCount; ++c) cells.push_back(g.Cell(c, row));
    return cells;
  }
};

using Cells = std::vector<std::string>;

TEST_F(AvailableTest, SlabConnectedLengthsByFloorAndItem) {
  TTextGrid g;
  ShowSlabToG(g, "0.25");
  EXPECT_EQ(Row(g, 0), (Cells{"NO", "階", "スラブ番号", "スラブ名", "梁名", "接続長さA", "   B", "面積A*B"}));
  EXPECT_EQ(AvailRowCount, 3);
  EXPECT_EQ(Row(g, 1), (Cells{"1", "      1F", "#1", "S1", "G1", "4.000", "0.25", ""}));
  EXPECT_EQ(Row(g, 2), (Cells{"2", "      1F", "", "", "G2", "6.000", "0.25", ""}));
  std::string total;
  int bad = 0;
  ASSERT_TRUE(CalcSlabToGArea(g, total, bad));
  EXPECT_EQ(g.Cell(7, 1), "1.000");
  EXPECT_EQ(g.Cell(7, 2), "1.500");
  EXPECT_EQ(total, "3.500");

  AvailFilter = 2;  // a sub-base item no slab carries
  ShowSlabToG(g, "0.25");
  EXPECT_EQ(AvailRowCount, 0);
  AvailFilter = 0;
  AvailFloor = 2;
  ShowSlabToG(g, "0.25");
  EXPECT_EQ(AvailRowCount, 0);
}

TEST_F(AvailableTest, ACellThatIsNoNumberStopsAtItsRow) {
  AvailFilter = 0;
  TTextGrid g;
  ShowSlabToG(g, "0.25");
  g.Cell(6, 2) = "x";
  std::string total = "kept";
  int bad = 0;
  EXPECT_FALSE(CalcSlabToGArea(g, total, bad));
  EXPECT_EQ(bad, 2);
  EXPECT_EQ(g.Cell(7, 1), "1.000");  // the row before it is computed
  EXPECT_EQ(g.Cell(7, 3), "");
  EXPECT_EQ(total, "kept");
  EXPECT_NE(SlabToGNumberMessage(2).find("NO 2"), std::string::npos);
}

TEST_F(AvailableTest, TheGridGrowsByTenRowsWhenOneIsLeft) {
  std::vector<TSlabSheetLenRec> edges;
  for (int i = 1; i <= 9; ++i) edges.push_back(Edge(i, "S", "G", 1.0f, "0"));
  platform::fs::WriteCountedFile(dir / "SlabSheetLen1.vrn", edges);
  TTextGrid g;
  ShowSlabToG(g, "0.25");
  EXPECT_EQ(AvailRowCount, 9);
  EXPECT_EQ(g.RowCount, 20);  // row 8 left one row below it
  EXPECT_EQ(g.Cell(2, 9), "#9");
}

TEST_F(AvailableTest, BeamFormworkDetailAndTotals) {
  TTextGrid g;
  ShowGKataDetail(g);
  EXPECT_EQ(Row(g, 0), (Cells{"NO", "階", "梁番号", "梁名", "型枠種類", "計算式", "結果", ""}));
  EXPECT_EQ(g.WideCols, (std::vector<int>{5}));
  EXPECT_EQ(Row(g, 1), (Cells{"1", "      2F", "#1", "G1", "普通", "0.30*5.00", "1.50", ""}));
  EXPECT_EQ(Row(g, 2), (Cells{"2", "      2F", "#", "壁接続控除", "普通", "-1.20", "-1.20", ""}));
  AvailFilter = 2;  // 打放: neither the line nor the deduction
  ShowGKataDetail(g);
  EXPECT_EQ(AvailRowCount, 0);

  ShowGKataTotals(g);
  EXPECT_EQ(g.ColCount, 6);  // one kind + 5
  EXPECT_EQ(g.RowCount, 12);
  EXPECT_EQ(Row(g, 0), (Cells{"階", "普通", "合計", "", "", ""}));
  EXPECT_EQ(Row(g, 2), (Cells{"      2F", "0.30", "0.30", "", "", ""}));
  EXPECT_EQ(Row(g, 1), (Cells{"      1F", "", "0.00", "", "", ""}));
  EXPECT_EQ(Row(g, 3), (Cells{"合計", "0.30", "0.30", "", "", ""}));

  // A kind whose nets cancel over the floors gets no column.
  platform::fs::WriteCountedFile(dir / "GsokoKata1.vrn",
                                 std::vector<TGsokoKataRec>{BeamLine(1, "G9", 1, "1.00*1.00", 1.0f)});
  TGsokoKataMinusBlock minus{};
  minus.Rows[1][0] = 1.0f;
  platform::fs::WriteBlockFile(dir / "GsokoKataMinus1.vrn", minus);
  ShowGKataTotals(g);
  EXPECT_EQ(g.ColCount, 6);
  EXPECT_EQ(g.Cell(1, 0), "普通");
}

TEST_F(AvailableTest, SavedTextLoadsBackWithoutHeaders) {
  TTextGrid g;
  ShowSlabToG(g, "0.25");
  std::string total;
  int bad = 0;
  ASSERT_TRUE(CalcSlabToGArea(g, total, bad));
  const std::string text = SlabToGSaveText(g, total);
  EXPECT_EQ(text,
            "1,      1F,#1,S1,G1,4.000,0.25,1.000,\r\n2,      1F,,,G2,6.000,0.25,1.500,\r\n"
            "3,      1F,,,G3,4.000,0.25,1.000,\r\n総計3.500");
  TTextGrid loaded;
  std::string back;
  LoadSlabToGText(text + "\r\n", loaded, back);
  EXPECT_EQ(back, "3.500");
  EXPECT_EQ(AvailRowCount, 3);
  EXPECT_EQ(Row(loaded, 0), Cells(8));
  EXPECT_EQ(Row(loaded, 2), Row(g, 2));

  std::string line = "a,表,";
  EXPECT_EQ(CutCsvField(line), "a");
  EXPECT_EQ(CutCsvField(line), "表");
  EXPECT_EQ(line, "");
  // Names: forbidden single-byte characters; a double-byte "\" trail is fine.
  for (const char* bad : {"a|b", "../x", "a\\b", "a:b", "a,b", "a;b", "a*b", "a?b", "a\"b", "a<b", "a>b", "a\tb"})
    EXPECT_FALSE(AvailNameAllowed(bad)) << bad;
  for (const char* good : {"テスト", "表", "ソ", "a.b"}) EXPECT_TRUE(AvailNameAllowed(good)) << good;
}

TEST_F(AvailableTest, NameListFile) {
  const std::string path = dir / "AvailableFN.vrn";
  std::string longName;
  for (int i = 0; i < 50; ++i) longName += "表";  // 100 bytes, the most a name keeps
  TAvailableFNFile::Write(path, {"テスト", longName});
  EXPECT_EQ(platform::fs::FileSize(path), 4 + 2 * 101);
  std::vector<std::string> names;
  ASSERT_TRUE(TAvailableFNFile::Read(path, names));
  EXPECT_EQ(names, (std::vector<std::string>{"テスト", longName}));

  // A file that holds fewer names than it says keeps the whole ones.
  std::string bytes = ReadBytes(path);
  const std::int32_t three = 3;
  std::memcpy(bytes.data(), &three, 4);
  WriteBytes(path, bytes.substr(0, 4 + 101 + 50));
  EXPECT_FALSE(TAvailableFNFile::Read(path, names));
  EXPECT_EQ(names, (std::vector<std::string>{"テスト"}));
}

// ---- window ---------------------------------------------------------------

class AvailableWindow : public AvailableTest {
 protected:
  void Open(const std::function<void(TVornAvailable&)>& script) {
    driver.OnModal("VornAvailable", [&](ui::TForm& form) {
      driver.ProcessEvents();
      script(static_cast<TVornAvailable&>(form));
      form.Close();
    });
    OpenAvailable(nullptr);
  }
  void Screenshot(ui::TControl& control, const std::string& name) {
    driver.ProcessEvents();
    EXPECT_TRUE(driver.SavePng(control, ScreenshotDir() + "/" + name));
  }
  static Cells GridRow(TVornAvailable& f, int row) {
    Cells cells;
    for (int c = 0; c < 8; ++c) cells.push_back(f.sgrMainDisplay.Cells(c, row));
    return cells;
  }
  void SetName(TVornAvailable& f, const std::string& name) {
    driver.Click(f.cbFileName1);
    f.cbFileName1.SetText("");
    if (!name.empty()) driver.Type(f.cbFileName1, name);
  }
  ui::testing::UiDriver driver;
};

TEST_F(AvailableWindow, SlabConnectedLengthsWidthBSaveLoadAndCsv) {
  Open([&](TVornAvailable& f) {
    EXPECT_EQ(f.Caption(), "試験物件");
    EXPECT_FALSE(f.pnSlabToG.Visible());
    EXPECT_EQ(f.cbMemoFlA.Items.Items(), (std::vector<std::string>{"全階", "2F", "1F"}));
    EXPECT_EQ(f.cbItems.Items[1], "捨コン");
    EXPECT_EQ(f.cbItems.Items.Count(), 11);
    EXPECT_EQ(f.cbItems2.Items.Items(), (std::vector<std::string>{"全部", "1.普通", "2.打放"}));
    EXPECT_EQ(f.cbFileName1.Text(), "スラブ接続梁長活用");
    driver.CheckLayoutOnEveryPage(f);

    driver.Click(f.BitBtn1);
    EXPECT_EQ(f.bnCSV1.Caption(), "スラブ接続梁長CSV");
    EXPECT_TRUE(f.pnSlabToG.Visible());
    EXPECT_EQ(GridRow(f, 0), (Cells{"NO", "階", "スラブ番号", "スラブ名", "梁名", "接続長さA", "   B", "面積A*B"}));
    EXPECT_EQ(GridRow(f, 1), (Cells{"1", "      1F", "#1", "S1", "G1", "4.000", "0.25", "1.000"}));
    EXPECT_EQ(GridRow(f, 3), (Cells{"3", "      1F", "", "", "G3", "4.000", "0.25", "1.000"}));
    EXPECT_EQ(f.edResult.Text(), "3.500");
    Screenshot(f, "available_view1_slab_lengths.png");
    driver.CheckLayoutOnEveryPage(f);

    driver.ChooseItem(f.cbItems, 2);  // 地業: no slab carries it
    EXPECT_EQ(f.sgrMainDisplay.Cells(0, 1), "");
    driver.ChooseItem(f.cbItems, 0);
    driver.ChooseItem(f.cbMemoFlA, 1);  // 2F
    EXPECT_EQ(AvailFloor, 2);
    EXPECT_EQ(f.sgrMainDisplay.Cells(0, 1), "");
    driver.ChooseItem(f.cbMemoFlA, 0);  // 全階
    EXPECT_EQ(f.sgrMainDisplay.Cells(1, 1), "      1F");

    // Letters for B: a message, every row keeps its B.
    driver.Click(f.edNomikomi);
    f.edNomikomi.SetText("");
    driver.Type(f.edNomikomi, "abc");
    driver.Answer(ui::mrOk, "Bの値 'abc' は数値ではありません。");
    driver.Click(f.Panel4);
    EXPECT_EQ(f.Panel4.BevelOuter(), ui::TPanel::bvRaised);
    EXPECT_EQ(f.sgrMainDisplay.Cells(6, 1), "0.25");
    EXPECT_EQ(f.sgrMainDisplay.Cells(7, 1), "1.000");
    EXPECT_EQ(f.edNomikomi.Text(), "abc");
    // The view built again (スラブ接続梁長) puts B into every row: told the
    // same, the rows as they were (it put abc into every row and blamed NO 1).
    driver.Answer(ui::mrOk, "Bの値 'abc' は数値ではありません。");
    driver.Click(f.BitBtn1);
    EXPECT_EQ(f.sgrMainDisplay.Cells(6, 1), "0.25");
    EXPECT_EQ(f.edResult.Text(), "3.500");

    // B for every row, then Enter after a change in one row.
    driver.Click(f.edNomikomi);
    f.edNomikomi.SetText("");
    driver.Type(f.edNomikomi, "0.5");
    driver.PressKey(f.edNomikomi, ui::VK_RETURN);
    driver.Click(f.Panel4);
    EXPECT_EQ(f.Panel4.BevelOuter(), ui::TPanel::bvRaised);
    EXPECT_EQ(f.sgrMainDisplay.Cells(7, 1), "2.000");
    EXPECT_EQ(f.sgrMainDisplay.Cells(7, 2), "3.000");
    EXPECT_EQ(f.sgrMainDisplay.Cells(7, 3), "2.000");
    EXPECT_EQ(f.edResult.Text(), "7.000");
    driver.ClickCell(f.sgrMainDisplay, 6, 2);
    driver.Type(f.sgrMainDisplay, "1");
    driver.PressKey(f.sgrMainDisplay, ui::VK_RETURN);
    EXPECT_EQ(f.sgrMainDisplay.Cells(7, 2), "6.000");
    EXPECT_EQ(f.edResult.Text(), "10.000");
    // A cell that is no number: the message naming the row, the rows before kept.
    driver.ClickCell(f.sgrMainDisplay, 5, 3);
    driver.Type(f.sgrMainDisplay, "x");
    driver.Answer(ui::mrOk, "NO 3");
    driver.PressKey(f.sgrMainDisplay, ui::VK_RETURN);
    EXPECT_EQ(f.edResult.Text(), "10.000");
    driver.PressKey(f.sgrMainDisplay, ui::VK_ESCAPE);
    driver.ClickCell(f.sgrMainDisplay, 5, 3);
    driver.Type(f.sgrMainDisplay, "4.000");
    driver.PressKey(f.sgrMainDisplay, ui::VK_RETURN);

    // Back to B 0.25, saved as テスト; again asks; bad names are refused.
    f.edNomikomi.SetText("0.25");
    driver.Click(f.Panel4);
    driver.Click(f.Panel5);
    EXPECT_EQ(f.edResult.Text(), "3.500");
    SetName(f, "テスト");
    driver.Click(f.Button8);
    EXPECT_EQ(ReadBytes(dir / "テスト.csv"),
              "1,      1F,#1,S1,G1,4.000,0.25,1.000,\r\n2,      1F,,,G2,6.000,0.25,1.500,\r\n"
              "3,      1F,,,G3,4.000,0.25,1.000,\r\n総計3.500\r\n");
    driver.Answer(ui::mrNo, "上書きしてよろしいですか？");
    driver.Click(f.Button8);
    SetName(f, "a|b");
    driver.Answer(ui::mrOk, "ファイル名に \\/:,;*?\"<>| は使用できません。");
    driver.Click(f.Button8);
    EXPECT_FALSE(platform::fs::FileExists(dir / "a|b.csv"));

    // Load: the rows and the total without headers; bad, empty and missing names.
    driver.ClickCell(f.sgrMainDisplay, 6, 1);
    driver.Type(f.sgrMainDisplay, "9");
    SetName(f, "../テスト");
    driver.Answer(ui::mrOk, "ファイル名に \\/:,;*?\"<>| は使用できません。");
    driver.Click(f.Button9);
    SetName(f, "");
    driver.Answer(ui::mrOk, "ファイル名が選択されていません。");
    driver.Click(f.Button9);
    SetName(f, "ない");
    driver.Answer(ui::mrOk, "ファイルが見つかりません");
    driver.Click(f.Button9);
    SetName(f, "テスト");
    driver.Click(f.Button9);
    EXPECT_EQ(GridRow(f, 0), Cells(8));
    EXPECT_EQ(GridRow(f, 1), (Cells{"1", "      1F", "#1", "S1", "G1", "4.000", "0.25", "1.000"}));
    EXPECT_EQ(GridRow(f, 3), (Cells{"3", "      1F", "", "", "G3", "4.000", "0.25", "1.000"}));
    EXPECT_EQ(f.edResult.Text(), "3.500");

    // The CSV of the view.
    driver.Click(f.BitBtn1);
    driver.Answer(ui::mrOk, "ＣＳＶファイルを作成しました");
    driver.Click(f.bnCSV1);
    const std::string text = ReadBytes(dir / "試験物件スラブ接続梁長.csv");
    EXPECT_EQ(text.substr(0, std::strlen("スラブ接続梁長\r\n\r\nNO,階,スラブ番号,スラブ名,梁名,接続長さA,   B,面積A*B,")),
              "スラブ接続梁長\r\n\r\nNO,階,スラブ番号,スラブ名,梁名,接続長さA,   B,面積A*B,");
    const auto lines = CsvLines(text);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(CsvCells(lines[3]), (Cells{"1", "      1F", "#1", "S1", "G1", "4.000", "0.25", "1.000", ""}));
    Bukken.Build = "A/B";
    driver.Answer(ui::mrOk, "A/B");
    driver.Click(f.bnCSV1);
    Bukken.Build = "試験物件";
  });
  // Closing kept the names; the next opening lists them.
  std::vector<std::string> names;
  ASSERT_TRUE(TAvailableFNFile::Read(dir / "AvailableFN.vrn", names));
  EXPECT_EQ(names, (std::vector<std::string>{"テスト"}));
  EXPECT_EQ(platform::fs::FileSize(dir / "AvailableFN.vrn"), 4 + 101);
  Open([&](TVornAvailable& f) { EXPECT_EQ(f.cbFileName1.Items.Items(), (std::vector<std::string>{"テスト"})); });
}

TEST_F(AvailableWindow, BeamFormworkDetailAndTotals) {
  Open([&](TVornAvailable& f) {
    driver.Click(f.BitBtn2);
    EXPECT_EQ(f.bnCSV1.Caption(), "梁底梁天型枠詳細CSV");
    EXPECT_TRUE(f.pnGKata.Visible());
    EXPECT_FALSE(f.pnSlabToG.Visible());
    EXPECT_EQ(GridRow(f, 1), (Cells{"1", "      2F", "#1", "G1", "普通", "0.30*5.00", "1.50", ""}));
    EXPECT_EQ(GridRow(f, 2), (Cells{"2", "      2F", "#", "壁接続控除", "普通", "-1.20", "-1.20", ""}));
    EXPECT_EQ(f.sgrMainDisplay.ColWidths(5), 2 * f.sgrMainDisplay.ColWidths(4));
    Screenshot(f, "available_view2_beam_formwork.png");
    driver.CheckLayoutOnEveryPage(f);

    driver.Click(f.bbGKataResult);
    EXPECT_EQ(f.bnCSV1.Caption(), "梁底梁天型枠集計CSV");
    EXPECT_EQ(f.sgrMainDisplay.Cells(1, 0), "普通");
    EXPECT_EQ(f.sgrMainDisplay.Cells(1, 2), "0.30");
    EXPECT_EQ(f.sgrMainDisplay.Cells(2, 0), "合計");
    EXPECT_EQ(f.sgrMainDisplay.Cells(0, 3), "合計");
    EXPECT_EQ(f.sgrMainDisplay.Cells(2, 3), "0.30");
    driver.Answer(ui::mrOk, "ＣＳＶファイルを作成しました");
    driver.Click(f.bnCSV1);
    EXPECT_EQ(CsvLines(ReadBytes(dir / "試験物件梁底梁天型枠集計.csv"))[0], "梁底梁天型枠集計");
  });
}

// An A or B cell of the slab view left by Tab or a click showed its new
// value beside the old area and a stale 総面積, and スラブ接続梁長CSV wrote
// them (abc too) saying it had made the file. Every way out now computes
// the area and the total as Enter does, or refuses abc aloud with the
// cursor kept; the CSV holds what the cells show.
TEST_F(AvailableWindow, AnAOrBCellLeftAnyWayComputesTheAreaOrIsRefused) {
  enum class Way { Tab, ShiftTab, OtherCell, CsvButton };
  const struct {
    const char* name;
    Way way;
  } ways[] = {{"Tab", Way::Tab}, {"Shift+Tab", Way::ShiftTab}, {"another cell", Way::OtherCell},
              {"the CSV button", Way::CsvButton}};
  const struct {
    const char* name;
    int col;
    const char* typed;
    const char* area;  // nullptr: refused
    const char* total;
  } cases[] = {{"B 1", 6, "1", "6.000", "8.000"}, {"A 8", 5, "8", "2.000", "4.000"}, {"B abc", 6, "abc", nullptr, "3.500"}};
  const std::string csv = dir / "試験物件スラブ接続梁長.csv";
  for (const auto& c : cases) {
    for (const auto& w : ways) {
      SCOPED_TRACE(std::string(c.name) + ", " + w.name);
      platform::fs::DeleteFile(csv);
      Open([&](TVornAvailable& f) {
        driver.Click(f.BitBtn1);
        driver.ClickCell(f.sgrMainDisplay, c.col, 2);
        driver.Type(f.sgrMainDisplay, c.typed);
        if (!c.area) driver.Answer(ui::mrOk, "NO 2 の接続長さAまたはBが数値ではありません。");
        else if (w.way == Way::CsvButton) driver.Answer(ui::mrOk, "ＣＳＶファイルを作成しました");
        const std::size_t boxes = driver.Boxes().size();
        switch (w.way) {
          case Way::Tab: driver.PressKey(f.sgrMainDisplay, ui::VK_TAB); break;
          case Way::ShiftTab: driver.PressKey(f.sgrMainDisplay, ui::VK_TAB, ui::ssShift); break;
          case Way::OtherCell: driver.ClickCell(f.sgrMainDisplay, 6, 4); break;
          case Way::CsvButton: driver.Click(f.bnCSV1); break;
        }
        EXPECT_EQ(driver.Boxes().size(), boxes + (!c.area || w.way == Way::CsvButton ? 1 : 0));
        EXPECT_EQ(f.edResult.Text(), c.total);
        if (!c.area) {
          EXPECT_EQ(f.ActiveControl(), &f.sgrMainDisplay);
          EXPECT_EQ(f.sgrMainDisplay.Row(), 2);
          EXPECT_EQ(f.sgrMainDisplay.Col(), c.col);
          EXPECT_FALSE(platform::fs::FileExists(csv));
          driver.Type(f.sgrMainDisplay, "0.5");  // over abc, selected; the close takes it
          return;
        }
        EXPECT_EQ(f.sgrMainDisplay.Cells(7, 2), c.area);
        if (w.way != Way::CsvButton) return;
        const auto lines = CsvLines(ReadBytes(csv));
        ASSERT_GE(lines.size(), 5u);
        EXPECT_EQ(CsvCells(lines[4])[c.col], c.typed);
        EXPECT_EQ(CsvCells(lines[4])[7], c.area);
      });
    }
  }
}

// Enter on an A or B cell that is no number told the row and closed the
// cell on that text: it showed `abc` where 0.25 stood, Esc no longer gave it
// up, and a click went on to another cell without a word. The cell stays
// open on the text to be mended, and Esc shows the value it held.
TEST_F(AvailableWindow, ACellEnterRefusesStaysOpenAndEscGivesItUp) {
  Open([&](TVornAvailable& f) {
    driver.Click(f.BitBtn1);
    const std::string held = f.sgrMainDisplay.Cells(6, 2);
    const std::string total = f.edResult.Text();
    driver.ClickCell(f.sgrMainDisplay, 6, 2);
    driver.Type(f.sgrMainDisplay, "abc");
    driver.Answer(ui::mrOk, "NO 2 の接続長さAまたはBが数値ではありません。");
    const std::size_t boxes = driver.Boxes().size();
    driver.PressKey(f.sgrMainDisplay, ui::VK_RETURN);
    EXPECT_EQ(driver.Boxes().size(), boxes + 1);
    EXPECT_TRUE(f.sgrMainDisplay.EditorMode());
    EXPECT_EQ(f.sgrMainDisplay.Cells(6, 2), "abc");
    driver.PressKey(f.sgrMainDisplay, ui::VK_ESCAPE);
    EXPECT_EQ(f.sgrMainDisplay.Cells(6, 2), held);
    EXPECT_EQ(f.edResult.Text(), total);
    // Nothing stays to be refused: another cell is reached without a word.
    driver.ClickCell(f.sgrMainDisplay, 6, 4);
    EXPECT_EQ(driver.Boxes().size(), boxes + 1);
    EXPECT_EQ(f.sgrMainDisplay.Row(), 4);
  });
}

// A cell Enter refused was written by スラブ接続梁長CSV
// with the success message: the button now computes the areas first and
// writes nothing after the message of a cell that is no number.
TEST_F(AvailableWindow, TheSlabCsvWritesNoCellThatIsNoNumber) {
  Open([&](TVornAvailable& f) {
    driver.Click(f.BitBtn1);
    driver.ClickCell(f.sgrMainDisplay, 5, 3);
    driver.Type(f.sgrMainDisplay, "x");
    driver.Answer(ui::mrOk, "NO 3");
    driver.PressKey(f.sgrMainDisplay, ui::VK_RETURN);
    driver.Answer(ui::mrOk, "NO 3");
    driver.Click(f.bnCSV1);
    EXPECT_EQ(driver.Boxes().size(), 2u);
    EXPECT_FALSE(platform::fs::FileExists(dir / "試験物件スラブ接続梁長.csv"));
    driver.PressKey(f.sgrMainDisplay, ui::VK_ESCAPE);  // the text refused, given up
  });
}

// A name the file system cannot hold failed at the write with "システムエラー
// 36"; one longer than the 100 bytes the list of names keeps was saved and
// offered cut the next time, naming no file. Both are refused before
// anything is written, saying how long a name may be; the name stays in its
// box to be shortened.
TEST_F(AvailableWindow, ASaveNameTooLongForTheListOrTheDiskIsRefusedNamingTheLimit) {
  std::string fiftyKanji;
  for (int i = 0; i < 50; ++i) fiftyKanji += "表";
  const struct {
    const char* what;
    std::string name;
    const char* message;
  } cases[] = {
      {"101 letters", std::string(101, 'A'), "名称は半角１００文字（全角５０文字）以内で入力して下さい"},
      {"51 kanji", [] {
         std::string name;
         for (int i = 0; i < 51; ++i) name += "表";
         return name;
       }(),
       "名称は半角１００文字（全角５０文字）以内で入力して下さい"},
      // 84 half-width kana: 84 bytes here, 252 on disk, with ".csv" past 255.
      {"84 half-width kana", [] {
         std::string name;
         for (int i = 0; i < 84; ++i) name += "ｱ";
         return name;
       }(),
       "ファイル名が長すぎます。\r\r半角英数字で251文字、かなや漢字で83文字までにして下さい。"},
  };
  Open([&](TVornAvailable& f) {
    driver.Click(f.BitBtn1);
    for (const auto& c : cases) {
      SCOPED_TRACE(c.what);
      SetName(f, c.name);
      const std::size_t boxes = driver.Boxes().size();
      driver.Answer(ui::mrOk, c.message);
      driver.Click(f.Button8);
      EXPECT_EQ(driver.Boxes().size(), boxes + 1);
      EXPECT_EQ(f.cbFileName1.Text(), c.name);
      EXPECT_EQ(f.cbFileName1.Items.Count(), 0);
    }
    EXPECT_EQ(platform::fs::ListFiles(dir.path(), "*.csv").size(), 0u);
    // Shortened, the name is taken: 100 letters, or 50 kanji.
    SetName(f, std::string(100, 'A'));
    driver.Click(f.Button8);
    EXPECT_TRUE(platform::fs::FileExists(dir / (std::string(100, 'A') + ".csv")));
    SetName(f, fiftyKanji);
    driver.Click(f.Button8);
    EXPECT_TRUE(platform::fs::FileExists(dir / (fiftyKanji + ".csv")));
  });
  std::vector<std::string> names;
  ASSERT_TRUE(TAvailableFNFile::Read(dir / "AvailableFN.vrn", names));
  EXPECT_EQ(names, (std::vector<std::string>{std::string(100, 'A'), fiftyKanji}));
}

// A file name 保存 refused (a character a file name cannot hold, or one
// too long): a click back into the box noted it as what the box held, so
// Esc kept it. Esc now puts back the name the box held before.
TEST_F(AvailableWindow, EscGivesUpAFileNameTheSaveRefused) {
  const struct {
    std::string typed;
    const char* message;
  } cases[] = {{"a/b", "ファイル名に"}, {std::string(101, 'A'), "以内で入力して下さい"}};
  Open([&](TVornAvailable& f) {
    driver.Click(f.BitBtn1);
    const std::string held = f.cbFileName1.Text();
    ASSERT_EQ(held, "スラブ接続梁長活用");
    for (const auto& c : cases) {
      SCOPED_TRACE(c.typed);
      driver.Click(f.cbFileName1);
      f.cbFileName1.SelectAll();
      driver.Type(f.cbFileName1, c.typed);
      driver.Answer(ui::mrOk, c.message);
      driver.Click(f.Button8);
      driver.Click(f.cbFileName1);
      driver.PressKey(f.cbFileName1, ui::VK_ESCAPE);
      EXPECT_EQ(f.cbFileName1.Text(), held);
    }
    EXPECT_EQ(platform::fs::ListFiles(dir.path(), "*.csv").size(), 0u);
  });
  EXPECT_EQ(driver.Boxes().size(), 2u);
}

TEST_F(AvailableWindow, ACutNameListIsReportedAndItsNamesKept) {
  TAvailableFNFile::Write(dir / "AvailableFN.vrn", {"一", "二"});
  std::string bytes = ReadBytes(dir / "AvailableFN.vrn");
  WriteBytes(dir / "AvailableFN.vrn", bytes.substr(0, 4 + 101 + 20));
  driver.Answer(ui::mrOk, "AvailableFN.vrn");
  Open([&](TVornAvailable& f) { EXPECT_EQ(f.cbFileName1.Items.Items(), (std::vector<std::string>{"一"})); });
}

}  // namespace
}  // namespace vorn::test
