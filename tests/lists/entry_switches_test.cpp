/*
 * Tests how a new list entry gets its default switches and extras, and how those values pass
 * between the working record and the page's controls. ListKind selects which working record in
 * TMemberLists a call reads or writes, so each test sets it first, calls the function and then
 * compares the record with what RecordingListView noted. The default thicknesses come from the
 * global RangeMax.ListExtra, which the fixture fills before each test. SetCalcFlag and
 * ShowCalcFlags are called after InitNewListEntry, because they work on the record it has
 * prepared.
 */
#include "lists/entry_switches.h"

#include <gtest/gtest.h>

#include "app/program_tables.h"
#include "recording_list_view.h"

namespace vorn {
namespace {

using test::Named;
using test::RecordingListView;

class EntrySwitchesTest : public ::testing::Test {
 protected:
  // Six different values, so a default read from the wrong index shows up as a wrong number.
  // Indexes 0 to 4 are the gravel beds of the pages, and index 5 ends up in the footing's Rubble.
  void SetUp() override {
    const float extras[6] = {0.05f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f};
    std::copy(extras, extras + 6, RangeMax.ListExtra);
  }
  // RangeMax outlives the fixture, so the values are zeroed again to keep them from reaching other
  // tests in the same program.
  void TearDown() override { std::fill(RangeMax.ListExtra, RangeMax.ListExtra + 6, 0.0f); }
  TMemberLists m;
  RecordingListView view;
};

// The record keeps the sub-base as a number one higher than the combo index: the footing has
// BelowKind 1.0 and item 0, the wall 5.0 and item 4. Slab and void share item 3 and the same
// gravel bed. The gravel text is padded to ten characters on the footing, girder and wall pages,
// but not on the mat slab, slab and void pages.
TEST_F(EntrySwitchesTest, NewEntriesTakeTheirPagesSubBaseAndGravelBed) {
  struct Case {
    std::int32_t kind;
    float below;
    std::int32_t item;
    const char* gravel;  // sgrExtra (1, 2)
  };
  const Case cases[] = {
      {kListFooting, 1.0f, 0, "     0.050"}, {kListGirder, 2.0f, 1, "     0.100"}, {kListRPlate, 3.0f, 2, "0.150"},
      {kListSlab, 4.0f, 3, "0.200"},         {kListVoid, 4.0f, 3, "0.200"},        {kListWall, 5.0f, 4, "     0.250"},
  };
  for (const Case& c : cases) {
    m.ListKind = c.kind;
    // A new view for each page, so that a control set for the previous kind cannot satisfy the
    // check. The lists object stays the same, which lets the records of all pages be compared
    // after the loop.
    RecordingListView v;
    InitNewListEntry(m, v);
    EXPECT_EQ(v.itemIndex["cbBelow"], c.item) << c.kind;
    EXPECT_EQ(v.Cell("sgrExtra", 1, 2), c.gravel) << c.kind;
    EXPECT_TRUE(v.Checked("ckbCalCon") && v.Checked("ckbCalKata")) << c.kind;
  }
  EXPECT_EQ(m.FootingBuf.BelowKind, 1.0f);
  EXPECT_EQ(m.FootingBuf.GravelBed, 0.05f);
  EXPECT_EQ(m.FootingBuf.Rubble, 0.3f);
  EXPECT_EQ(m.GirderBuf.GravelBed, 0.1f);
  EXPECT_EQ(m.RPlateBuf.GravelBed, 0.15f);
  EXPECT_EQ(m.RPlateVoidBuf.Flag0, 1);  // the mat slab's formwork switch
  EXPECT_EQ(m.SlabBuf.GravelBed, 0.2f);
  EXPECT_EQ(m.VoidBuf.BelowKind, 4.0f);
  EXPECT_EQ(m.WallBuf.GravelBed, 0.25f);
  EXPECT_EQ(m.WallBuf.BelowKind, 5.0f);
}

TEST_F(EntrySwitchesTest, FootingShowsItsThreeExtras) {
  m.ListKind = kListFooting;
  InitNewListEntry(m, view);
  EXPECT_EQ(view.Cell("sgrExtra", 1, 1), "     1.000");
  // This is ListExtra[5], the value also kept in Rubble; the gravel bed from ListExtra[0] stands
  // in the cell before it.
  EXPECT_EQ(view.Cell("sgrExtra", 1, 3), "     0.300");
  EXPECT_EQ(m.FootingBuf.CalcSoil, 1);
  EXPECT_TRUE(view.Checked("ckbCalDo"));
}

// The name decides whether a girder gets earthwork, so it has to be in GirderBuf before
// InitNewListEntry runs: G1 starts with the switch off and cannot turn it on, FG1 starts with it
// on and may turn it off.
TEST_F(EntrySwitchesTest, EarthworkOnlyForFoundationGirdersAndNeverOnColumns) {
  m.ListKind = kListGirder;
  m.GirderBuf.Name = "G1";
  InitNewListEntry(m, view);
  EXPECT_EQ(m.GirderBuf.CalcSoil, 0);
  EXPECT_FALSE(view.Checked("ckbCalDo"));
  SetCalcFlag(m, view, 3, 1);  // ticking 土 on G1 is undone
  EXPECT_EQ(m.GirderBuf.CalcSoil, 0);
  EXPECT_FALSE(view.Checked("ckbCalDo"));

  m.GirderBuf.Name = "FG1";
  InitNewListEntry(m, view);
  EXPECT_EQ(m.GirderBuf.CalcSoil, 1);
  SetCalcFlag(m, view, 3, 0);
  EXPECT_EQ(m.GirderBuf.CalcSoil, 0);

  for (std::int32_t kind : {kListColumn, kListPedestal}) {
    m.ListKind = kind;
    RecordingListView v;
    InitNewListEntry(m, v);
    EXPECT_EQ(v.itemIndex.count("cbBelow"), 0u);  // no sub-base on columns
    // Ticked by hand first, so the unticked box afterwards proves that SetCalcFlag takes the tick
    // back.
    view.checked["ckbCalDo"] = true;
    SetCalcFlag(m, view, 3, 1);
    EXPECT_FALSE(view.Checked("ckbCalDo"));
  }
  EXPECT_EQ(m.ColumnBuf.CalcConcrete, 1);
  // The loop ended on the pedestal page, so this call writes to PedestalBuf; the column record
  // keeps what its own pass gave it.
  SetCalcFlag(m, view, 2, 0);
  EXPECT_EQ(m.PedestalBuf.CalcForm, 0);
}

TEST_F(EntrySwitchesTest, MatSlabFormworkSwitchIsTheCompanionsFirstByte) {
  m.ListKind = kListRPlate;
  // Both start at 1 so that the zeros below can only come from InitNewListEntry.
  m.RPlateBuf.Mochi = 1;
  m.RPlateBuf.BendLongRev = 1;
  InitNewListEntry(m, view);
  EXPECT_EQ(m.RPlateBuf.Mochi, 0);
  EXPECT_EQ(m.RPlateBuf.BendLongRev, 0);
  // On this page switch 2 is read back from RPlateVoidBuf.Flag0. ckbCalKata therefore loses its
  // tick, while ckbCalDo keeps the one it got from InitNewListEntry.
  SetCalcFlag(m, view, 2, 0);
  EXPECT_EQ(m.RPlateVoidBuf.Flag0, 0);
  EXPECT_EQ(m.RPlateBuf.CalcForm, 0);
  ShowCalcFlags(m, view);
  EXPECT_FALSE(view.Checked("ckbCalKata"));
  EXPECT_TRUE(view.Checked("ckbCalDo"));
}

// Entry 0 takes the built-in letters and captions. A later entry copies them from VoidList[0],
// empty ones included, so edRange2 becomes blank instead of falling back to a default.
TEST_F(EntrySwitchesTest, SecondVoidCopiesTheFirstsLettersAndCaptions) {
  m.ListKind = kListVoid;
  m.EntryIndex = 0;
  InitNewListEntry(m, view);
  EXPECT_EQ(view.texts["edRange1"], "D");
  EXPECT_EQ(view.texts["edRange4"], "A");
  EXPECT_EQ(view.texts["Panel194"], "AD(端１)");
  EXPECT_EQ(view.texts["Panel76"], "BC");
  EXPECT_EQ(view.texts["Panel95"], "CD(端２)");
  EXPECT_EQ(view.texts["edVdD"], "S/4");
  EXPECT_EQ(m.VoidBuf.EndBottomD, "S/4");

  TVoidLstRec first = Named<TVoidLstRec>("V1");
  first.RangeLetters[0] = "A";
  first.Groups[1].GroupCaption = "XY";
  m.VoidList = {first};
  m.EntryIndex = 1;
  // Emptied so that the letter A can only come from the first entry. EndTopA is then filled to
  // show that the end texts are not copied but stay those of the record.
  m.VoidBuf = TVoidLstRec{};
  m.VoidBuf.EndTopA = "L/5";
  RecordingListView second;
  InitNewListEntry(m, second);
  EXPECT_EQ(m.VoidBuf.RangeLetters[0], "A");
  EXPECT_EQ(second.texts["edRange1"], "A");
  EXPECT_EQ(second.texts["edRange2"], "");  // the first entry's own letter, empty
  EXPECT_EQ(second.texts["Panel76"], "XY");
  // The end mark is added even to an empty caption, so the mark stands alone here.
  EXPECT_EQ(second.texts["Panel175"], "(端１)");
  EXPECT_EQ(second.texts["edVaU"], "L/5");  // the record's own end texts
}

TEST_F(EntrySwitchesTest, KindsAndSlabBoxesGoBetweenRecordAndControls) {
  m.ListKind = kListWall;
  view.itemIndex["cbKatawaku"] = 4;
  view.itemIndex["cbConcrete"] = 2;
  StoreFormKind(m, view);
  StoreConcreteKind(m, view);
  EXPECT_EQ(m.WallBuf.FormKind, 4);
  EXPECT_EQ(m.WallBuf.ConcreteKind, 2);
  // Only the form kind changes in the record, so the concrete kind must still show the 2 stored
  // before.
  m.WallBuf.FormKind = 7;
  ShowFormKind(m, view);
  ShowConcreteKind(m, view);
  EXPECT_EQ(view.itemIndex["cbKatawaku"], 7);
  EXPECT_EQ(view.itemIndex["cbConcrete"], 2);

  m.ListKind = kListSlab;
  m.SlabBuf.BendShortRev = 1;
  m.SlabBuf.Mochi = 1;
  ShowBendFlags(m, view);
  ShowMochiFlag(m, view);
  EXPECT_TRUE(view.Checked("chkBendS2"));
  EXPECT_FALSE(view.Checked("chkBendS1"));
  EXPECT_TRUE(view.Checked("chkMochiS"));
  m.ListKind = kListRPlate;
  m.RPlateBuf.BendLong = 1;
  ShowBendFlags(m, view);
  EXPECT_TRUE(view.Checked("chkBendL1R"));
  ShowMochiFlag(m, view);
  // The count proves that the box was really written as unticked and not merely left alone.
  EXPECT_EQ(view.checked.count("chkMochiR"), 1u);
  EXPECT_FALSE(view.Checked("chkMochiR"));
}

}  // namespace
}  // namespace vorn
