// The pages of a combined print: positions and texts of A + B on the A4
// landscape page, the column choices, paging and the PDF printer.
#include "results/combined/combined_pages.h"

#include <gtest/gtest.h>

#include "../page_probe.h"
#include "app/program_tables.h"
#include "fixtures/combined_projects.h"
#include "platform/gfx/pdf_notice_scope.h"
#include "platform/gfx/printer.h"
#include "platform/text/cp932.h"
#include "results/combined/combined_run.h"
#include "support/pdf_ink.h"

namespace vorn::test {
namespace {

using Doc = TRecordingReportPrinter::TDocument;

struct SilentMessages : TAllPrintMessages {
  void Warn(const std::string& text) override { ADD_FAILURE() << text; }
  void Tell(const std::string& text) override { ADD_FAILURE() << text; }
};

// Page geometry on 7016 x 4961: W 7006, u 623, L 5, T 405 (4861 x 25 / 300);
// data texts at u / 60 = 10 right of an edge.
//   summary  39 x 36: CW 7001 / 39 = 179, RH 4456 / 36 = 123, text T / 12 = 33 down
//   kind     38 x 40: CW 184, RH 111, text T / 20 = 20 down
//   rebar    25 x 44: CW 280, RH 101, text 20 down
struct Geometry {
  int cw, rh, d;
  int X(int k) const { return 5 + k * cw + 10; }  // data text of column k
  int Edge(int k) const { return 5 + k * cw; }
  int Y(int n) const { return 405 + n * rh + d; }
};
constexpr Geometry kSummary{179, 123, 33};
constexpr Geometry kKind{184, 111, 20};
constexpr Geometry kRebar{280, 101, 20};

class CombinedPages : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetCalcGlobals();
    for (auto& name : ZatsuNames) name.clear();
  }
  // Prints the projects of the rows; the documents.
  std::vector<Doc>& Print(const std::vector<TAllPrintRow>& rows) {
    auto data = ReadAllPrintProjects(rows, messages);
    EXPECT_NE(data, nullptr);
    if (data) PrintAllPrintPages(printer, *data);
    return printer.Documents;
  }
  std::vector<Doc>& PrintAB() {
    WriteProjectA(dir / "A");
    WriteProjectB(dir / "B");
    return Print({{"試験物件", dir / "A/"}, {"第二物件", dir / "B/"}});
  }
  // One synthetic project in kg (bar rows "B1".., weld items "W1"..).
  std::vector<Doc>& PrintSynthetic(const TBukkenMainRec& main, const TResultOut4Rec& out) {
    WriteSyntheticProject(dir / "S", main, out);
    return Print({{main.ProjectName.str(), dir / "S/"}});
  }

  TempFolder dir;
  SilentMessages messages;
  TRecordingReportPrinter printer{7016, 4961};
};

struct At {
  int x, y;
  const char* text;
};

void ExpectTexts(TRecordingReportDevice& d, std::initializer_list<At> cells) {
  for (const At& e : cells) {
    SCOPED_TRACE(e.text);
    EXPECT_EQ(TextAt(d, e.x, e.y), e.text);
  }
}

