// The pictures as the member-list window shows them: the window calls the
// installed member pictures from its paint boxes; screenshots of the pages.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "fixtures/bar_rows.h"
#include "lists/list_window_fixture.h"
#include "lists/pictures/member_pictures.h"
#include "lists/pictures/picture_calls.h"
#include "lists/pictures/column_pictures.h"
#include "lists/pictures/girder_pictures.h"
#include "lists/pictures/picture_drawing.h"
#include "lists/pictures/void_picture.h"
#include "platform/gfx/recording_canvas.h"

namespace vorn {
namespace {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

// The member pictures, with a record of what the window asked of them.
class WatchedPictures : public TMemberPictures {
 public:
  void FootingPic_Setup(const TMemberLists& m) override {
    calls.push_back("FootingSetup");
    TMemberPictures::FootingPic_Setup(m);
  }
  void FootingPic_Paint2(gfx::TCanvas& c, int w, int h, gfx::TColor bg) override {
    calls.push_back("Footing2");
    TMemberPictures::FootingPic_Paint2(c, w, h, bg);
  }
  void FootingPic_Paint3(gfx::TCanvas& c, int w, int h, gfx::TColor bg) override {
    calls.push_back("Footing3");
    TMemberPictures::FootingPic_Paint3(c, w, h, bg);
  }
  void VoidPic_Paint(gfx::TCanvas& c, int fw, int fh, gfx::TColor bg, const TVoidLstRec& v, const std::string& pitch,
                     std::int32_t n, std::int32_t box, float w, float g) override {
    calls.push_back("Void" + std::to_string(box));
    TMemberPictures::VoidPic_Paint(c, fw, fh, bg, v, pitch, n, box, w, g);
  }
  std::size_t Count(const std::string& name) const { return std::count(calls.begin(), calls.end(), name); }
  std::vector<std::string> calls;
};

class ListWindowPicturesTest : public test::ListWindowTest {
 protected:
  void SetUp() override {
    test::ResetProgramTables();
    BuildFloorNames(1, 3, 0);
    BarNames[1] = "D10";
    BarNames[2] = "D13";
    files.WorkDir = dir.path();
    files.FloorCount = FloorCount;
    InstallListPictures(&pictures);
  }
  void TearDown() override {
    form.reset();
    InstallListPictures(nullptr);
  }
  // Every pixel of the 4 x 4 dot box but its corners (a disc) shows the colour.
  static void ExpectDotFilled(ui::TPaintBox& box, int left, int top, gfx::TColor colour) {
    for (int y = top; y < top + 4; ++y)
      for (int x = left; x < left + 4; ++x) {
        const bool corner = (x == left || x == left + 3) && (y == top || y == top + 3);
        if (!corner) {
          EXPECT_EQ(box.ShownPixel(x, y), colour) << "(" << x << ", " << y << ")";
        }
      }
  }

