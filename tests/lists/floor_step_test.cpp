#include "lists/floor_step.h"

#include <gtest/gtest.h>

#include "recording_list_view.h"

namespace vorn {
namespace {

using test::Named;
using test::RecordingListView;

TEST(ListFloorUp, WrapsAtTheTopByPageKind) {
  struct Case {
    std::int32_t kind, basements, from, to;
  };
  const Case cases[] = {
      {kListColumn, 1, 6, 2},    // top floor: columns start on floor 2
      {kListGirder, 1, 6, 1},    // girders on the foundation floor
      {kListGirder, 1, 3, 4},
      {kListPedestal, 2, 4, 2},  // pedestals end at the first floor above ground
      {kListPedestal, 2, 3, 4},
  };
  for (const Case& c : cases) {
    TMemberLists m;
    RecordingListView view(&m);
    m.FloorCount = 6;
    m.BasementCount = c.basements;
    m.ListKind = c.kind;
    m.CurFloor = c.from;
    m.PedestalLists[c.to] = {Named<TBColumnLstRec>("C1"), Named<TBColumnLstRec>("C2")};
    m.GirderLists[c.to] = {Named<TGirderLstRec>("G1")};
    m.ColumnLists[c.to] = {Named<TColumnLstRec>("C1")};
    ListFloorUp(m, view);
    EXPECT_EQ(m.CurFloor, c.to) << c.kind << " from " << c.from;
    EXPECT_EQ(view.itemIndex["cbLstFloor"], 6 - c.to);
    EXPECT_EQ(view.itemIndex["cbCopyFl"], 6 - c.to);
    // One girder or column: the new-entry position 1; two pedestals: the last, 1.
    EXPECT_EQ(m.EntryIndex, 1) << c.kind;
    EXPECT_EQ(view.shown, 1);
    EXPECT_TRUE(view.lastShowName);
  }
}

TEST(ListFloorUp, StoresARegisteredEntryAndDropsANewOne) {
  TMemberLists m;
  RecordingListView view(&m);
  m.FloorCount = 4;
  m.ListKind = kListGirder;
  m.CurFloor = 2;
  m.GirderLists[2] = {Named<TGirderLstRec>("G1")};
  m.NunoLists[2].resize(1);
  m.EntryIndex = 0;
  m.GirderBuf = Named<TGirderLstRec>("G1");
  m.GirderBuf.WidthA = 0.4f;
  ListFloorUp(m, view);
  EXPECT_EQ(m.GirderLists[2][0].WidthA, 0.4f);

  m.EntryIndex = 0;  // floor 3 is empty: this is a new entry being typed
  m.GirderBuf = Named<TGirderLstRec>("G9");
  ListFloorUp(m, view);
  EXPECT_TRUE(m.GirderLists[3].empty());
  EXPECT_TRUE(view.messages.empty());
}

TEST(ListFloorUp, PedestalFloorWithoutColumnsSaysSo) {
  TMemberLists m;
  RecordingListView view(&m);
  m.FloorCount = 5;
  m.BasementCount = 1;
  m.ListKind = kListPedestal;
  m.CurFloor = 2;
  ListFloorUp(m, view);
  EXPECT_EQ(m.CurFloor, 3);
  EXPECT_EQ(m.EntryIndex, 0);
  EXPECT_EQ(view.messages, std::vector<std::string>{"柱の入力がありません。柱の入力が終了後、基礎柱入力ができます。"});
}

}  // namespace
}  // namespace vorn