TEST_F(CombinedPages, SummaryOfAAndB) {
  auto& docs = PrintAB();
  ASSERT_EQ(docs.size(), 3u);  // summary, kind page, one rebar page (2 bar rows, 2 weld items)
  for (const Doc& doc : docs) {
    EXPECT_TRUE(doc.Ended);
    EXPECT_EQ(doc.Title, "部位別総集計表＜統合＞");
    EXPECT_EQ(doc.Device->Pages, 0);  // one sheet, no page turned inside the job
  }
  auto& d = *docs[0].Device;
  const Geometry g = kSummary;
  auto texts = Texts(d);
  const TCanvasCall* title = FindText(texts, "部位別総集計表＜統合＞");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->Args, (std::vector<int>{212, 270}));  // u / 3 + L, T - T / 3
  EXPECT_EQ(title->Font.Size(), 12);
  EXPECT_EQ(title->Font.Pitch, platform::gfx::fpFixed);
  ExpectTexts(d, {
      {g.Edge(16), g.Y(0), "鉄 　 　 筋　(ｍ)"},
      {g.X(8), g.Y(1), "  D10"},
      {g.X(10), g.Y(1), "  D13"},
      {g.Edge(29), g.Y(1), "D10"},
      {g.Edge(30), g.Y(1), "D10/D13"},
      {g.Edge(26), g.Y(1), "  Kg計"},
      {15, 684, "基礎"},
      {373, 684, "       5.40"},
      {731, 684, " 52.4"},  // 5.40 / 10.30 x 100 = 52.43
      {910, 684, "      36.00"},
      {g.X(7), 684, " 80.4"},  // 36.00 / 44.80 x 100 = 80.36
      {1447, 684, "     150.00"},
      {g.X(10), 684, "      50.00"},
      {4669, 684, "     133.75"},  // 150 x 0.560 + 50 x 0.995 = 84.00 + 49.75
      {5027, 684, " 81.8"},        // 133.75 / 163.60 x 100 = 81.75
      {5206, 684, "    3"},        // "3.00" cut at ".0"
      {g.X(33), 684, "       6.67"},  // 36.00 / 5.40
      {g.X(35), 684, "m2/m3"},
      {g.X(36), 684, "      24.77"},  // 133.75 / 5.40
      {g.X(38), 684, "Kg/m3"},
      {15, 2529, "タイプ別計"},
      {373, 2529, "      10.30"},
      {g.X(4), 2529, "100.0"},
      {910, 2529, "      44.80"},
      {1447, 2529, "     150.00"},
      {g.X(10), 2529, "      80.00"},
      {4669, 2529, "     163.60"},
      {5206, 2529, "    3"},
      {g.X(30), 2529, " 1.50"},  // the sum "1.50" holds no ".0"
      {g.X(33), 2529, "       4.35"},  // 44.80 / 10.30
      {g.X(36), 2529, "      15.88"},  // 163.60 / 10.30
      // Rebar summary rows.
      {15, g.Y(18), "コンクリート総量"},
      {g.X(2), g.Y(18), "      10.30"},
      {g.X(8), g.Y(18), "      0.560"},
      {g.X(8), g.Y(19), "      84.00"},
      {g.X(26), g.Y(19), "     163.60"},
      // Nt from the kilograms of the added quantities: 150.00 m x 0.560 +
      // 80.00 m x 0.995 = 84.00 + 79.60 = 163.60 kg = 0.1636 t (not the
      // projects' rounded tonnes added: A's 0.06 + 0.08, B's 0.03 = 0.17)
      {g.X(2), g.Y(20), "       0.16"},
      {g.X(8), g.Y(20), "     4.00%"},
      {g.X(10), g.Y(20), "     3.00%"},
      {g.X(8), g.Y(21), "      87.36"},
      {g.X(2), g.Y(21), "        4.5"},  // Pt: 3.00 + 1.50
      {g.X(4), g.Y(21), " ヶ所"},
      // Earthwork: 基礎 根伐 18.75 of 18.75; 比率 18.75 / 80.00 = 0.234.
      {3058, 3636, "      18.75"},
      {g.X(19), 3636, "100.0"},
      {3058, g.Y(33), "      18.75"},
      {3058, 4620, "       0.23"},
      {g.X(19), 4620, "m3/建"},
      {g.X(4), 4620, "m3/建"},
      {g.X(7), 4620, "m/建"},
      {g.X(16), 4620, "m2/建"},
      // Building data: 80 / 260 / 340 and the ratios.
      {g.X(36), g.Y(20), "      80.00"},
      {g.X(36), g.Y(22), "     340.00"},
      {g.X(36), g.Y(25), "       0.04"},  // 10.30 / 260.00
      {6459, 4005, "       4.35"},      // 型枠比率 m2/m3: 44.80 / 10.30
      {g.X(38), 4005, "m2/m3"},
      // 圧接比率 Pt / Lt', Lt' from the kilograms: D10 150.00 m x 0.560 x 1.04 =
      // 87.36 kg, D13 80.00 m x 0.995 x 1.03 = 81.988 kg, together 0.169348 t;
      // 4.5 / 0.169348 = 26.57 (not 4.5 / 0.17, the tonnes rounded first)
      {g.X(36), g.Y(33), "      26.57"},
  });
  EXPECT_EQ(FindText(texts, "       5.40")->Font.Size(), 7);
  EXPECT_EQ(FindText(texts, "基礎")->Font.Size(), 9);
  EXPECT_EQ(FindText(texts, "タイプ別計")->Font.Size(), 8);
  EXPECT_EQ(FindText(texts, "コンクリート総量")->Font.Size(), 5);
  // 柱 has nothing: its name and the two units.
  EXPECT_EQ(TextsOnLine(d, g.Y(2 + kLvl2C)).size(), 3u);
  // Rules with the solid pen of width 6.
  EXPECT_TRUE(HasLine(d, 5, 405, 7006 - 5, 405));
  EXPECT_TRUE(HasLine(d, g.Edge(4), 405 + 123, g.Edge(4), 405 + 18 * 123));
  EXPECT_TRUE(HasLine(d, g.Edge(5), 405 + 23 * 123, g.Edge(28) - 5, 405 + 23 * 123));
  EXPECT_TRUE(HasLine(d, g.Edge(34), 405 + 24 * 123, g.Edge(34), 405 + 34 * 123));
  const auto lines = d.Recording().CallsNamed("LineTo");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0].Pen.Width, 6);
  EXPECT_EQ(lines[0].Pen.Style, platform::gfx::psSolid);
  // No date and no page number.
  for (const TCanvasCall& c : texts) EXPECT_EQ(c.Text.find("No "), std::string::npos);
}

