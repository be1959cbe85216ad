// The opening-type table through its window: the keys of the grid, the
// files written at close, the print read back from the PDF printer, and the
// main window's 建具開口.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "app/path_routines.h"
#include "app/program_tables.h"
#include "openings/tategu_files.h"
#include "openings/window/tategu_window.h"
#include "platform/fs/files.h"
#include "platform/gfx/printer.h"
#include "platform/text/cp932.h"
#include "platform/ui/testing/ui_driver.h"
#include "shell/editor_windows.h"
#include "shell/second_menu.h"
#include "support/temp_folder.h"
#include "support/pdf_ink.h"
#include "support/returning_print_server.h"
#include "support/silent_print_server.h"

namespace vorn::test {
namespace {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

std::string PdfText(const std::string& path) {
  // The page lies on the printable area of the sheet.
  ::vorn::test::ExpectInkOnPrintableArea(platform::fs::OsPath(path));
  std::string out;
  const std::string command = "pdftotext -layout '" + platform::fs::OsPath(path) + "' -";
  std::unique_ptr<FILE, int (*)(FILE*)> p(popen(command.c_str(), "r"), pclose);
  if (!p) return out;
  char buf[4096];
  for (std::size_t n; (n = fread(buf, 1, sizeof buf, p.get())) > 0;) out.append(buf, n);
  return platform::text::FromUtf8(out);
}

class TateguWindowTest : public ::testing::Test {
 protected:
  TempFolder work;
  std::string workDir = work.path() + "/";
  ui::testing::UiDriver driver;
  std::vector<std::string> jobs;

  void SetUp() override {
    WallTypeMode = 0;
    BuildFloorNames(0, 2, 0);
    gfx::Printer().UsePdf();
    gfx::SetPdfWrittenHandler([this](const std::string& path) { jobs.push_back(path); });
  }
  void TearDown() override { gfx::SetPdfWrittenHandler(nullptr); }

