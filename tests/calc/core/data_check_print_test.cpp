// The data-check prints on a recording page: one job a page, the frame,
// titles and rows where the page geometry puts them.

#include "calc/core/data_check_print.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/gfx/pdf_notice_scope.h"
#include "platform/gfx/recording_canvas.h"

namespace vorn::test {
namespace {

namespace gfx = platform::gfx;

// A landscape page of 7016 x 4960 that records every job.
class RecordingJobs : public TPlanPrintDevice {
 public:
  void BeginDoc() override {
    Jobs.emplace_back();
    canvas.Clear();
  }
  void EndDoc() override { Jobs.back() = canvas.Calls; }
  void Abort() override { Jobs.pop_back(); }
  gfx::TCanvas& Canvas() override { return canvas; }
  int PageWidth() const override { return 7016; }
  int PageHeight() const override { return 4960; }
  bool Landscape() const override { return true; }

  std::vector<std::vector<gfx::TCanvasCall>> Jobs;

  static std::vector<gfx::TCanvasCall> Texts(const std::vector<gfx::TCanvasCall>& job) {
    std::vector<gfx::TCanvasCall> out;
    for (const auto& c : job)
      if (c.Name == "TextOut") out.push_back(c);
    return out;
  }

 private:
  gfx::TRecordingCanvas canvas{600};
};

TCheckGrid Rows(int n, const std::string& findings = "x") {
  TCheckGrid g;
  for (int i = 0; i < n; ++i) g.AddRow("1F", "柱", "C" + std::to_string(i), findings);
  return g;
}

TEST(DataCheckPrint, PlanGridPrintsOneJobAPageAtTheGeometryOfThePage) {
  RecordingJobs page;
  PrintPlanNameGrid(page, Rows(211), "テスト物件");
  ASSERT_EQ(page.Jobs.size(), 2u);
  // H 4960: T = 620, D = 140, B = 4820; W 7016: A = 324.
  const auto first = RecordingJobs::Texts(page.Jobs[0]);
  ASSERT_EQ(first.size(), 3u + 210u * 3u);
  EXPECT_EQ(first[0].ToString(), "TextOut(210,517,\"データ照合\")");
  EXPECT_EQ(first[1].ToString(), "TextOut(210,4828,\"テスト物件\")");
  EXPECT_EQ(first[2].ToString(), "TextOut(5612,4828,\"データ照合\")");
  // Row 0 at (205, T + T/60); row 31 in group 1, second row of it.
  EXPECT_EQ(first[3].ToString(), "TextOut(205,630,\"1F\")");
  EXPECT_EQ(first[4].ToString(), "TextOut(529,630,\"柱\")");
  EXPECT_EQ(first[5].ToString(), "TextOut(853,630,\"C0\")");
  EXPECT_EQ(first[3 + 31 * 3].ToString(), "TextOut(1177,770,\"1F\")");
  const auto rects = [](const std::vector<gfx::TCanvasCall>& job) {
    int n = 0;
    for (const auto& c : job) n += c.Name == "Rectangle";
    return n;
  };
  EXPECT_EQ(rects(page.Jobs[0]), 1);
  EXPECT_EQ(page.Jobs[0][0].ToString(), "Rectangle(200,620,7015,4819)");
  EXPECT_EQ(page.Jobs[0][0].Pen.Width, 3);
  const auto second = RecordingJobs::Texts(page.Jobs[1]);
  ASSERT_EQ(second.size(), 3u + 3u);
  EXPECT_EQ(second[5].Text, "C210");
  EXPECT_EQ(second[3].Font.Size(), 8);
}

// Both prints of two pages: each is one print command, every page's job
// begun within it (one wait for a silent print server in all, one message at
// the end; the windows' tests show that on a real queue).
TEST(DataCheckPrint, BothPrintsAreOnePrintCommandEach) {
  struct CommandJobs : RecordingJobs {
    void BeginDoc() override {
      InCommand.push_back(gfx::InPrintCommand());
      RecordingJobs::BeginDoc();
    }
    std::vector<bool> InCommand;
  };
  const struct {
    const char* print;
    std::function<void(TPlanPrintDevice&)> run;
  } prints[] = {
      {"plan grid", [](TPlanPrintDevice& page) { PrintPlanNameGrid(page, Rows(211), "テスト物件"); }},
      {"list grid", [](TPlanPrintDevice& page) { PrintListGrid(page, Rows(121), 0, "項目", "テスト物件"); }},
  };
  for (const auto& p : prints) {
    SCOPED_TRACE(p.print);
    CommandJobs page;
    p.run(page);
    EXPECT_EQ(page.InCommand, std::vector<bool>(2, true));
    EXPECT_FALSE(gfx::InPrintCommand()) << "the command has ended";
  }
}

TEST(DataCheckPrint, ListGridCutsLongFindingsOfItemZero) {
  RecordingJobs page;
  const std::string longText = "@99@99@99@99@99@99本120";  // 23 bytes
  TCheckGrid g = Rows(121, longText);
  PrintListGrid(page, g, 0, "ﾋﾟｯﾁ本数ﾁｪｯｸ(リスト部)", "テスト物件");
  ASSERT_EQ(page.Jobs.size(), 2u);  // 120 rows a page for item 0
  const auto first = RecordingJobs::Texts(page.Jobs[0]);
  EXPECT_EQ(first[0].Text, "ﾋﾟｯﾁ本数ﾁｪｯｸ(リスト部)");
  // E = (7016 - 200) / 28 = 243; the findings in column 4 at x + 3E.
  EXPECT_EQ(first[6].ToString(), "TextOut(934,630,\"@99@99@99@99@99@99本...\")");
  EXPECT_EQ(first[6].Font.Size(), 7);

  page.Jobs.clear();
  PrintListGrid(page, g, 1, "梁天のSL差の値ﾁｪｯｸ(リスト部)", "テスト物件");
  ASSERT_EQ(page.Jobs.size(), 1u);  // 210 a page for item 1
  EXPECT_EQ(RecordingJobs::Texts(page.Jobs[0])[6].Text, longText);
}

TEST(DataCheckPrint, AnEmptyGridPrintsNothing) {
  RecordingJobs page;
  PrintPlanNameGrid(page, TCheckGrid{}, "テスト物件");
  EXPECT_TRUE(page.Jobs.empty());
}

}  // namespace
}  // namespace vorn::test