// The nine frame ratios, each from numbers that give every other pairing of
// its quantity and area another text: Ct 120, Ft 840, Lt' 60 t (60,000 kg of
// bar row 1 without loss), Pt 630, areas 250 (建築), 400 (延), 500 (施).
TEST_F(CombinedPages, AllNineFrameRatiosWithTheirLabelsAndUnits) {
  TBukkenMainRec main = SyntheticMain("比率");
  main.BuildingArea = "250.00";
  main.TotalFloorArea = "400.00";
  main.ConstructionArea = "500.00";
  auto out = EmptyResultOut4();
  out->GrandCon = "120.00";
  out->GrandKata = "840.00";
  out->ItemReBarQty[0] = "60000.00";
  out->ItemWeld[0] = "630.0";
  auto& d = *PrintSynthetic(main, *out)[0].Device;
  const Geometry g = kSummary;
  const struct {
    const char *label, *value, *unit;
  } rows[] = {
      {"ｺﾝｸﾘｰﾄ比率", "       0.30", "m3/延"},   // 120 / 400
      {"ｺﾝｸﾘｰﾄ比率", "       0.24", "m3/施"},   // 120 / 500
      {"型枠比率", "       2.10", "m2/延"},      // 840 / 400
      {"型枠比率", "       1.68", "m2/施"},      // 840 / 500
      {"型枠比率", "       7.00", "m2/m3"},      // 840 / 120
      {"鉄筋比率", "       0.15", "t/延"},       // 60 / 400
      {"鉄筋比率", "       0.12", "t/施"},       // 60 / 500
      {"鉄筋比率", "       0.50", "t/m3"},       // 60 / 120
      {"圧接比率", "      10.50", "ｹ所/t"},      // 630 / 60
  };
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(25 + i);
    EXPECT_EQ(TextAt(d, g.X(34), g.Y(25 + i)), rows[i].label);
    EXPECT_EQ(TextAt(d, g.X(36), g.Y(25 + i)), rows[i].value);
    EXPECT_EQ(TextAt(d, g.X(38), g.Y(25 + i)), rows[i].unit);
  }
  EXPECT_EQ(TextAt(d, g.X(36), g.Y(20)), "     250.00");
  EXPECT_EQ(TextAt(d, g.X(36), g.Y(21)), "     400.00");
  EXPECT_EQ(TextAt(d, g.X(36), g.Y(22)), "     500.00");
}