  void Show(const std::function<void(Tfm_Tategu&)>& script) {
    Tfm_Tategu form(nullptr, workDir);
    driver.OnModal("fm_Tategu", [&](ui::TForm&) {
      driver.ProcessEvents();
      script(form);
      form.Close();
    });
    form.ShowModal();
  }
  void Enter(Tfm_Tategu& f, int col, int row, const std::string& text) {
    driver.ClickCell(f.sgrTategu, col, row);
    if (!text.empty()) driver.Type(f.sgrTategu, text);
    driver.PressKey(f.sgrTategu, ui::VK_RETURN);
  }
  // Row 1 entered by Enter as AW1 of shape 1, ａ 0.9 and ｂ `b`.
  void EnterRowAW1(Tfm_Tategu& f, const std::string& b) {
    Enter(f, 2, 1, "AW1");
    Enter(f, 4, 1, "0.9");
    Enter(f, 5, 1, b);
  }
  // Types stored directly, as the files would hold them.
  void WriteTypes(int n) {
    std::vector<TTategRec> recs(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
      TTategRec& r = recs[static_cast<std::size_t>(i)];
      r = TTategRec{};
      r.Name = "W" + std::to_string(i + 1);
      r.Shape = "01";
      r.Sizes[0] = "1.800";
      r.Sizes[1] = i == 0 ? "0.000" : "2.000";
    }
    WriteTategFile(workDir, recs);
  }
};

TEST_F(TateguWindowTest, ShapesNamesAndSizesByEnter) {
  Show([&](Tfm_Tategu& f) {
    EXPECT_EQ(f.Caption(), "建具開口");
    EXPECT_EQ(f.sgrTategu.Cells(0, 1), "001");
    Enter(f, 1, 1, "7");
    EXPECT_EQ(f.sgrTategu.Cells(1, 1), "07");
    for (const char* bad : {"0", "17", "x"}) {
      f.sgrTategu.SetCells(1, 2, "");
      driver.Answer(ui::mrOk, "形状は１から１６の値で入力してください。");
      Enter(f, 1, 2, bad);
    }
    f.sgrTategu.SetCells(1, 2, "");
    Enter(f, 1, 2, "");
    EXPECT_EQ(f.sgrTategu.Cells(1, 2), "01");
    driver.Answer(ui::mrOk, "FXで始まる建具名称は使用できないようになっています。");
    Enter(f, 2, 3, "fx1");
    EXPECT_EQ(f.sgrTategu.Cells(2, 3), "");

    // A shape-1 row: name, ａ, ｂ; Enter on ｂ goes to the name of the next row.
    f.Table.Cell(3, 9) = "1";
    f.sgrTategu.SetCells(9, 3, "1");
    Enter(f, 1, 4, "1");
    Enter(f, 2, 4, "AW12");
    EXPECT_EQ(f.sgrTategu.Col(), 4);
    Enter(f, 4, 4, "99.999");
    EXPECT_EQ(f.sgrTategu.Cells(4, 4), "99.999");
    driver.Answer(ui::mrOk, "値が入力範囲外です。");
    Enter(f, 5, 4, "100");
    EXPECT_EQ(f.sgrTategu.Cells(5, 4), "");
    Enter(f, 5, 4, "");
    EXPECT_EQ(f.sgrTategu.Cells(5, 4), "0.000");
    EXPECT_EQ(f.sgrTategu.Row(), 5);
    EXPECT_EQ(f.sgrTategu.Col(), 2);
    EXPECT_EQ(f.sgrTategu.Cells(9, 4), "1");  // the flag of the row above
    EXPECT_EQ(f.sgrTategu.Cells(2, 5), "AW");
  });
  const auto recs = ReadTategFile(workDir);
  ASSERT_TRUE(recs.has_value());
  ASSERT_EQ(recs->size(), 1u);  // only the row with a name and a size stays
  EXPECT_EQ((*recs)[0].Name.str(), "AW12");
  EXPECT_EQ((*recs)[0].Sizes[0].str(), "99.999");
  EXPECT_TRUE(ReadTategWallGFile(workDir).has_value());
  EXPECT_EQ(ReadTategHokyoFile(workDir)->size(), 1u);
}

TEST_F(TateguWindowTest, InsertOnAFullTableIsRefused) {
  Show([&](Tfm_Tategu& f) {
    driver.ClickCell(f.sgrTategu, 2, 1);
    driver.PressKey(f.sgrTategu, ui::VK_F2);  // to row 1000
    EXPECT_EQ(f.sgrTategu.Row(), 1000);
    driver.Type(f.sgrTategu, "LAST");
    driver.PressKey(f.sgrTategu, ui::VK_RETURN);
    f.sgrTategu.SetTopRow(1);
    driver.ClickCell(f.sgrTategu, 2, 3);
    driver.Answer(ui::mrOk, "1000行目が使用されているため行挿入できません。");
    driver.PressKey(f.sgrTategu, ui::VK_F1);
    EXPECT_EQ(f.Table.Cell(1000, 2), "LAST");
    f.sgrTategu.SetCells(2, 1000, "");
    f.Table.Cell(1000, 2).clear();
    f.sgrTategu.SetCells(2, 3, "B1");
    driver.ClickCell(f.sgrTategu, 2, 3);
    driver.PressKey(f.sgrTategu, ui::VK_F1);  // an empty row 1000 falls off
    EXPECT_EQ(f.sgrTategu.Cells(2, 4), "B1");
    EXPECT_EQ(f.sgrTategu.Row(), 1000);
  });
}

TEST_F(TateguWindowTest, PrintsSixtyTypesToAPageAndDotsForZeroSizes) {
  Show([&](Tfm_Tategu& f) {
    driver.ClickMenu(f.Print1);
    EXPECT_TRUE(jobs.empty());  // an empty table prints nothing
  });
  WriteTypes(61);
  Show([&](Tfm_Tategu& f) {
    driver.ClickMenu(f.Print1);
    ASSERT_EQ(jobs.size(), 2u);
    const std::string first = PdfText(jobs[0]);
    EXPECT_NE(first.find("建具開口"), std::string::npos);
    EXPECT_NE(first.find("..."), std::string::npos);
    EXPECT_NE(first.find("W60"), std::string::npos);
    EXPECT_NE(PdfText(jobs[1]).find("W61"), std::string::npos);
    const char* dir = std::getenv("VORN_SCREENSHOT_DIR");
    for (int r = 4; r <= 61; ++r)
      for (int c = 1; c <= 9; ++c) f.sgrTategu.SetCells(c, r, "");
    driver.ProcessEvents();
    EXPECT_TRUE(driver.SavePng(f, (dir && *dir ? std::string(dir) : work.path()) + "/openings_tategu.png"));
    for (int r = 4; r <= 61; ++r)
      for (int c = 1; c <= 9; ++c) f.sgrTategu.SetCells(c, r, f.Table.Cell(r, c));
  });
  jobs.clear();
  WriteTypes(60);
  Show([&](Tfm_Tategu& f) {
    driver.ClickMenu(f.Print1);
    EXPECT_EQ(jobs.size(), 1u);
  });
}

// 130 types, three pages, to a print server that does not answer: the print
// is one command, which waits for the server once and tells once of the
// three files it kept (it waited once a page, with a message each).
TEST_F(TateguWindowTest, APrintOfThreePagesToASilentServerWaitsOnceAndTellsOnce) {
  WriteTypes(130);
  SilentPrintServer server;
  ASSERT_TRUE(server.Ready());
  Show([&](Tfm_Tategu& f) { ExpectOneCommand(server.Run([&] { driver.ClickMenu(f.Print1); }), 3); });
}

// The program's first print, 建具開口 (no print dialog), while the print
// server is silent: its two pages go to PDF files, told once with the
// default printer and the cause. Once the server answers, the same print
// goes to the default queue.
TEST_F(TateguWindowTest, APrintAfterTheServerAnswersAgainGoesToTheDefaultQueue) {
  WriteTypes(61);
  ReturningPrintServer server(ReturningPrintServer::Away::Silent);
  ASSERT_TRUE(server.Ready());
  Show([&](Tfm_Tategu& f) {
    const auto print = [&] { driver.ClickMenu(f.Print1); };
    const ReturningPrintServer::Outcome first = server.FirstPrint(print);
    server.ExpectTheQueueOnceItAnswers(first, server.PrintAgain(print), 2);
  });
}

TEST_F(TateguWindowTest, NamesAndSizesTheRulesRefuseThroughTheGrid) {
  struct Case {
    int col;
    const char* typed;
    const char* kept;
    const char* message;  // empty: taken without a box
  };
  const Case cases[] = {
      {2, "FX", "", "FXで始まる建具名称は使用できないようになっています。"},
      {2, "Fx9", "", "FXで始まる建具名称は使用できないようになっています。"},
      {2, "ABCDEFGH", "ABCDEFGH", "名称は半角６文字（全角３文字）以内で入力して下さい"},
      {2, "１A", "１A", "一文字目はアルファベットを入力して下さい"},
      {2, "AB", "AB", ""},
      {4, "-1", "", "値が入力範囲外です。"},
  };
  Show([&](Tfm_Tategu& f) {
    for (const Case& c : cases) {
      f.sgrTategu.SetCells(c.col, 1, "");
      const std::size_t boxes = driver.Boxes().size();
      if (*c.message) driver.Answer(ui::mrOk, c.message);
      Enter(f, c.col, 1, c.typed);
      EXPECT_EQ(f.sgrTategu.Cells(c.col, 1), c.kept) << c.typed;
      EXPECT_EQ(driver.Boxes().size(), boxes + (*c.message ? 1 : 0)) << c.typed;
      // A refused text keeps the cursor on its cell; AB goes on to size ａ.
      EXPECT_EQ(f.sgrTategu.Col(), *c.message ? c.col : 4) << c.typed;
    }
  });
}

TEST_F(TateguWindowTest, RowKeysKeepTheViewAndClosingWritesTheRowsInGridOrder) {
  WriteTypes(3);
  Show([&](Tfm_Tategu& f) {
    f.sgrTategu.SetTopRow(2);
    driver.ClickCell(f.sgrTategu, 2, 2);
    driver.PressKey(f.sgrTategu, ui::VK_DELETE, ui::ssShift);
    EXPECT_EQ(f.sgrTategu.Cells(2, 2), "W3");
    EXPECT_EQ(f.sgrTategu.Cells(2, 3), "");
    EXPECT_EQ(f.sgrTategu.Row(), 1000);
    EXPECT_EQ(f.sgrTategu.TopRow(), 2);  // the first visible row stays

    // On row 1000 both keys clear the row and the cursor stays there.
    for (const ui::TShiftState shift : {ui::TShiftState{0}, ui::TShiftState{ui::ssShift}}) {
      const int key = shift ? ui::VK_DELETE : ui::VK_F1;
      driver.PressKey(f.sgrTategu, ui::VK_F2);
      f.sgrTategu.SetCells(1, 1000, "01");
      f.sgrTategu.SetCells(2, 1000, "LAST");
      f.sgrTategu.SetCells(4, 1000, "1.000");
      driver.PressKey(f.sgrTategu, key, shift);
      for (int c = 1; c <= 9; ++c) EXPECT_EQ(f.sgrTategu.Cells(c, 1000), "") << key << " col " << c;
      EXPECT_EQ(f.sgrTategu.Row(), 1000) << key;
    }
    // A gap, a named row without a size and a sized row without a name.
    f.sgrTategu.SetCells(1, 5, "01");
    f.sgrTategu.SetCells(2, 5, "NOSIZE");
    f.sgrTategu.SetCells(1, 6, "01");
    f.sgrTategu.SetCells(4, 6, "1.000");
    f.sgrTategu.SetCells(1, 7, "02");
    f.sgrTategu.SetCells(2, 7, "LAST");
    f.sgrTategu.SetCells(4, 7, "1.000");
    f.sgrTategu.SetCells(9, 7, "1");
  });
  const auto recs = ReadTategFile(workDir);
  const auto walls = ReadTategWallGFile(workDir);
  const auto flags = ReadTategHokyoFile(workDir);
  ASSERT_TRUE(recs && walls && flags);
  std::vector<std::string> names;
  for (const TTategRec& r : *recs) names.push_back(r.Name.str());
  EXPECT_EQ(names, (std::vector<std::string>{"W1", "W3", "LAST"}));
  ASSERT_EQ(walls->size(), 3u);
  ASSERT_EQ(flags->size(), 3u);
  EXPECT_EQ((*flags)[2].str(), "1");
  EXPECT_EQ((*flags)[0].str(), "0");
}

TEST_F(TateguWindowTest, PrintingClosesTheGapsSavesAndFillsTheLeftBlockFirst) {
  Show([&](Tfm_Tategu& f) {
    driver.ClickMenu(f.Print1);
    EXPECT_TRUE(jobs.empty());
    EXPECT_TRUE(driver.Boxes().empty());  // nothing printed, nothing shown
    // Two types typed with an empty row between them.
    for (const int row : {1, 3}) {
      const std::string name = "A" + std::to_string(row);
      Enter(f, 1, row, "1");
      Enter(f, 2, row, name);
      Enter(f, 4, row, "1.2");
      Enter(f, 5, row, "2");
    }
    driver.ClickMenu(f.Print1);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(f.sgrTategu.Cells(2, 2), "A3");
    EXPECT_EQ(f.sgrTategu.Cells(2, 3), "");
    const auto saved = ReadTategFile(workDir);
    ASSERT_TRUE(saved.has_value());
    ASSERT_EQ(saved->size(), 2u);
    EXPECT_EQ((*saved)[1].Name.str(), "A3");
  });
  jobs.clear();
  WriteTypes(61);
  Show([&](Tfm_Tategu& f) { driver.ClickMenu(f.Print1); });
  ASSERT_EQ(jobs.size(), 2u);
  // The second job's only row sits in its left block, left of the right block's headings.
  const std::string second = PdfText(jobs[1]);
  std::size_t rightHeading = std::string::npos, row = std::string::npos;
  for (std::size_t start = 0; start < second.size();) {
    std::size_t end = second.find('\n', start);
    if (end == std::string::npos) end = second.size();
    const std::string line = second.substr(start, end - start);
    const std::size_t first = line.find("建具名称");
    if (rightHeading == std::string::npos && first != std::string::npos) {
      rightHeading = line.find("建具名称", first + 1);
    }
    if (row == std::string::npos) row = line.find("W61");
    start = end + 1;
  }
  ASSERT_NE(rightHeading, std::string::npos) << second;
  ASSERT_NE(row, std::string::npos) << second;
  EXPECT_LT(row, rightHeading);
  EXPECT_EQ(second.find("W60"), std::string::npos);
}

std::string GirderRecord(const char* name) {
  std::string rec(2448, '\0');
  rec[0] = static_cast<char>(std::strlen(name));
  std::memcpy(&rec[1], name, std::strlen(name));
  return rec;
}

TEST_F(TateguWindowTest, WallTypeProjectsPickTheWallGirderOfEachType) {
  WallTypeMode = 1;
  std::int32_t counts[206] = {};
  counts[101] = 2;
  WriteBytes(workDir + "SecNumLstNew2.vrn", std::string(reinterpret_cast<const char*>(counts), sizeof(counts)));
  WriteBytes(workDir + "GirderLstNew2.vrn", GirderRecord("WG2") + GirderRecord("WG1"));
  Show([&](Tfm_Tategu& f) {
    EXPECT_GT(f.sgrTategu.ColWidths(3), 0);
    EXPECT_GT(f.btAdvice.Width(), 0);
    ASSERT_EQ(f.lbxWallG.Items.Count(), 2);
    EXPECT_EQ(f.lbxWallG.Items[0], "WG1");
    EXPECT_EQ(f.Panel1.Width(), 0);

    // Type AW1 with WG1: name and sizes, then the girder from the list.
    EnterRowAW1(f, "2");
    driver.ClickCell(f.sgrTategu, 3, 1);
    driver.DoubleClickCell(f.sgrTategu, 3, 1);  // over the cell's editor
    EXPECT_EQ(f.Panel1.Width(), 300);
    driver.CheckLayout(f);  // the girder column, its button and the open panel
    driver.ClickItem(f.lbxWallG, 0);
    EXPECT_EQ(f.sgrTategu.Cells(3, 1), "WG1");
    EXPECT_EQ(f.sgrTategu.Row(), 2);  // one row down, the grid has the focus again
    driver.ClickItem(f.lbxWallG, 1);
    EXPECT_EQ(f.sgrTategu.Cells(3, 2), "WG2");

    // The same name with the other girder is another type: no message.
    f.sgrTategu.SetCells(2, 2, "");
    Enter(f, 2, 2, "AW1");
    EXPECT_EQ(f.sgrTategu.Col(), 4);
    Enter(f, 4, 2, "1.2");
    Enter(f, 5, 2, "2");
    Enter(f, 3, 2, "");
    EXPECT_TRUE(driver.Boxes().empty());

    // The same name and the same girder is told, and in a wall-type project the cursor moves on.
    driver.ClickCell(f.sgrTategu, 3, 3);
    driver.ClickItem(f.lbxWallG, 0);
    f.sgrTategu.SetCells(2, 3, "");
    driver.Answer(ui::mrOk, "同じ名称はすでに登録されています。");
    Enter(f, 2, 3, "AW1");
    EXPECT_EQ(f.sgrTategu.Col(), 4);
    f.sgrTategu.SetCells(2, 3, "");

    driver.Click(f.Button1);
    EXPECT_EQ(f.Panel1.Width(), 0);
    driver.Answer(ui::mrOk, "\n\r建具とセットにして登録します。\n\r\n\rマウスをグリッド内でダブルクリックすると");
    driver.Click(f.btAdvice);
    EXPECT_EQ(driver.Boxes().size(), 2u);
  });
  const auto recs = ReadTategFile(workDir);
  ASSERT_TRUE(recs.has_value());
  ASSERT_EQ(recs->size(), 2u);
  EXPECT_EQ((*recs)[1].Name.str(), "AW1");
  const auto girders = ReadTategWallGFile(workDir);
  ASSERT_TRUE(girders.has_value());
  ASSERT_EQ(girders->size(), 2u);
  EXPECT_EQ((*girders)[0].str(), "WG1");
  EXPECT_EQ((*girders)[1].str(), "WG2");
}

// A name of 6 bytes typed after a blank passed the check and was stored cut
// (" ABCDEF" kept as " ABCDE"), and a wall girder's name was never checked:
// "WG12345" was kept as "WG1234", another girder. The blanks around a name
// that fits only without them go; a girder's name too long is refused aloud
// and stays in its cell to be shortened.
TEST_F(TateguWindowTest, ANameOrGirderLongerThanItsRecordIsNeverStoredCut) {
  WallTypeMode = 1;
  std::int32_t counts[206] = {};
  counts[101] = 1;
  WriteBytes(workDir + "SecNumLstNew2.vrn", std::string(reinterpret_cast<const char*>(counts), sizeof(counts)));
  WriteBytes(workDir + "GirderLstNew2.vrn", GirderRecord("WG1"));
  Show([&](Tfm_Tategu& f) {
    Enter(f, 2, 1, " ABCDEF");
    EXPECT_EQ(f.sgrTategu.Cells(2, 1), "ABCDEF");
    EXPECT_EQ(f.sgrTategu.Col(), 4);
    Enter(f, 4, 1, "0.9");
    Enter(f, 5, 1, "2");
    const std::size_t boxes = driver.Boxes().size();
    driver.Answer(ui::mrOk, "名称は半角６文字（全角３文字）以内で入力して下さい");
    Enter(f, 3, 1, "WG12345");
    EXPECT_EQ(driver.Boxes().size(), boxes + 1);
    EXPECT_EQ(f.sgrTategu.Cells(3, 1), "WG12345");
    EXPECT_EQ(f.sgrTategu.Col(), 3);
    f.sgrTategu.SetCells(3, 1, "");
    Enter(f, 3, 1, "WG1");
    EXPECT_EQ(driver.Boxes().size(), boxes + 1);
  });
  const auto recs = ReadTategFile(workDir);
  ASSERT_TRUE(recs.has_value());
  ASSERT_EQ(recs->size(), 1u);
  EXPECT_EQ((*recs)[0].Name.str(), "ABCDEF");
  const auto girders = ReadTategWallGFile(workDir);
  ASSERT_TRUE(girders.has_value());
  ASSERT_EQ(girders->size(), 1u);
  EXPECT_EQ((*girders)[0].str(), "WG1");
}

TEST_F(TateguWindowTest, OtherProjectsHaveNoGirderColumnAndNoPanel) {
  Show([&](Tfm_Tategu& f) {
    EXPECT_EQ(f.sgrTategu.ColWidths(3), 0);
    EXPECT_EQ(f.btAdvice.Width(), 0);
    driver.DoubleClickCell(f.sgrTategu, 2, 1);
    EXPECT_EQ(f.Panel1.Width(), 0);
  });
}

// -1 or abc in a size, abc as a shape or a name beginning with FX, left by
// Tab, Shift+Tab, a click on another cell or the close box, were written
// and there after reopening, though Enter refuses all four. Every way out
// now refuses them aloud as Enter does, the cursor staying on the cell and
// the window open; what is typed next is taken as Enter takes it.
TEST_F(TateguWindowTest, WhatEnterRefusesIsRefusedOnEveryWayOut) {
  enum class Way { Tab, ShiftTab, OtherCell, CloseBox };
  struct WayCase {
    const char* name;
    Way way;
  };
  struct Case {
    const char* name;
    int col;
    const char* bad;
    const char* message;
    const char* good;
    std::function<std::string(const TTategRec&)> stored;
    const char* expected;
  };
  const WayCase ways[] = {
      {"Tab", Way::Tab}, {"Shift+Tab", Way::ShiftTab}, {"another cell", Way::OtherCell}, {"the close box", Way::CloseBox}};
  const Case cases[] = {
      {"size -1", 4, "-1", "値が入力範囲外です。", "1.5", [](const TTategRec& r) { return r.Sizes[0].str(); }, "1.500"},
      {"size abc", 5, "abc", "値が入力範囲外です。", "2.5", [](const TTategRec& r) { return r.Sizes[1].str(); }, "2.500"},
      {"shape abc", 1, "abc", "形状は１から１６の値で入力してください。", "2",
       [](const TTategRec& r) { return r.Shape.str(); }, "02"},
      {"name FX1", 2, "FX1", "FXで始まる建具名称は使用できないようになっています。", "AW2",
       [](const TTategRec& r) { return r.Name.str(); }, "AW2"},
  };
  for (const Case& c : cases) {
    for (const WayCase& w : ways) {
      SCOPED_TRACE(std::string(c.name) + ", " + w.name);
      TempFolder folder;
      workDir = folder.path() + "/";
      auto leave = [&](Tfm_Tategu& f) {
        switch (w.way) {
          case Way::Tab: driver.PressKey(f.sgrTategu, ui::VK_TAB); break;
          case Way::ShiftTab: driver.PressKey(f.sgrTategu, ui::VK_TAB, ui::ssShift); break;
          case Way::OtherCell: driver.ClickCell(f.sgrTategu, c.col, 3); break;
          case Way::CloseBox: f.Close(); break;
        }
      };
      Show([&](Tfm_Tategu& f) {
        Enter(f, 1, 1, "");
        EnterRowAW1(f, "2");
        const std::size_t boxes = driver.Boxes().size();
        driver.ClickCell(f.sgrTategu, c.col, 1);
        driver.Type(f.sgrTategu, c.bad);
        driver.Answer(ui::mrOk, c.message);
        leave(f);
        ASSERT_EQ(driver.Boxes().size(), boxes + 1);
        EXPECT_EQ(f.ModalResult(), ui::mrNone);
        EXPECT_EQ(f.ActiveControl(), &f.sgrTategu);
        EXPECT_EQ(f.sgrTategu.Row(), 1);
        EXPECT_EQ(f.sgrTategu.Col(), c.col);
        driver.Type(f.sgrTategu, c.good);
        leave(f);
        EXPECT_EQ(driver.Boxes().size(), boxes + 1);
      });
      const auto recs = ReadTategFile(workDir);
      ASSERT_TRUE(recs && recs->size() == 1u);
      EXPECT_EQ(c.stored((*recs)[0]), c.expected);
    }
  }
}

// A size typed over a stored one and refused emptied the cell: Esc showed it
// empty and the close stored it so. The refusal now shows the value the cell
// held, selected, however the cell is left: the next keys replace it, Esc
// leaves it and the close stores it.
TEST_F(TateguWindowTest, ARefusedSizeShowsTheSizeItHeld) {
  enum class Way { Enter, Tab, ShiftTab, OtherCell, CloseBox };
  const std::pair<const char*, Way> ways[] = {{"Enter", Way::Enter},
                                              {"Tab", Way::Tab},
                                              {"Shift+Tab", Way::ShiftTab},
                                              {"another cell", Way::OtherCell},
                                              {"the close box", Way::CloseBox}};
  for (const auto& [name, way] : ways) {
    SCOPED_TRACE(name);
    TempFolder folder;
    workDir = folder.path() + "/";
    Show([&](Tfm_Tategu& f) {
      EnterRowAW1(f, "1.2");
      driver.ClickCell(f.sgrTategu, 5, 1);
      driver.Type(f.sgrTategu, "abc");
      driver.Answer(ui::mrOk, "値が入力範囲外です。");
      switch (way) {
        case Way::Enter: driver.PressKey(f.sgrTategu, ui::VK_RETURN); break;
        case Way::Tab: driver.PressKey(f.sgrTategu, ui::VK_TAB); break;
        case Way::ShiftTab: driver.PressKey(f.sgrTategu, ui::VK_TAB, ui::ssShift); break;
        case Way::OtherCell: driver.ClickCell(f.sgrTategu, 4, 3); break;
        case Way::CloseBox: f.Close(); break;
      }
      EXPECT_EQ(f.ModalResult(), ui::mrNone);
      EXPECT_EQ(f.sgrTategu.Col(), 5);
      EXPECT_EQ(f.sgrTategu.Cells(5, 1), "1.200");
      driver.Type(f.sgrTategu, "3");  // the value shown is selected: replaced
      EXPECT_EQ(f.sgrTategu.Cells(5, 1), "3");
      driver.PressKey(f.sgrTategu, ui::VK_ESCAPE);
      EXPECT_EQ(f.sgrTategu.Cells(5, 1), "1.200");
      driver.PressKey(f.sgrTategu, ui::VK_ESCAPE);
      EXPECT_EQ(f.sgrTategu.Cells(5, 1), "1.200");
    });
    const auto recs = ReadTategFile(workDir);
    ASSERT_TRUE(recs && recs->size() == 1u);
    EXPECT_EQ((*recs)[0].Sizes[1].str(), "1.200");
  }
}

// 開口周りコ型補強 holding 1, 5 or x typed over it and left by Enter or Tab
// showed 0, and the close wrote 0: a typo dropped the reinforcement. It is
// refused aloud, the cell shows the 1 it held, and the close keeps it.
TEST_F(TateguWindowTest, ATypoOverTheReinforcementFlagKeepsTheFlag) {
  for (const bool byTab : {false, true}) {
    SCOPED_TRACE(byTab ? "Tab" : "Enter");
    TempFolder folder;
    workDir = folder.path() + "/";
    Show([&](Tfm_Tategu& f) {
      EnterRowAW1(f, "1.2");
      Enter(f, 9, 1, "1");
      const std::size_t boxes = driver.Boxes().size();
      for (const char* typo : {"5", "x"}) {
        driver.ClickCell(f.sgrTategu, 9, 1);
        driver.Type(f.sgrTategu, typo);
        driver.Answer(ui::mrOk, "０か１のいずれかの数値を入力してください。");
        driver.PressKey(f.sgrTategu, byTab ? ui::VK_TAB : ui::VK_RETURN);
        EXPECT_EQ(f.sgrTategu.Cells(9, 1), "1") << typo;
        EXPECT_EQ(f.sgrTategu.Col(), 9) << typo;
      }
      EXPECT_EQ(driver.Boxes().size(), boxes + 2);
    });
    const auto flags = ReadTategHokyoFile(workDir);
    ASSERT_TRUE(flags && flags->size() == 1u);
    EXPECT_EQ((*flags)[0].str(), "1");
  }
}

// A text Enter refused was taken as checked: Tab or the close after it let
// it through to the file. It is refused again on every way out.
TEST_F(TateguWindowTest, ATextEnterRefusedIsRefusedAgainOnLeaving) {
  constexpr const char* kShape = "形状は１から１６の値で入力してください。";
  Show([&](Tfm_Tategu& f) {
    EnterRowAW1(f, "2");
    for (int i = 0; i < 3; ++i) driver.Answer(ui::mrOk, kShape);
    Enter(f, 1, 1, "abc");
    driver.PressKey(f.sgrTategu, ui::VK_TAB);
    f.Close();
    EXPECT_EQ(driver.Boxes().size(), 3u);
    EXPECT_EQ(f.ModalResult(), ui::mrNone);
    driver.Type(f.sgrTategu, "3");
  });
  const auto recs = ReadTategFile(workDir);
  ASSERT_TRUE(recs && recs->size() == 1u);
  EXPECT_EQ((*recs)[0].Shape.str(), "03");
}

// A new row named and left by Tab had no shape (only Enter gives an empty
// shape "01"): it was shown with its sizes and gone after reopening.
TEST_F(TateguWindowTest, ARowNamedByTabIsKeptAfterReopening) {
  Show([&](Tfm_Tategu& f) {
    driver.ClickCell(f.sgrTategu, 2, 1);
    driver.Type(f.sgrTategu, "AW5");
    driver.PressKey(f.sgrTategu, ui::VK_TAB);
    EXPECT_EQ(f.sgrTategu.Cells(1, 1), "01");
    Enter(f, 4, 1, "0.9");
    Enter(f, 5, 1, "2");
  });
  Show([&](Tfm_Tategu& f) {
    EXPECT_EQ(f.sgrTategu.Cells(1, 1), "01");
    EXPECT_EQ(f.sgrTategu.Cells(2, 1), "AW5");
    EXPECT_EQ(f.sgrTategu.Cells(5, 1), "2.000");
  });
}

// Enter after a row's last size offers the letters of its name in the next
// row. Kept as they stand and given sizes, by Enter or a click on another
// cell, that row looked whole, but its shape was set only as its name was
// entered: the close dropped it without a word. A size now gives a named row
// without a shape the shape 01, as its name would.
TEST_F(TateguWindowTest, ARowKeepingTheOfferedNameAndGivenSizesIsKept) {
  Show([&](Tfm_Tategu& f) {
    Enter(f, 2, 1, "AW12");
    Enter(f, 4, 1, "0.9");
    Enter(f, 5, 1, "2.1");
    ASSERT_EQ(f.sgrTategu.Cells(2, 2), "AW");
    EXPECT_EQ(f.sgrTategu.Cells(1, 2), "");
    Enter(f, 4, 2, "1.2");
    EXPECT_EQ(f.sgrTategu.Cells(1, 2), "01");
    Enter(f, 5, 2, "2.4");
    ASSERT_EQ(f.sgrTategu.Cells(2, 3), "AW");
    driver.ClickCell(f.sgrTategu, 4, 3);  // a size left by a click
    driver.Type(f.sgrTategu, "0.6");
    driver.ClickCell(f.sgrTategu, 5, 3);
    EXPECT_EQ(f.sgrTategu.Cells(1, 3), "01");
  });
  Show([&](Tfm_Tategu& f) {
    EXPECT_EQ(f.sgrTategu.Cells(2, 2), "AW");
    EXPECT_EQ(f.sgrTategu.Cells(1, 2), "01");
    EXPECT_EQ(f.sgrTategu.Cells(4, 2), "1.200");
    EXPECT_EQ(f.sgrTategu.Cells(2, 3), "AW");
    EXPECT_EQ(f.sgrTategu.Cells(4, 3), "0.600");
  });
}

TEST(TateguMainWindow, TheOpeningButtonOpensTheTable) {
  TempFolder prog;
  Reg_DeleteKey("VornMenu\\");
  Editors() = EditorWindows{};
  ui::testing::UiDriver driver;
  {
    TSecondMenu menu(prog.path());
    menu.Show();
    driver.ProcessEvents();
    ASSERT_TRUE(menu.Button7.Enabled());
    WriteBytes(prog / "Tmp/Bukken.vrn", std::string(1436, '\0'));
    bool shown = false;
    driver.OnModal("fm_Tategu", [&](ui::TForm& form) {
      shown = true;
      EXPECT_EQ(form.Caption(), "建具開口");
      form.Close();
    });
    driver.Click(menu.Button7);
    EXPECT_TRUE(shown);
  }
  Editors() = EditorWindows{};
  Reg_DeleteKey("VornMenu\\");
}

}  // namespace
}  // namespace vorn::test