  WatchedPictures pictures;
};

TEST_F(ListWindowPicturesTest, FootingPageDrawsPlanAndSectionOnceWhenAnEntryIsShown) {
  TFootingLstRec f{};
  f.Name = "F1";
  f.SizeX = f.SizeY = 1.8f;
  f.H1 = 0.6f;
  f.H2 = 0.3f;
  f.H3 = -1.5f;
  f.BaseBarX = test::CountRow(2, 5);
  f.BaseBarY = test::CountRow(2, 5);
  f.SkirtBarX = test::CountRow(1, 4);
  f.SkirtBarY = test::CountRow(1, 4);
  f.HoopBar = test::CountRow(1, 3);
  files.FootingList = {f};
  files.SaveMemberLists(kListFooting);

  // Before any entry is shown the boxes draw nothing.
  ListPageKind = kListFooting;
  form = std::make_unique<TListMenu>(nullptr, dir.path());
  EXPECT_EQ(form->PictureStale, 0);
  form->pbPic2.Repaint();
  form->pbPic3.Repaint();
  EXPECT_EQ(pictures.calls, std::vector<std::string>{});
  form->pbPic2Paint();
  form->pbPic3Paint();
  EXPECT_EQ(pictures.calls, std::vector<std::string>{});

  form->Show();
  driver.ProcessEvents();
  pictures.calls.clear();
  ShowEntry(0);
  EXPECT_EQ(pictures.Count("FootingSetup"), 2u);
  EXPECT_EQ(pictures.Count("Footing2"), 1u);
  EXPECT_EQ(pictures.Count("Footing3"), 1u);
  EXPECT_EQ(form->PictureStale, 0);
  // Nothing asks for them again until the entry changes.
  pictures.calls.clear();
  driver.ProcessEvents();
  EXPECT_EQ(pictures.calls, std::vector<std::string>{});

  // The section's base dots stand where its routine puts them on this box.
  ui::TPaintBox& box = form->pbPic3;
  gfx::TRecordingCanvas rec;
  FootingPic_Paint3(FootingPic_Setup(f), rec, box.Width(), box.Height(), box.Color());
  const std::vector<test::TDot> dots = test::Dots(test::Take(rec));
  ASSERT_EQ(dots.size(), 5u);
  for (const test::TDot& d : dots) {
    // Navy outline round the box's own ground: the box's edge pixels are navy.
    EXPECT_EQ(box.ShownPixel(d.left + 1, d.top), kPicNavy) << d;
    EXPECT_EQ(box.ShownPixel(d.left, d.top + 1), kPicNavy) << d;
  }
  EXPECT_EQ(box.ShownPixel(box.Width() - 10, box.Height() - 10), gfx::ColorToRGB(box.Color()));
  Screenshot("list_pictures_footing.png");
  Screenshot(form->pbPic2, "list_pictures_footing_plan.png");
  Screenshot(form->pbPic3, "list_pictures_footing_section.png");
}

// A footing whose list file holds a size the editor never accepts: both
// boxes show their frame and the message, which fits inside the frame.
TEST_F(ListWindowPicturesTest, AFootingWithADamagedSizeShowsTheFrameAndTheMessage) {
  TFootingLstRec f{};
  f.Name = "F1";
  f.SizeX = 1e30f;
  f.SizeY = 1.8f;
  f.H1 = 0.6f;
  f.BaseBarX = test::CountRow(2, 2000000000);
  files.FootingList = {f};
  files.SaveMemberLists(kListFooting);
  Open(kListFooting);
  ShowEntry(0);
  for (ui::TPaintBox* box : {&form->pbPic2, &form->pbPic3}) {
    gfx::TRecordingCanvas rec;
    FootingPic_Paint2(FootingPic_Setup(f), rec, box->Width(), box->Height(), box->Color());
    const std::vector<test::TText> texts = test::Texts(test::Take(rec));
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "寸法が範囲外です");
    const int right = texts[0].x + box->Canvas().TextWidth(texts[0].text);
    EXPECT_LT(right, box->Width() - 3) << "the message runs over the frame";
    EXPECT_EQ(box->ShownPixel(2, box->Height() / 2), gfx::clBlack);                  // the frame
    EXPECT_EQ(box->ShownPixel(box->Width() - 3, box->Height() / 2), gfx::clBlack);  // its right edge
  }
  Screenshot(form->pbPic2, "list_pictures_footing_refused.png");
}

TEST_F(ListWindowPicturesTest, VoidSheetDrawsEachBlockInItsBox) {
  TVoidLstRec v{};
  v.Name = "VS1";
  v.VoidD = 0.25f;
  v.InputPitch = 900;
  for (int k = 0; k < 6; ++k) {
    TVoidBand& band = v.Groups[k];
    band.VoidCount = 3;
    band.VoidWidth = 0.2f;
    band.VoidSpacing = 0.1f;
    band.BarLines[0].Dias[0] = 2;
    band.BarLines[0].Dias[1] = 2;
    band.BarLines[0].Counts[0] = 2;
    band.BarLines[0].Counts[1] = 3;
    band.BarLines[0].DiaCount = 2;
    band.BarLines[1].Dias[0] = 1;
    band.BarLines[1].Dias[1] = 1;
    band.BarLines[1].Counts[0] = 3;
    band.BarLines[1].Counts[1] = 3;
    band.BarLines[1].DiaCount = 2;
  }
  files.VoidList = {v};
  files.SaveMemberLists(kListVoid);
  Open(kListFooting);
  form->ListKind = kListVoid;
  form->ShowPageOfKind();
  form->SetupListPage();
  form->LoadKind(kListVoid);
  driver.ProcessEvents();
  pictures.calls.clear();
  ShowEntry(0);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(pictures.Count("Void" + std::to_string(k)), 1u) << k;
  EXPECT_EQ(form->ControlText("edVoidInputPitch"), "900");

  // Every box takes the first box's frame; a green rib dot of box 1 and a
  // navy over-void dot of box 5 are filled where the routine puts them.
  ui::TPaintBox& first = *form->pbVoid[1];
  auto dotsOf = [&](int k) {
    gfx::TRecordingCanvas rec;
    const TVoidBand& band = form->Lists.VoidBuf.Groups[k - 1];
    VoidPic_Paint(rec, first.Width(), first.Height(), form->pbVoid[k]->Color(), form->Lists.VoidBuf, "900",
                  band.VoidCount, k, band.VoidWidth, band.VoidSpacing);
    return test::Dots(test::Take(rec));
  };
  const auto dots1 = dotsOf(1);
  const auto green = std::find_if(dots1.begin(), dots1.end(), [](const test::TDot& d) { return d.pen == kPicGreen; });
  ASSERT_NE(green, dots1.end());
  ExpectDotFilled(first, green->left, green->top, kPicGreen);
  const auto dots5 = dotsOf(5);
  const auto navy = std::find_if(dots5.begin(), dots5.end(), [](const test::TDot& d) { return d.pen == kPicNavy; });
  ASSERT_NE(navy, dots5.end());
  ExpectDotFilled(*form->pbVoid[5], navy->left, navy->top, kPicNavy);

  for (const std::string& problem : ui::testing::UiDriver::LayoutProblems(*form))
    if (problem.find("Void") != std::string::npos) ADD_FAILURE() << problem;
  Screenshot("list_pictures_void.png");
  Screenshot(*form->pbVoid[1], "list_pictures_void_box1.png");
  Screenshot(*form->pbVoid[5], "list_pictures_void_box5.png");
}

// The column page: a 600 x 600 column with 12 bars, then one with an arched
// top; the pedestal page shows its foot section and leaves the head empty.
TEST_F(ListWindowPicturesTest, ColumnAndPedestalPages) {
  Bukken.Kaisu1 = 1;
  TColumnLstRec rect{};
  rect.Name = "C1";
  rect.Shape = 1;
  rect.SizeX = rect.SizeY = 0.6f;
  rect.MainBarA = test::CountRow(2, 12);
  rect.CHoopOuterBar = test::CountRow(1, 1);
  TColumnLstRec arched = rect;
  arched.Name = "C2";
  arched.Shape = 3;
  arched.SizeX = 0.8f;
  arched.SizeY = 0.4f;
  arched.SizeZ = 0.4f;
  THoopLstRec hoops{};
  hoops.Lines[0] = {1, 100, 0, {}, 1, 3, 2, 0, 0, 0, 0};
  hoops.Lines[2] = {1, 100, 0, {}, 1, 2, 2, 0, 0, 0, 0};
  files.BasementCount = 1;
  SaveColumns(2, {rect, arched}, {hoops, hoops});
  Open(kListColumn);
  ShowEntry(0);
  EXPECT_EQ(form->PictureStale, 0);
  // The foot section's bars where the section routine puts them on this box.
  ui::TPaintBox& foot = form->pbPic2;
  gfx::TRecordingCanvas rec;
  ColumnPic_Paint2(ColumnPic_Setup(form->Lists), rec, foot.Width(), foot.Height(), foot.Color());
  const std::vector<gfx::TPoint> bars = test::Circles(test::Take(rec));
  ASSERT_EQ(bars.size(), 12u);
  for (const gfx::TPoint& p : bars) EXPECT_EQ(foot.ShownPixel(p.X - 3, p.Y), gfx::clBlack) << p.X << "," << p.Y;
  Screenshot("list_pictures_column_rectangle.png");
  ShowEntry(1);
  EXPECT_EQ(pictures.Column.Kind, 3);
  Screenshot("list_pictures_column_arched.png");

  form->pcListControl.SetActivePageIndex(kListPedestal - 1);
  form->pcListControl.OnChange(&form->pcListControl);
  driver.ProcessEvents();
  ShowEntry(0);
  EXPECT_TRUE(pictures.Column.Pedestal);
  ui::TPaintBox& head = form->pbPic3;
  const gfx::TColor ground = gfx::ColorToRGB(head.Color());
  for (int y = 0; y < head.Height(); y += 3)
    for (int x = 0; x < head.Width(); x += 3) ASSERT_EQ(head.ShownPixel(x, y), ground) << x << "," << y;
  Screenshot("list_pictures_pedestal.png");
}

// A foundation girder on floor 1 with its strip footing. The footing comes
// from the saved list: entries registered but not saved, and a changed count
// table in memory, stay as the editor holds them.
TEST_F(ListWindowPicturesTest, GirderPageWithTheStripFootingOfTheSavedList) {
  TFootingLstRec f1{};
  f1.Name = "F1";
  f1.SizeX = 1.2f;
  f1.H1 = 0.3f;
  f1.H2 = 0.2f;
  files.FootingList = {f1};
  files.SaveMemberLists(kListFooting);
  TGirderLstRec g{};
  g.Name = "FG1";
  g.WidthA = g.WidthB = g.WidthC = g.StpWidthA = g.StpWidthB = g.StpWidthC = 0.4f;
  g.DepthA = g.DepthC = g.StpHeightA = g.StpHeightC = 1.0f;
  g.DepthB = g.StpHeightB = 0.8f;
  g.TopLevel = -0.1f;
  g.TopBarA = g.TopBarB = g.TopBarC = test::CountRow(3, 4);
  g.BottomBarA = g.BottomBarB = g.BottomBarC = test::CountRow(3, 4, 2, 2);
  g.WebBar = test::CountRow(1, 4);
  g.StpBarA = g.StpBarB = g.StpBarC = test::CountRow(1, 200);
  g.SubStpBarB = test::CountRow(1, 200);
  g.SubStpBarB.Times = 2;
  files.GirderLists[1] = {g};
  TNunoLstRec nuno{};
  nuno.StripFootingName = "F1";
  files.NunoLists[1] = {nuno};
  files.SaveMemberLists(kListGirder);
  Open(kListGirder);
  ASSERT_EQ(form->Lists.CurFloor, 1);
  ShowEntry(0);
  EXPECT_TRUE(pictures.Girder.Footing);
  EXPECT_FLOAT_EQ(pictures.Girder.FootWidth, 1.2f);
  Screenshot("list_pictures_girder.png");

  // Unsaved in the editor: a registered second girder, another F1 and a
  // count table that no longer matches the files.
  TMemberLists& lists = form->Lists;
  TGirderLstRec g2 = g;
  g2.Name = "FG2";
  lists.GirderLists[1].push_back(g2);
  lists.NunoLists[1].push_back(nuno);
  lists.FootingList[0].SizeX = 2.0f;
  lists.ListCounts.Counts[kCountFooting] = 7;
  lists.ListCounts.Counts[kCountGirderBase + 1] = 2;
  const TSecNumLstFile counts = lists.ListCounts;
  pictures.calls.clear();
  form->RedrawPictures(true);
  driver.ProcessEvents();
  EXPECT_EQ(form->PictureStale, 0);
  EXPECT_EQ(std::memcmp(&lists.ListCounts, &counts, sizeof counts), 0);
  EXPECT_EQ(form->ListKind, kListGirder);
  ASSERT_EQ(lists.GirderLists[1].size(), 2u);
  ASSERT_EQ(lists.FootingList.size(), 1u);
  EXPECT_FLOAT_EQ(lists.FootingList[0].SizeX, 2.0f);
  // The footing the saved file names.
  EXPECT_FLOAT_EQ(pictures.Girder.FootWidth, 1.2f);
  TFootingLstRec saved{};
  ASSERT_TRUE(FindSavedStripFooting(dir.path(), "F1", saved));
  EXPECT_FLOAT_EQ(saved.SizeX, 1.2f);
}

// A girder on the girder page, its three pictures at the foot of the page:
// on a screen lower than the window (1366 x 768) they stand partly below the
// fold, and a person scrolls down to them. Every part the scroll brings into
// view shows the picture, as a fresh drawing of the entry does.
TEST_F(ListWindowPicturesTest, GirderPicturesScrolledIntoViewAreWhole) {
  TGirderLstRec g{};
  g.Name = "FG1";
  g.WidthA = g.WidthB = g.WidthC = g.StpWidthA = g.StpWidthB = g.StpWidthC = 0.4f;
  g.DepthA = g.DepthB = g.DepthC = g.StpHeightA = g.StpHeightB = g.StpHeightC = 0.8f;
  g.TopBarA = g.TopBarB = g.TopBarC = test::CountRow(3, 4);
  g.BottomBarA = g.BottomBarB = g.BottomBarC = test::CountRow(3, 4);
  g.StpBarA = g.StpBarB = g.StpBarC = test::CountRow(1, 200);
  files.GirderLists[1] = {g};
  TNunoLstRec nuno{};
  nuno.StripFootingName = "なし";
  files.NunoLists[1] = {nuno};
  files.SaveMemberLists(kListGirder);
  Open(kListGirder);
  ShowEntry(0);
  ui::TPaintBox* boxes[] = {&form->pbPic1, &form->pbPic2, &form->pbPic3};
  // The pointer down to the foot of each picture, the window scrolled as
  // far as it takes.
  for (ui::TPaintBox* box : boxes) driver.MouseMove(*box, box->Width() / 2, box->Height() - 2);
  std::vector<std::vector<gfx::TColor>> scrolled;
  for (ui::TPaintBox* box : boxes) {
    const ui::TRect r = box->VisibleRect();
    ASSERT_EQ(r.Bottom, box->Height()) << box->Name;
    std::vector<gfx::TColor>& shown = scrolled.emplace_back();
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) shown.push_back(box->ShownPixel(x, y));
  }
  form->RedrawPictures(true);
  driver.ProcessEvents();
  for (std::size_t k = 0; k < std::size(boxes); ++k) {
    ui::TPaintBox& box = *boxes[k];
    const ui::TRect r = box.VisibleRect();
    const gfx::TColor ground = gfx::ColorToRGB(box.Color());
    std::size_t i = 0, differ = 0, drawn = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x, ++i) {
        const gfx::TColor now = box.ShownPixel(x, y);
        differ += i >= scrolled[k].size() || scrolled[k][i] != now;
        drawn += now != ground;
      }
    EXPECT_EQ(differ, 0u) << box.Name;
    EXPECT_GT(drawn, 0u) << box.Name;
  }
  Screenshot("list_pictures_girder_scrolled.png");
}

}  // namespace
}  // namespace vorn
