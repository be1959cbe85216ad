// Copy and erase of entry ranges, the duplicate-name test and the floor
// steps of the member overview, on the lists in memory.

#include <gtest/gtest.h>

#include <cstring>

#include "lists/list_counts.h"
#include "lists/list_test_support.h"
#include "lists/print/member_ranges.h"

namespace vorn::test {
namespace {

// Names each entry after its own index, F0 to F(n-1), so a name found later in a list tells which
// entry was taken.
std::vector<TFootingLstRec> Footings(int n) {
  std::vector<TFootingLstRec> out;
  for (int i = 0; i < n; ++i) out.push_back(Named<TFootingLstRec>(("F" + std::to_string(i)).c_str()));
  return out;
}

std::vector<std::string> Names(const std::vector<TFootingLstRec>& list) {
  std::vector<std::string> out;
  for (const auto& f : list) out.push_back(f.Name.str());
  return out;
}

// Cells count from 1 and fill a column before the next begins: entry 44 gives 44 / 20 + 1 = 3 and
// 44 % 20 + 1 = 5. Entry 600 gives column 31, so the column is not capped at 30.
TEST(MemberRangesTest, GridCellsOfEntries) {
  // Twenty entries a column: i div 20 + 1, i mod 20 + 1.
  struct Case { std::int32_t i, col, row; } cases[] = {
      {0, 1, 1}, {19, 1, 20}, {20, 2, 1}, {44, 3, 5}, {599, 30, 20}, {600, 31, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(OverviewCol(c.i), c.col) << c.i;
    EXPECT_EQ(OverviewRow(c.i), c.row) << c.i;
  }
  // Columns 1..2, rows 3..4: every bound inclusive.
  const TEntryRange r{1, 3, 2, 4};
  // The range is a rectangle of cells, not a run of indices. Entry 22 is column 2, row 3 and lies
  // inside; entry 21 is row 2 of the same column, and entries 42 and 43 have fitting rows but sit
  // in column 3.
  struct In { std::int32_t i; bool in; } ins[] = {
      {1, false}, {2, true}, {3, true}, {4, false}, {21, false}, {22, true}, {23, true}, {24, false},
      {42, false}, {43, false}};
  for (const auto& c : ins) EXPECT_EQ(InRange(r, c.i), c.in) << c.i;
  EXPECT_FALSE(InRange(TEntryRange{}, 0));  // no range taken yet
}

TEST(MemberRangesTest, CopyAppendsTheRangeInIndexOrder) {
  TMemberLists m;
  m.FootingList = Footings(45);
  // Source and target are the same list here, so it grows by its own entries: 2, 3, 22 and 23 land
  // at 45 to 48, and the size becomes 45 + 4 = 49.
  EXPECT_EQ(CopyEntryRange(m, kListFooting, 0, 0, {1, 3, 2, 4}), 4);
  ASSERT_EQ(m.FootingList.size(), 49u);
  const std::vector<std::string> names = Names(m.FootingList);
  const std::vector<std::string> tail(names.begin() + 45, names.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"F2", "F3", "F22", "F23"}));
  // Copies keep their names, so F2 now stands at both 2 and 45.
  EXPECT_TRUE(HasDuplicateNames(m, kListFooting, 0));
  // No range: nothing copied.
  EXPECT_EQ(CopyEntryRange(m, kListFooting, 0, 0, {}), 0);
  EXPECT_EQ(m.FootingList.size(), 49u);
}

TEST(MemberRangesTest, ColumnsCarryTheirHoopSheetsAndAdditionalBarsToAnotherFloor) {
  TMemberLists m;
  for (int i = 0; i < 3; ++i) {
    // Each entry gets its own numbers in all three lists (10 + i, 10 + i, 20 + i), so a companion
    // copied from the wrong index shows up.
    m.ColumnLists[3].push_back(Noise<TColumnLstRec>(("C" + std::to_string(i)).c_str(), 10 + i));
    THoopLstRec h{};
    h.Lines[0].Dia = 10 + i;
    m.ColumnHoopLists[3].push_back(h);
    TColumnAddLstRec a{};
    a.MainBarC.Dia1 = 20 + i;
    m.ColumnAddLists[3].push_back(a);
  }
  m.ColumnLists[5] = {Named<TColumnLstRec>("C9")};
  m.ColumnHoopLists[5] = {THoopLstRec{}};
  m.ColumnAddLists[5] = {TColumnAddLstRec{}};
  // Kept from before the copy, as the reference for the copied records and for the source floor,
  // which must stay as it was.
  const auto before = m.ColumnLists[3];
  EXPECT_EQ(CopyEntryRange(m, kListColumn, 3, 5, {1, 2, 1, 3}), 2);  // entries 1 and 2
  // Floor 5 already holds C9 at index 0, so the copies of entries 1 and 2 arrive at 1 and 2. The
  // three lists must stay equally long, because a column finds its companions by index.
  ASSERT_EQ(m.ColumnLists[5].size(), 3u);
  ASSERT_EQ(m.ColumnHoopLists[5].size(), 3u);
  ASSERT_EQ(m.ColumnAddLists[5].size(), 3u);
  // Compares whole records byte for byte, not just the names.
  EXPECT_EQ(std::memcmp(&m.ColumnLists[5][1], &before[1], sizeof(TColumnLstRec)), 0);
  EXPECT_EQ(m.ColumnHoopLists[5][2].Lines[0].Dia, 12);
  EXPECT_EQ(m.ColumnAddLists[5][1].MainBarC.Dia1, 21);
  ASSERT_EQ(m.ColumnLists[3].size(), 3u);
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_EQ(std::memcmp(&m.ColumnLists[3][i], &before[i], sizeof(TColumnLstRec)), 0);
  // A floor outside the lists copies nothing.
  EXPECT_EQ(CopyEntryRange(m, kListColumn, 0, 5, {1, 1, 1, 20}), 0);
  // The line before has its source floor out of range; here it is the target floor, one past the
  // last.
  EXPECT_EQ(CopyEntryRange(m, kListColumn, 3, kMaxListFloors + 1, {1, 1, 1, 20}), 0);
  EXPECT_EQ(m.ColumnLists[5].size(), 3u);
}

TEST(MemberRangesTest, EraseRemovesEntriesWithTheirCompanions) {
  TMemberLists m;
  for (int i = 0; i < 5; ++i) {
    m.GirderLists[2].push_back(Named<TGirderLstRec>(("G" + std::to_string(i)).c_str()));
    m.NunoLists[2].push_back(Nuno(("F" + std::to_string(i)).c_str()));
  }
  // Column 1, rows 2 to 3 are entries 1 and 2.
  EXPECT_EQ(EraseEntryRange(m, kListGirder, 2, {1, 2, 1, 3}), 2);
  ASSERT_EQ(m.GirderLists[2].size(), 3u);
  ASSERT_EQ(m.NunoLists[2].size(), 3u);
  // G and F numbers must still match after the erase. Removing forwards by the old indices would
  // fail here: once G1 is gone, index 2 is G3 and no longer G2.
  const char* kept[3][2] = {{"G0", "F0"}, {"G3", "F3"}, {"G4", "F4"}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(m.GirderLists[2][i].Name.str(), kept[i][0]);
    EXPECT_EQ(m.NunoLists[2][i].StripFootingName.str(), kept[i][1]);
  }
  // Slabs with their void companions; cells past the end are skipped.
  m.SlabList = {Named<TSlabLstRec>("S1"), Named<TSlabLstRec>("S2")};
  TVoidSlabLstRec v1{}, v2{};
  v2.Flag0 = 7;
  m.SlabVoidList = {v1, v2};
  // The range spans 40 cells but the list has two entries; the result counts entries removed, not
  // cells.
  EXPECT_EQ(EraseEntryRange(m, kListSlab, 0, {1, 1, 2, 20}), 2);
  EXPECT_TRUE(m.SlabList.empty());
  EXPECT_TRUE(m.SlabVoidList.empty());
  // This kind yields 0 even for a range of 30 columns by 20 rows.
  EXPECT_EQ(EraseEntryRange(m, kListVoid, 0, {1, 1, 30, 20}), 0);
}

TEST(MemberRangesTest, DuplicateNamesAreByteEqual) {
  TMemberLists m;
  struct Case { std::vector<const char*> names; bool dup; } cases[] = {
      {{"W1", "W2"}, false}, {{"W1", "W2", "W1"}, true}, {{"w1", "W1"}, false},  // case counts
      {{"W1", "W1 "}, false},                                                    // no trimming
      {{"", ""}, true}, {{}, false}, {{"W1"}, false},
  };
  for (const auto& c : cases) {
    // The lists object is shared by all cases, so names of the previous case must go first.
    m.WallList.clear();
    for (const char* n : c.names) m.WallList.push_back(Named<TWallLstRec>(n));
    EXPECT_EQ(HasDuplicateNames(m, kListWall, 0), c.dup) << c.names.size();
  }
  // Per-floor kinds look at their floor only.
  m.PedestalLists[2] = {Named<TBColumnLstRec>("C1")};
  // C1 is on floor 2 as well, but the same name on two floors is no duplicate; only the pair
  // within floor 3 is.
  m.PedestalLists[3] = {Named<TBColumnLstRec>("C1"), Named<TBColumnLstRec>("C1")};
  EXPECT_FALSE(HasDuplicateNames(m, kListPedestal, 2));
  EXPECT_TRUE(HasDuplicateNames(m, kListPedestal, 3));
  // Floor 0 and the void kind answer false instead of failing.
  EXPECT_FALSE(HasDuplicateNames(m, kListPedestal, 0));
  EXPECT_FALSE(HasDuplicateNames(m, kListVoid, 3));
}

TEST(MemberRangesTest, FloorSteps) {
  // Six floors, one basement floor: pedestals on floors 2..3.
  struct Case { std::int32_t kind; int step; std::int32_t from, to; } cases[] = {
      {kListPedestal, +1, 3, 3},  // above the last pedestal floor: it stays
      {kListPedestal, +1, 2, 3},
      {kListPedestal, -1, 2, 3},  // wraps to the top floor 6, then down to 3
      {kListPedestal, -1, 3, 2},
      {kListPedestal, 0, 5, 3},   // a tab change on floor 5
      {kListPedestal, 0, 1, 2},
      {kListColumn, -1, 2, 6},
      {kListColumn, +1, 6, 2},    // floor 1 is no column floor
      {kListColumn, 0, 5, 5},
      {kListGirder, -1, 1, 6},
      {kListGirder, -1, 2, 1},
      {kListGirder, +1, 6, 1},
      {kListGirder, +1, 5, 6},
  };
  for (const auto& c : cases) {
    // A positive step goes up, a negative one down, and 0 only fits the floor to the kind. For
    // pedestals, fitting pulls 5 down to 3 and 1 up to 2. Columns skip floor 1 when wrapping, so
    // down from 2 leads to 6, while girders use floor 1 as well.
    const std::int32_t got = c.step > 0   ? OverviewFloorUp(c.kind, c.from, 6, 1)
                             : c.step < 0 ? OverviewFloorDown(c.kind, c.from, 6, 1)
                                          : OverviewFloor(c.kind, c.from, 1);
    EXPECT_EQ(got, c.to) << c.kind << " " << c.step << " " << c.from;
  }
}

}  // namespace
}  // namespace vorn::test