TEST_F(CombinedPages, KindPageOfAAndB) {
  auto& d = *PrintAB()[1].Device;
  const Geometry g = kKind;
  ExpectTexts(d, {
      {212, 270, "部位別総集計表＜統合＞"},
      {5 + 62 + g.Edge(2) - 5, g.Y(0), "Fc21"},  // u / 10 + x(2)
      {5 + 62 + g.Edge(5) - 5, g.Y(0), "Fc24"},
      {5 + 62 + g.Edge(20) - 5, g.Y(0), "普通"},
      {5 + 62 + g.Edge(17) - 5, g.Y(0), "部位別計"},
      {g.Edge(2) + 92, g.Y(1), "小計"},
      {g.Edge(4) + 46, g.Y(1), "％"},
      {15, 647, "基礎"},
      {383, 647, "       5.40"},
      {751, 647, " 56.5"},  // 5.40 / 9.55 (item 0: 3.60 + 2.40 + 1.25 + 0.50 + 1.80) = 56.54
      {g.X(17), 647, "       5.40"},
      {3511, 647, " 52.4"},  // 5.40 / 10.30
      {g.X(20), 647, "      36.00"},
      {g.X(22), 647, "100.0"},  // 36.00 of item 0's 36.00 (24.00 + 12.00)
      {g.X(35), 647, "      36.00"},
      {g.X(37), 647, " 80.4"},  // 36.00 / 44.80
      {g.X(2), g.Y(17), "       9.55"},
      {g.X(4), g.Y(17), "100.0"},
      {g.X(5), g.Y(17), "       0.75"},
      {g.X(17), g.Y(17), "      10.30"},
      {g.X(35), g.Y(17), "      44.80"},
      {g.X(37), g.Y(17), "100.0"},
      {5 + 62 + g.Edge(2) - 5, g.Y(20), "捨コン"},
      {5 + 62 + g.Edge(5) - 5, g.Y(20), "捨ｺﾝ型枠長"},
      {5 + 62 + g.Edge(11) - 5, g.Y(20), "ﾗｯﾌﾟﾙｺﾝ"},
      {3143, 2867, "      18.75"},
      {g.X(19), 2867, "100.0"},
      {3143, g.Y(37), "      18.75"},
      {15, 4643, " 比率"},
      {3143, 4643, "       0.23"},
  });
  // 大梁 (kind 6): concrete 1.25 of item 0 and 0.75 of item 1 (100 % of item 1).
  ExpectTexts(d, {{g.X(2), g.Y(8), "       1.25"}, {g.X(7), g.Y(8), "100.0"}, {g.X(23), g.Y(8), "       8.80"}});
  EXPECT_TRUE(HasLine(d, 5, 405, g.Edge(38), 405));
  EXPECT_TRUE(HasLine(d, g.Edge(37), 405 + 111, g.Edge(37), 405 + 18 * 111));
  EXPECT_TRUE(HasLine(d, g.Edge(31), 405 + 21 * 111, g.Edge(31), 405 + 39 * 111));
}

TEST_F(CombinedPages, RebarPageOfAAndB) {
  auto& docs = PrintAB();
  auto& d = *docs[2].Device;
  const Geometry g = kRebar;
  ExpectTexts(d, {
      {212, 270, "部位別総集計表＜統合＞"},
      {575, g.Y(1), "    D10"},
      {g.X(4), g.Y(1), "    D13"},
      {g.X(22), g.Y(1), "   Kg計"},
      {15, 627, "基礎"},
      {575, 627, "      150.00"},
      {g.X(4), 627, "       50.00"},
      {6175, 627, "      133.75"},
      {6735, 627, " 81.8"},  // 133.75 / 163.60
      {15, g.Y(17), "鉄筋計(ｍ)"},
      {575, g.Y(17), "      150.00"},
      {6175, g.Y(17), "      163.60"},
      {6735, g.Y(17), "100.0"},
      {575, g.Y(18), "       0.560"},
      {575, g.Y(19), "       84.00"},
      {575, g.Y(20), "       4.00%"},
      {575, g.Y(21), "       87.36"},
      {575, g.Y(26), "  D10"},
      {g.X(4), g.Y(26), "D10/D13"},
      {575, g.Y(27), "        3.00"},
      {6175, g.Y(27), "        3.00"},
      {6735, g.Y(27), " 66.7"},  // 3.00 / 4.5
      {15, g.Y(42), "　　計"},
      {g.X(4), g.Y(42), "        1.50"},
      {6175, g.Y(42), "         4.5"},  // Pw: 3.00 + 1.50 with Num_Str1
      {6735, g.Y(42), "100.0"},
  });
  EXPECT_TRUE(HasLine(d, 5, 405 + 19 * 101, g.Edge(24), 405 + 19 * 101));
  EXPECT_TRUE(HasLine(d, 5, 405 + 18 * 101, g.Edge(25), 405 + 18 * 101));
  EXPECT_TRUE(HasLine(d, g.Edge(20), 405 + 26 * 101, g.Edge(20), 405 + 43 * 101));
}

