// The printed formula list read back from the PDF printer: 31 lines to a
// page, every page its own job, nothing without an entry, and the entry on
// screen untouched.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "opt_cal_fixture.h"
#include "platform/fs/files.h"
#include "platform/gfx/printer.h"
#include "platform/text/cp932.h"
#include "support/pdf_ink.h"

namespace vorn::test {
namespace {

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

class FormulaPrint : public OptCalTest {
 protected:
  std::vector<std::string> jobs;

  void SetUp() override {
    OptCalTest::SetUp();
    gfx::Printer().UsePdf();
    gfx::SetPdfWrittenHandler([this](const std::string& path) { jobs.push_back(path); });
    Bukken.Build = "テスト物件";
    model.CurPart = 3;
  }
  void TearDown() override { gfx::SetPdfWrittenHandler(nullptr); }

  // One entry whose head and rows take `lines` lines: concrete, formwork and
  // rebar rows two to a line, then earthwork rows.
  void StoreEntryOfLines(int lines) {
    TOptRec rec{};
    rec.Name = "C1";
    rec.Multiplier = 2;
    rec.FloorFrom = 2;
    rec.FloorTo = 3;
    rec.A = 1.5f;
    int rows = 2 * (lines - 1);
    auto fill = [&](TOptConcreteRow* r, int n) {
      for (int i = 0; i < n && rows > 0; ++i, --rows) {
        r[i].Formula = "A*2";
        r[i].Multiplier = "1";
      }
    };
    fill(rec.ConcreteRows, 20);
    fill(rec.FormworkRows, 20);
    for (int i = 0; i < 30 && rows > 0; ++i, --rows) {
      rec.RebarRows[i].Bar = 2;
      rec.RebarRows[i].Formula = "3";
      rec.RebarRows[i].BarCount = "4";
    }
    for (int i = 0; i < 10 && rows > 0; ++i, rows -= 2) {
      EarthSlot(rec, 1)[i].Formula = "5";
      EarthSlot(rec, 1)[i].Multiplier = "1";
    }
    model.OptList.push_back(std::make_unique<TOptRec>(rec));
    model.PartCounts[2] = 1;
  }
};

TEST_F(FormulaPrint, ThirtyOneLinesAreOnePageAndThirtyTwoTwo) {
  StoreEntryOfLines(31);
  model.PrintPartFormulas(3);
  ASSERT_EQ(jobs.size(), 1u);
  const std::string text = PdfText(jobs[0]);
  EXPECT_NE(text.find("柱<計算式>"), std::string::npos);
  EXPECT_NE(text.find("テスト物件"), std::string::npos);
  EXPECT_NE(text.find("No"), std::string::npos);  // pdftotext joins the blanks
  EXPECT_NE(text.find("A= 1.500"), std::string::npos);
  EXPECT_NE(text.find("＝ 3.000"), std::string::npos);   // A*2 x 1
  EXPECT_NE(text.find("＝ 12.000"), std::string::npos);  // 3 m x 4 bars

  jobs.clear();
  model.OptList.clear();
  StoreEntryOfLines(32);
  model.PrintPartFormulas(3);
  ASSERT_EQ(jobs.size(), 2u);
  const std::string second = PdfText(jobs[1]);
  EXPECT_NE(second.find("柱<計算式>"), std::string::npos);
  EXPECT_NE(second.find("＝ 12.000"), std::string::npos);
}

TEST_F(FormulaPrint, NoEntryPrintsNothing) {
  model.PrintPartFormulas(3);
  EXPECT_TRUE(jobs.empty());
}

TEST_F(FormulaPrint, TheEntryOnScreenAndItsVariablesStay) {
  StoreEntryOfLines(3);
  model.CurEntry = 1;
  model.CurOpt.Name = "NEW";
  model.CurOpt.A = 0.25f;
  model.SetFormulaVariables(model.CurOpt);
  model.CurGrid = kGridRebar;
  model.PrintPartFormulas(3);
  EXPECT_EQ(jobs.size(), 1u);
  EXPECT_EQ(model.CurEntry, 1);
  EXPECT_EQ(model.CurOpt.Name.str(), "NEW");
  EXPECT_EQ(model.CurGrid, kGridRebar);
  model.CurGrid = kGridConcrete;
  EXPECT_EQ(model.RowResultValue("A+a", "1", 0), "0.500");
}

}  // namespace
}  // namespace vorn::test
