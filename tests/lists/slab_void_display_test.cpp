/*
 * Runs ShowListEntry and VoidBarName over in-memory member tables, with no window, and checks the
 * captions, cells, row heights and panel states that a recording view receives. Each test fills a
 * list and its parallel void list, selects an entry through Show, then reads the view and the
 * table's edit buffers. The view keeps what earlier calls wrote, so the order of the Show calls
 * inside a test matters.
 */
#include <gtest/gtest.h>

#include "app/program_tables.h"
#include "lists/list_entry_display.h"
#include "lists/void_entry_display.h"
#include "list_test_support.h"
#include "recording_list_view.h"

namespace vorn {
namespace {

using test::Named;

class SlabDisplayTest : public ::testing::Test {
 protected:
  // BarNames lives outside the fixture, so every name is cleared before three are set. Bar numbers
  // in the records index it: 2 reads D13.
  void SetUp() override {
    for (auto& n : BarNames) n.clear();
    BarNames[1] = "D10";
    BarNames[2] = "D13";
    BarNames[3] = "D16";
  }
  // ShowListEntry takes its selection from the tables, so kind and index must be stored before the
  // call.
  void Show(std::int32_t kind, std::int32_t index, bool showName) {
    m.ListKind = kind;
    m.EntryIndex = index;
    ShowListEntry(m, view, showName);
  }
  TMemberLists m;
  test::RecordingListView view{&m};
};

TEST_F(SlabDisplayTest, VoidRowsFollowTheNameOnlyWhenItIsShown) {
  TSlabLstRec plain = Named<TSlabLstRec>("S1");
  TSlabLstRec hollow = Named<TSlabLstRec>("VS1");
  TVoidSlabLstRec hollowV{};
  // The flag alone is not enough: the same entry still reads as a plain slab below while its name
  // is not shown.
  hollowV.Flag0 = 1;
  m.SlabList = {plain, hollow};
  m.SlabVoidList = {{}, hollowV};
  Show(kListSlab, 0, true);
  EXPECT_EQ(view.texts["edSection"], "スラブ");
  // The inner parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ((view.rowHeights[{"sgrIron", 2}]), 0);
  EXPECT_EQ((view.rowHeights[{"sgrSizeE", 9}]), 0);
  EXPECT_EQ(view.rowHeights.count({"sgrIron", 5}), 0u);  // the short tie row stays
  Show(kListSlab, 1, false);
  EXPECT_EQ(view.texts["edSection"], "スラブ");
  EXPECT_EQ((view.rowHeights[{"sgrIron", 2}]), 0);
  Show(kListSlab, 1, true);
  EXPECT_EQ(view.texts["edSection"], "ボイドスラブ");
  EXPECT_EQ((view.rowHeights[{"sgrIron", 10}]), -1);

  TVoidSlabLstRec matV{};
  matV.Flag1 = 1;  // the mat slab's void flag is its second byte
  m.RPlateList = {Named<TSlabLstRec>("VFS1")};
  m.RPlateVoidList = {matV};
  Show(kListRPlate, 0, true);
  EXPECT_EQ(view.texts["edSection"], "ボイド耐圧版");
}

TEST_F(SlabDisplayTest, BarGridWithItsVoidCountCells) {
  TSlabLstRec s = Named<TSlabLstRec>("S1");
  s.Thickness = 0.15f;
  // The fifth value picks the mark of the third: 1 gives a pitch, @200, while 0 in LongShoulder
  // gives a count, 本3. The seventh is the number of diameters.
  s.ShortTop1 = {2, 3, 200, 0, 1, {}, 2, 0};  // D13.D16 @200
  s.ShortBottom2 = {1, 0, 250, 0, 1, {}, 1, 0};
  s.LongShoulder = {2, 0, 3, 0, 0, {}, 1, 0};
  TVoidSlabLstRec v{};
  v.ShortTop4 = {3, 0, 300, 0, 1, {}, 1, 0};
  v.VoidCounts1[0] = {2, 1};  // under ShortTop1, two diameters
  v.VoidCounts1[3] = {5, 0};  // under ShortTop4
  v.VoidCounts1[4] = {7, 0};  // under ShortBottom1, which has no diameter
  v.LongTie3 = {1, 0, 400, 0, 1, {}, 1, 0};
  v.EndTopA = "S/4";
  v.EndBottomB = "L/5";
  m.SlabList = {s};
  m.SlabVoidList = {v};
  Show(kListSlab, 0, true);
  // Thickness is padded to ten characters; the opening sizes in the next test are not padded.
  EXPECT_EQ(view.Cell("sgrSize", 1, 1), "     0.150");
  EXPECT_EQ(view.Cell("sgrIron", 1, 1), "D13.D16");
  EXPECT_EQ(view.Cell("sgrIron", 2, 1), "@200");
  EXPECT_EQ(view.Cell("sgrIron", 7, 1), "D16");
  EXPECT_EQ(view.Cell("sgrIron", 3, 3), "D10");
  EXPECT_EQ(view.Cell("sgrIron", 6, 10), "@400");
  EXPECT_EQ(view.Cell("sgrIron", 1, 12), "D13");
  EXPECT_EQ(view.Cell("sgrIron", 2, 12), "本3");
  EXPECT_EQ(view.Cell("sgrIron", 1, 2), "本2.1");
  EXPECT_EQ(view.Cell("sgrIron", 7, 2), "本5");
  // The stored 7 must not appear, because the bar above this cell has no diameter; only the mark
  // is left.
  EXPECT_EQ(view.Cell("sgrIron", 1, 4), "本");
  EXPECT_EQ(view.Cell("sgrIron", 2, 2), "*****");
  EXPECT_EQ(view.Cell("sgrIron", 8, 9), "*****");
  EXPECT_EQ(view.texts["edXU"], "S/4");
  EXPECT_EQ(view.texts["edYD"], "L/5");
}

TEST_F(SlabDisplayTest, OpeningsSubBaseAndExtras) {
  TSlabLstRec r = Named<TSlabLstRec>("FS1");
  // Kind 0 means not chosen yet. Showing the entry puts 3 in the buffer for a mat slab and 4 for a
  // slab, while a set kind such as 12 stays. The combo index is the kind less one, so 3 selects
  // item 2.
  r.BelowKind = 0.0f;  // a new mat slab
  r.GravelBed = 0.1f;
  TVoidSlabLstRec v{};
  v.OpenX[0] = 0.0f;
  v.OpenY[0] = 2.0f;  // no X: no opening
  v.OpenX[2] = 1.2f;
  v.OpenY[2] = 0.8f;
  v.OpenPos[2] = "B";
  // Deductions are shown as flags: 5 comes out as 1.
  v.OpenDeductConcrete[2] = 5;
  v.OpenDeductForm[2] = 0;
  v.OpenDeductRebar[2] = 1;
  m.RPlateList = {r, Named<TSlabLstRec>("FS2")};
  m.RPlateVoidList = {v, {}};
  m.RPlateList[1].BelowKind = 12.0f;
  // A value left in the grid proves that showing an entry clears the cells of an opening that is
  // not there.
  view.cells[{"sgrRPlateOpen", 1, 1}] = "stale";
  Show(kListRPlate, 0, true);
  EXPECT_EQ(m.RPlateBuf.BelowKind, 3.0f);
  EXPECT_EQ(view.itemIndex["cbBelow"], 2);
  EXPECT_EQ(view.Cell("sgrExtra", 1, 1), "3.000");
  EXPECT_EQ(view.Cell("sgrExtra", 1, 2), "0.100");
  EXPECT_EQ(view.Cell("sgrRPlateOpen", 1, 1), "");
  EXPECT_EQ(view.Cell("sgrRPlateOpen", 2, 1), "");
  EXPECT_EQ(view.Cell("sgrRPlateOpen", 1, 3), "1.200");
  EXPECT_EQ(view.Cell("sgrRPlateOpen", 3, 3), "B");
  EXPECT_EQ(view.Cell("sgrRPlateOpen", 4, 3), "1");
  EXPECT_EQ(view.Cell("sgrRPlateOpen", 5, 3), "0");
  EXPECT_TRUE(view.panelOpen["pnRPlateOpen"]);
  Show(kListRPlate, 1, true);
  EXPECT_FALSE(view.panelOpen["pnRPlateOpen"]);
  EXPECT_EQ(view.Cell("sgrExtra", 1, 1), "12.000");
  // SlabList is empty, so index 0 is the blank entry past the end, and it gets its default kind
  // too.
  Show(kListSlab, 0, true);  // a new slab
  EXPECT_EQ(m.SlabBuf.BelowKind, 4.0f);
  EXPECT_EQ(view.Cell("sgrExtra", 1, 1), "4.000");
}

TEST_F(SlabDisplayTest, VoidPage) {
  // Slots after the first add a dot and their name when set: {1, 0, 3, 0} gives D10.D16, and {0,
  // 2, 0, 0} gives .D13. The number 101 turns the whole name into a bare D, though its first slot
  // is valid.
  int dias[][4] = {{0, 0, 0, 0}, {1, 0, 3, 0}, {0, 2, 0, 0}, {1, 101, 0, 0}};
  const char* names[] = {"D", "D10.D16", ".D13", "D"};
  for (int i = 0; i < 4; ++i) {
    std::int32_t d[4] = {dias[i][0], dias[i][1], dias[i][2], dias[i][3]};
    EXPECT_EQ(VoidBarName(d), names[i]) << i;
  }
  TVoidLstRec v = Named<TVoidLstRec>("VS1");
  v.Thickness = 0.35f;
  v.InputPitch = 900;
  v.RangeLetters[8] = "C";
  v.Groups[0].GroupCaption = "A,D";
  v.Groups[0].VoidCount = 2;
  v.Groups[0].VoidWidth = 0.25f;
  v.Groups[0].BarLines[0] = {{}, {1, 0, 0, 0}, {3, 0, 2, 0}, 900, 0, 0};
  // No diameter, a count only in the second slot and no pitch give D, .4 and a lone @.
  v.Groups[0].BarLines[1] = {{}, {0, 0, 0, 0}, {0, 4, 0, 0}, 0, 0, 0};
  v.Groups[5].BarLines[0].Counts[0] = 0;
  m.VoidList = {v};
  view.texts["edKei13"] = "kept";
  Show(kListVoid, 0, false);
  EXPECT_EQ(view.texts["cbLstName"], "VS1");  // written with ShowName false
  EXPECT_EQ(view.texts["edSection"], "ボイドスラブ");
  EXPECT_EQ(view.texts["edAtsuV"], "0.350");
  EXPECT_EQ(view.texts["edVoidInputPitch"], "900");
  EXPECT_EQ(view.texts["edRange9"], "C");
  EXPECT_EQ(view.texts["Panel194"], "A,D");
  EXPECT_EQ(view.texts["edVnum1"], "2");
  EXPECT_EQ(view.texts["edVHaba1"], "0.250");
  EXPECT_EQ(view.texts["edKei11"], "D10");
  EXPECT_EQ(view.texts["edHon11"], "3.2");
  EXPECT_EQ(view.texts["edPitch11"], "@900");
  EXPECT_EQ(view.texts["edKei12"], "D");
  EXPECT_EQ(view.texts["edHon12"], ".4");
  EXPECT_EQ(view.texts["edPitch12"], "@");
  EXPECT_EQ(view.texts["edHon61"], "");
  EXPECT_EQ(view.texts["edKei13"], "kept");  // bar line 3 is not shown here
  EXPECT_EQ(view.widths["Panel126"], 0);
  EXPECT_EQ(m.VoidBuf.BelowKind, 4.0f);
  EXPECT_EQ(view.Cell("sgrExtra", 1, 1), "4.000");
}

}  // namespace
}  // namespace vorn