// Bar rows 1..n used (n rows of 1.00 kg for 基礎), weld items 1..m used.
std::unique_ptr<TResultOut4Rec> Used(int bars, int welds, const char* weld = "1.00") {
  auto out = EmptyResultOut4();
  for (int r = 1; r <= bars; ++r) {
    out->BuiReBar[kLvl2F][r - 1] = "1.00";
    out->ItemReBarQty[r - 1] = "1.00";
    out->ItemReBarKg[r - 1] = "1.00";
  }
  for (int w = 1; w <= welds; ++w) {
    out->BuiWeld[kLvl2F][w - 1] = weld;
    out->ItemWeld[w - 1] = weld;
  }
  out->GrandReBarKg = std::to_string(bars) + ".00";
  out->GrandReBarNetKg = out->GrandReBarKg.view();
  return out;
}

TEST_F(CombinedPages, SummaryLumpsFromTheNinthBarRowAndTheFourthWeldItem) {
  const Geometry g = kSummary;
  struct Case {
    int bars, welds;
    const char* ninthName;  // heading of bar column 8
    const char* ninthValue;
    const char* ninthWeight;
    const char* ninthLoss;
    const char* fourthWeld;  // heading of weld column 3
    const char* fourthValue;
  } cases[] = {
      {8, 3, "", "", "", "", "", ""},
      {9, 4, "   B9", "       1.00", "      1.000", "     0.00%", "W4", "    1"},
      {10, 5, "   他", "       2.00", "          *", "", "他", "    2"},  // rows 9 + 10, items 4 + 5
      {12, 6, "   他", "       4.00", "          *", "", "他", "    3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bars);
    printer.Documents.clear();
    auto& d = *PrintSynthetic(SyntheticMain("合成"), *Used(c.bars, c.welds))[0].Device;
    ExpectTexts(d, {
        {g.X(24), g.Y(1), c.ninthName},
        {g.X(24), g.Y(2), c.ninthValue},
        {g.X(24), g.Y(17), c.ninthValue},
        {g.X(24), g.Y(18), c.ninthWeight},
        {g.X(24), g.Y(20), c.ninthLoss},
        {g.Edge(32), g.Y(1), c.fourthWeld},
        {g.X(32), g.Y(2), c.fourthValue},
    });
    // The headings read kg for a project in kg.
    EXPECT_EQ(TextAt(d, g.Edge(16), g.Y(0)), "鉄 　 　 筋　(Kg)");
    EXPECT_EQ(TextAt(*printer.Documents[2].Device, 15, kRebar.Y(17)), "鉄筋計(Kg)");
  }
}

// The grand 計上重量 of two projects in kg, bar row 1 at 1 kg and a loss
// rate of 4 %: the projects' 7,735.38 + 67,165.44 = 74,900.82 kg in tonnes
// with their loss, 74,900.82 x 1.04 = 77,896.8528 kg = 77.90 t. Not the
// design tonnes, 74.90, nor the projects' own loss tonnes added: 7,735.38 x
// 1.04 = 8,044.7952 kg = 8.04 t and 67,165.44 x 1.04 = 69,852.0576 kg =
// 69.85 t, together 77.89.
TEST_F(CombinedPages, TheGrandLossTonnesComeFromTheKilogramsOfBothProjectsWithTheirLoss) {
  TBukkenMainRec main = SyntheticMain("損失");
  main.LossRates[0] = "4.00";
  struct Project {
    const char* folder;
    const char* kg;      // net
    const char* tonnes;  // net kg / 1000
    const char* lossKg;  // kg x 1.04
    const char* lossT;   // loss kg / 1000
  };
  const Project projects[] = {{"S", "7735.38", "7.74", "8044.80", "8.04"},
                              {"T", "67165.44", "67.17", "69852.06", "69.85"}};
  for (const Project& p : projects) {
    auto out = Used(1, 0);
    out->BuiReBar[kLvl2F][0] = out->ItemReBarQty[0] = out->ItemReBarKg[0] = p.kg;
    out->GrandReBarKg = out->GrandReBarNetKg = p.kg;
    out->ItemReBarT[0] = out->GrandReBarT = p.tonnes;
    out->ItemReBarLossKg[0] = out->GrandReBarLossKg = p.lossKg;
    out->ItemReBarLossT[0] = out->GrandReBarLossT = p.lossT;
    WriteSyntheticProject(dir / p.folder, main, *out);
  }
  auto& docs = Print({{"損失", dir / "S/"}, {"損失", dir / "T/"}});
  ASSERT_EQ(docs.size(), 3u);
  const Geometry g = kSummary;
  ExpectTexts(*docs[0].Device, {
      {g.X(8), g.Y(22), "      77.90"},   // 計上重量 of bar row 1
      {g.X(26), g.Y(22), "      77.90"},  // and of all rows
  });
  EXPECT_EQ(TextAt(*docs[2].Device, kRebar.X(2), kRebar.Y(22)), "       77.90");
  EXPECT_EQ(TextAt(*docs[2].Device, kRebar.X(22), kRebar.Y(22)), "       77.90");
}

TEST_F(CombinedPages, WeldTextsOnTheSummaryAndTheRebarPage) {
  // Twelve welds of one item, stored "12.00" after the run's addition.
  auto out = Used(1, 1, "12");
  auto& docs = PrintSynthetic(SyntheticMain("圧接"), *out);
  ASSERT_EQ(docs.size(), 3u);
  EXPECT_EQ(TextAt(*docs[0].Device, kSummary.X(29), kSummary.Y(2)), "   12");
  EXPECT_EQ(TextAt(*docs[2].Device, kRebar.X(2), kRebar.Y(27)), "       12.00");
  EXPECT_EQ(TextAt(*docs[2].Device, kRebar.X(22), kRebar.Y(42)), "        12.0");  // Pw, Num_Str1
}

TEST_F(CombinedPages, KindNamesOfNineBytesAreSmaller) {
  ZatsuNames[0] = "雑部１２a";   // 9 bytes
  ZatsuNames[1] = "雑部１２";    // 8 bytes
  auto& docs = PrintSynthetic(SyntheticMain("名称"), *Used(1, 0));
  for (std::size_t page = 0; page < docs.size(); ++page) {
    SCOPED_TRACE(page);
    auto texts = Texts(*docs[page].Device);
    ASSERT_NE(FindText(texts, "雑部１２a"), nullptr);
    EXPECT_EQ(FindText(texts, "雑部１２a")->Font.Size(), page == 2 ? 9 : 8);  // the rebar page keeps 9
    EXPECT_EQ(FindText(texts, "雑部１２")->Font.Size(), 9);
  }
}

TEST_F(CombinedPages, RebarPagesAndTheirTables) {
  const Geometry g = kRebar;
  struct Case {
    int bars, welds;
    std::vector<bool> rebarTables;  // per printed rebar page: has the rebar table
    std::vector<std::string> firstBarName, firstWeldName;
  } cases[] = {
      {7, 3, {true}, {"     B1"}, {"   W1"}},
      {10, 10, {true}, {"     B1"}, {"   W1"}},
      {11, 11, {true, true}, {"     B1", "    B11"}, {"   W1", "  W11"}},
      {15, 0, {true, true}, {"     B1", "    B11"}, {"", ""}},
      {25, 0, {true, true}, {"     B1", "    B11"}, {"", ""}},
      {8, 23, {true, false, false}, {"     B1", "", ""}, {"   W1", "  W11", "  W21"}},
      {0, 5, {}, {}, {}},  // welds without rebar: no page
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.bars) + " bars, " + std::to_string(c.welds) + " welds");
    printer.Documents.clear();
    auto& docs = PrintSynthetic(SyntheticMain("頁"), *Used(c.bars, c.welds));
    ASSERT_EQ(docs.size(), 2 + c.rebarTables.size());
    for (std::size_t p = 0; p < c.rebarTables.size(); ++p) {
      SCOPED_TRACE(p);
      auto& d = *docs[2 + p].Device;
      EXPECT_EQ(TextAt(d, 212, 270) == "部位別総集計表＜統合＞", c.rebarTables[p]);
      EXPECT_EQ(TextAt(d, g.X(2), g.Y(1)), c.firstBarName[p]);
      EXPECT_EQ(TextAt(d, g.X(2), g.Y(26)), c.firstWeldName[p]);
      EXPECT_EQ(HasLine(d, 5, 405, g.Edge(25), 405), c.rebarTables[p]);
      if (c.rebarTables[p]) {
        // The kind weight and the totals are the same on both rebar pages.
        EXPECT_EQ(TextAt(d, g.X(22), g.Y(2)), PadLeft(std::to_string(c.bars) + ".00", 12));
        EXPECT_EQ(TextAt(d, g.X(24), g.Y(2)), "100.0");
      }
    }
  }
  // 25 rows: the second page shows rows 11..20; 21..25 have no column.
  printer.Documents.clear();
  auto& docs = PrintSynthetic(SyntheticMain("頁"), *Used(25, 0));
  EXPECT_EQ(TextAt(*docs[3].Device, g.X(20), g.Y(1)), "    B20");
  EXPECT_EQ(FindText(Texts(*docs[3].Device), "    B21"), nullptr);
}

