// Every member-list page kind with the longest texts its fields hold: no
// text runs over a column line into the next cell. Texts are measured as the
// PDF printer draws them (its own canvas, at its page size), so the fitting
// is checked against the font the pages are printed in.

#include <memory>

#include "lists/print/member_add_pages.h"
#include "lists/print/member_rebar_pages.h"
#include "member_page_fixture.h"
#include "platform/fs/files.h"
#include "platform/gfx/printer.h"
#include "platform/text/cp932.h"
#include "support/pdf_ink.h"
#include "support/run_command.h"
#include "support/text_over_lines.h"

namespace vorn::test {
namespace {

namespace gfx = platform::gfx;

// The PDF printer's landscape page, recorded job by job and measured with its canvas.
class MeasuredPage : public TPlanPrintDevice {
 public:
  MeasuredPage(gfx::TCanvas& real, int width, int height) : canvas(real), width_(width), height_(height) {}
  void BeginDoc() override {
    canvas.Clear();
    canvas.Font = gfx::TFont();
    canvas.Font.PixelsPerInch = 600;
    canvas.Font.SetSize(10);
  }
  void EndDoc() override { jobs.push_back(canvas.Calls); }
  void Abort() override {}
  gfx::TCanvas& Canvas() override { return canvas; }
  int PageWidth() const override { return width_; }
  int PageHeight() const override { return height_; }
  bool Landscape() const override { return true; }

  MeasuringCanvas canvas;
  std::vector<Calls> jobs;

 private:
  int width_, height_;
};

// The longest content of a bar row: two four-character designations, two
// five-digit values and a five-digit multiplier.
TLstBarRow LongRow(std::uint8_t mode = 0) {
  TLstBarRow r{};
  r.Dia1 = 1;
  r.Dia2 = 2;
  r.Value1 = 30000;
  r.Value2 = 30000;
  r.Mode = mode;
  r.DiaCount = 2;
  r.Times = 30000;
  return r;
}

THoopLine LongHoop() {
  THoopLine h{};
  h.Dia = 1;
  h.Value = 30000;
  h.DiaCount = 1;
  h.CountX = 30000;
  h.CountY = 30000;
  h.AdjustX = 99.99f;
  h.AdjustXTimes = 30000;
  h.AdjustY = 99.99f;
  h.AdjustYTimes = 30000;
  return h;
}

class CellFitTest : public MemberPageTest {
 protected:
  void SetUp() override {
    MemberPageTest::SetUp();
    measure.UsePdf();
    measure.SetOrientation(gfx::poLandscape);
    measure.BeginDoc();
    page = std::make_unique<MeasuredPage>(measure.Canvas(), measure.PageWidth(), measure.PageHeight());
    BarNames[1] = "SD29";
    BarNames[2] = "SD32";
    BarNames[10] = "D10";
    KataNames[1] = "型枠型枠";  // 8 bytes, the field's capacity
    concrete = {"Ｆｃ３", "Ｆｃ２４"};
    Bukken.Build = "試験物件";
    FloorNames[2] = "ＰＨ１２";
  }
  void TearDown() override { measure.Abort(); }

  // Every text of every job: its ink (leading blanks left out) does not reach
  // over a vertical line it starts left of. `spans` lets a text that the
  // page's layout stands over empty cells pass lines left of a bound.
  void ExpectNoTextCrossesALine(const std::string& what,
                                const std::function<int(const std::string&)>& spans = nullptr) {
    test::ExpectNoTextCrossesALine(page->jobs, page->canvas, what, spans);
  }

  // The basic-data and the rebar pages of a kind, each checked.
  void ExpectBothPagesFit(const std::string& what, std::int32_t floor, std::int32_t kind) {
    page->jobs.clear();
    PrintMemberBasicData(lists, *page, concrete, floor, kind);
    ExpectNoTextCrossesALine(what + " basic data");
    page->jobs.clear();
    PrintMemberRebarData(lists, *page, floor, kind);
    ExpectNoTextCrossesALine(what + " rebar");
  }