TEST_F(CombinedPages, SharesWithAZeroDivisorStayEmpty) {
  // Negative amounts can make a total zero while a cell is not: 基礎 +1.00 and
  // 柱 -1.00 of bar row 1 in kg.
  auto out = Used(1, 0);
  out->BuiReBar[kLvl2C][0] = "-1.00";
  out->ItemReBarQty[0] = "0.00";
  out->ItemReBarQty[1] = "1.00";  // keeps a used row, so the rebar page prints
  out->GrandReBarNetKg = "0.00";
  out->BuiCon[kLvl2F][0] = "2.00";
  out->BuiCon[kLvl2C][0] = "-2.00";
  auto& docs = PrintSynthetic(SyntheticMain("零"), *out);
  ASSERT_EQ(docs.size(), 3u);
  EXPECT_EQ(TextAt(*docs[1].Device, kKind.X(2), kKind.Y(2)), "       2.00");
  EXPECT_EQ(TextAt(*docs[1].Device, kKind.X(4), kKind.Y(2)), "");
  EXPECT_EQ(TextAt(*docs[2].Device, kRebar.X(22), kRebar.Y(2)), "        1.00");
  EXPECT_EQ(TextAt(*docs[2].Device, kRebar.X(24), kRebar.Y(2)), "");
}