  gfx::TPrinter measure;
  std::unique_ptr<MeasuredPage> page;
};

TEST_F(CellFitTest, FootingPages) {
  TFootingLstRec f = Named<TFootingLstRec>("ＷＷＷ");
  for (float* v : {&f.SizeX, &f.SizeY, &f.SizeZ, &f.H1, &f.H2, &f.H3, &f.CutAX, &f.CutAY, &f.CutBX, &f.CutBY,
                   &f.CutCX, &f.CutCY, &f.CutDX, &f.CutDY})
    *v = 999.999f;
  for (TLstBarRow* r : {&f.BaseBarX, &f.BaseBarY, &f.SkirtBarX, &f.SkirtBarY, &f.DiamondBar, &f.HoopBar}) *r = LongRow();
  f.CalcConcrete = f.CalcForm = f.CalcSoil = 1;
  f.FormKind = 1;
  f.ConcreteKind = 2;
  lists.FootingList = {f, f};
  ExpectBothPagesFit("footing", 0, kListFooting);
}

TEST_F(CellFitTest, ColumnAndPedestalPages) {
  TColumnLstRec c = Named<TColumnLstRec>("ＷＷＷ");
  for (float* v : {&c.SizeX, &c.SizeY, &c.SizeZ, &c.HoopX, &c.HoopY}) *v = 999.999f;
  for (TLstBarRow* r : {&c.MainBarA, &c.MainBarB, &c.FootBar, &c.HeadBar, &c.CHoopOuterBar, &c.GHoopOuterBar,
                        &c.DiamondBar, &c.TieBarX, &c.TieBarY})
    *r = LongRow();
  c.FormKind = 1;
  c.ConcreteKind = 2;
  THoopLstRec h{};
  for (THoopLine& l : h.Lines) l = LongHoop();
  TColumnAddLstRec a{};
  a.MainBarC = a.MainBarD = LongRow();
  // The text the fault was seen with: 縦巾止 D10@150×100 beside the CHoop cell.
  TColumnLstRec usual = Named<TColumnLstRec>("C1");
  usual.TieBarY.Dia1 = 10;
  usual.TieBarY.Value1 = 150;
  usual.TieBarY.Mode = 1;
  usual.TieBarY.DiaCount = 1;
  usual.TieBarY.Times = 100;
  THoopLstRec usualHoop{};
  usualHoop.Lines[0].Dia = 10;
  usualHoop.Lines[0].Value = 100;
  usualHoop.Lines[0].Mode = 1;
  usualHoop.Lines[0].DiaCount = 1;
  usualHoop.Lines[0].CountX = usualHoop.Lines[0].CountY = 2;
  lists.ColumnLists[2] = {c, usual};
  lists.ColumnHoopLists[2] = {h, usualHoop};
  lists.ColumnAddLists[2] = {a, TColumnAddLstRec{}};
  ExpectBothPagesFit("column", 2, kListColumn);
  ASSERT_EQ(page->jobs.size(), 1u);
  EXPECT_TRUE(HasText(page->jobs[0], "D10@150×100")) << "the usual text is whole";

  TBColumnLstRec p = Named<TBColumnLstRec>("ＷＷＷ");
  for (float* v : {&p.SizeX, &p.SizeY, &p.SizeZ, &p.HoopX, &p.HoopY, &p.TopLevel, &p.MainBarRise}) *v = 999.999f;
  for (TLstBarRow* r : {&p.MainBarA, &p.MainBarB, &p.GHoopOuterBar, &p.DiamondBar, &p.TieBarX, &p.TieBarY})
    *r = LongRow();
  p.FormKind = 1;
  p.ConcreteKind = 2;
  TBHoopLstRec ph{};
  for (THoopLine& l : ph.Lines) l = LongHoop();
  lists.PedestalLists[2] = {p};
  lists.PedestalHoopLists[2] = {ph};
  lists.PedestalAddLists[2] = {a};
  ExpectBothPagesFit("pedestal", 2, kListPedestal);
}

TEST_F(CellFitTest, GirderPages) {
  TGirderLstRec g = Named<TGirderLstRec>("ＷＷＷ");
  for (float* v : {&g.WidthA, &g.DepthA, &g.StpWidthA, &g.StpHeightA, &g.TopLevel, &g.WidthB, &g.DepthB,
                   &g.StpWidthB, &g.StpHeightB, &g.WidthC, &g.DepthC, &g.StpWidthC, &g.StpHeightC})
    *v = 999.999f;
  g.HaunchA = "9999999999";
  g.HaunchC = "9999999999";
  for (TLstBarRow* r : {&g.TopBarA, &g.TopBarB, &g.TopBarC, &g.BottomBarA, &g.BottomBarB, &g.BottomBarC, &g.WebBar,
                        &g.TieBarA, &g.TieBarB, &g.TieBarC, &g.StpBarA, &g.StpBarB, &g.StpBarC, &g.SubStpBarA,
                        &g.SubStpBarB, &g.SubStpBarC})
    *r = LongRow();
  g.StrShape = 2;  // スパイラル
  g.FormKind = 1;
  g.ConcreteKind = 2;
  lists.GirderLists[2] = {g};
  lists.NunoLists[2] = {TNunoLstRec{}};
  ExpectBothPagesFit("girder", 2, kListGirder);
}

TEST_F(CellFitTest, WallPage) {
  TWallLstRec w = Named<TWallLstRec>("ＷＷＷ");
  w.ThickTop = w.ThickBottom = 999.999f;
  w.TaperHeight = "9999999999";
  for (TLstBarRow* r : {&w.VertOuter, &w.VertInner, &w.HorzOuter, &w.HorzInner, &w.TieBar, &w.OpenVert, &w.OpenHorz,
                        &w.OpenDiag})
    *r = LongRow(1);
  w.CalcConcrete = w.CalcForm = w.CalcSoil = 1;
  w.FormKind = 1;
  w.ConcreteKind = 2;
  lists.WallList = {w};
  PrintMemberBasicData(lists, *page, concrete, 0, kListWall);
  ExpectNoTextCrossesALine("wall");
}

TEST_F(CellFitTest, MatSlabAndSlabPages) {
  TSlabLstRec s = Named<TSlabLstRec>("ＷＷＷ");
  s.Thickness = 999.999f;
  for (TLstBarRow* r : {&s.ShortTop1, &s.ShortTop2, &s.ShortTop3, &s.ShortBottom1, &s.ShortBottom2, &s.ShortBottom3,
                        &s.LongTop1, &s.LongTop2, &s.LongTop3, &s.LongBottom1, &s.LongBottom2, &s.LongBottom3,
                        &s.ShortShoulder, &s.LongShoulder})
    *r = LongRow(1);
  s.BendShortRev = s.BendLongRev = 1;
  s.FormKind = 1;
  s.ConcreteKind = 0;  // the long text of a slab without its own concrete
  TVoidSlabLstRec v{};
  for (TLstBarRow* r : {&v.ShortTop4, &v.ShortBottom4, &v.LongTop4, &v.LongBottom4, &v.ShortTie1, &v.ShortTie2,
                        &v.ShortTie3, &v.ShortTie4, &v.LongTie1, &v.LongTie2, &v.LongTie3, &v.LongTie4})
    *r = LongRow(1);
  for (TValuePair& p : v.VoidCounts1) p = {30000, 30000};
  for (TValuePair& p : v.VoidCounts2) p = {30000, 30000};
  v.EndTopA = v.EndTopB = v.EndBottomA = v.EndBottomB = "9999999999";
  for (int i = 0; i < 5; ++i) {
    v.OpenPos[i] = "D";
    v.OpenX[i] = v.OpenY[i] = 999.999f;
  }
  TSlabLstRec plain = Named<TSlabLstRec>("S2");  // a cell with its designation and count on one line
  plain.ShortTop1 = LongRow(1);
  plain.ShortTop1.DiaCount = 2;
  lists.RPlateList = {s};
  lists.RPlateVoidList = {v};
  lists.SlabList = {s, plain};
  lists.SlabVoidList = {v, TVoidSlabLstRec{}};
  // The concrete name and the end settings stand over the empty cells of
  // columns 2 to 5, where the page's lines run through; they end before the
  // bar cells' line at 6 B.
  const int sixB = 6 * (measure.PageWidth() / 26);
  auto spans = [sixB](const std::string& text) {
    return text == "コンクリ種類は仕様による" || text.rfind("端部設定", 0) == 0 ? sixB : 0;
  };
  for (std::int32_t kind : {kListRPlate, kListSlab}) {
    page->jobs.clear();
    PrintMemberBasicData(lists, *page, concrete, 0, kind);
    ExpectNoTextCrossesALine(kind == kListRPlate ? "mat slab" : "slab", spans);
  }
}

TEST_F(CellFitTest, AdditionalPartPage) {
  TFootingLstRec f = Named<TFootingLstRec>("ＷＷＷ");
  f.ConcreteKind = 2;
  for (int l = 0; l < kAddPartRows; ++l) {
    f.AddPart.ConFormula[l] = "99999.99*99999.99*99999.9";  // 25 characters
    f.AddPart.ConTimes[l] = "999999999999999";             // 15
  }
  lists.FootingList = {f};
  TAddPrintRun run;
  PrintMemberAddData(lists, *page, concrete, run, 1, kListFooting);
  ExpectNoTextCrossesALine("additional parts");
}

// The column rebar page printed: the usual tie text whole and smaller in its
// cell, the frame and every text on the printable area of the sheet.
TEST_F(CellFitTest, ColumnRebarPageOnThePdfPrinter) {
  TColumnLstRec c = Named<TColumnLstRec>("C1");
  c.TieBarX.Dia1 = c.TieBarY.Dia1 = 10;
  c.TieBarX.Value1 = c.TieBarY.Value1 = 150;
  c.TieBarX.Mode = c.TieBarY.Mode = 1;
  c.TieBarX.DiaCount = c.TieBarY.DiaCount = 1;
  c.TieBarX.Times = c.TieBarY.Times = 100;
  THoopLstRec h{};
  for (THoopLine& l : h.Lines) {
    l.Dia = 10;
    l.Value = 100;
    l.Mode = 1;
    l.DiaCount = 1;
    l.CountX = l.CountY = 2;
  }
  lists.ColumnLists[2] = {c, c};
  lists.ColumnHoopLists[2] = {h, h};
  lists.ColumnAddLists[2] = {TColumnAddLstRec{}, TColumnAddLstRec{}};
  gfx::TPrinter printer;
  printer.UsePdf();
  TPrinterPlanDevice device(printer, "柱リスト");
  PrintMemberRebarData(lists, device, 2, kListColumn);
  const std::string pdf = platform::fs::OsPath(printer.LastPdfFile());
  ExpectInkOnPrintableArea(pdf);
  KeepPagePng(pdf, "member_column_rebar");
  const std::string text = RunCommand("pdftotext -enc UTF-8 '" + pdf + "' - 2>/dev/null");
  EXPECT_NE(text.find(platform::text::ToUtf8("D10@150×100")), std::string::npos) << text;
}

}  // namespace
}  // namespace vorn::test