TEST_F(CombinedPages, OnThePdfPrinterEachPageIsAFile) {
  WriteProjectA(dir / "A");
  WriteProjectB(dir / "B");
  std::vector<std::string> files;
  platform::gfx::SetPdfWrittenHandler([&](const std::string& path) { files.push_back(path); });
  platform::gfx::Printer().UsePdf();
  TProgramReportPrinter pdf;
  auto data = ReadAllPrintProjects({{"試験物件", dir / "A/"}, {"第二物件", dir / "B/"}}, messages);
  ASSERT_NE(data, nullptr);
  PrintAllPrintPages(pdf, *data);
  platform::gfx::SetPdfWrittenHandler({});
  ASSERT_EQ(files.size(), 3u);
  for (const std::string& f : files) EXPECT_TRUE(platform::fs::FileExists(f)) << f;
  const std::string text = PdfPageText(files[0]);
  EXPECT_NE(text.find(platform::text::ToUtf8("部位別総集計表＜統合＞")), std::string::npos) << text;
  EXPECT_NE(text.find("10.30"), std::string::npos);
  EXPECT_GT(PdfPageInk(files[0], "combined_summary", 0.0, 0.0, 1.0, 1.0), 0.0);
  PdfPageInk(files[1], "combined_kind_page", 0.0, 0.0, 1.0, 1.0);
  PdfPageInk(files[2], "combined_rebar_page", 0.0, 0.0, 1.0, 1.0);
  for (const std::string& f : files) ExpectInkOnPrintableArea(platform::fs::OsPath(f));
}

}  // namespace
}  // namespace vorn::test
