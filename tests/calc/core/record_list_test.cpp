#include "calc/core/record_list.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace vorn {
namespace {

struct TRec {
  int Number;
  char Text[8];
};

// A list refilled after Free holds exactly the records added since, in order,
// each a copy of its own record (nothing of the records released before).
TEST(RecordList, RefilledAfterFreeHoldsOnlyTheNewCopies) {
  TRecordList<TRec> list;
  for (int i = 0; i < 5; ++i) list.Add(TRec{i, "old"});
  list.Cursor = &list[2];
  list.Free();
  EXPECT_TRUE(list.Empty());
  EXPECT_EQ(list.Cursor, nullptr);

  TRec fresh{40, "new"};
  TRec& copy = list.Add(fresh);
  fresh.Number = 41;  // the list holds a copy, not the caller's record
  for (int i = 1; i < 8; ++i) list.Add(TRec{40 + i * 10, "new"});
  ASSERT_EQ(list.Count(), 8u);
  EXPECT_EQ(&copy, &list[0]);
  int i = 0;
  for (const TRec& r : list) {
    EXPECT_EQ(r.Number, 40 + i * 10) << i;
    EXPECT_EQ(std::string(r.Text), "new") << i;
    ++i;
  }
  list.Free();
  list.Add(TRec{7, "again"});
  ASSERT_EQ(list.Count(), 1u);
  EXPECT_EQ(list[0].Number, 7);
  EXPECT_EQ(std::string(list[0].Text), "again");
}

// Records placed in blocks: across many block starts every record keeps its
// address and value while more are added; after Free the same memory is used
// again (no new address); a moved list takes the records along and leaves an
// empty list that can be filled again. Records owning memory (a text) are
// copied whole and released with the list.
TEST(RecordList, ManyRecordsKeepTheirPlaceThroughGrowthReuseAndMove) {
  struct TNamed {
    int Number;
    std::string Name;
  };
  TRecordList<TNamed> list;
  std::vector<TNamed*> first;
  for (int i = 0; i < 1500; ++i) first.push_back(&list.Add(TNamed{i, "record " + std::to_string(i)}));
  for (int i = 0; i < 1500; ++i) {
    ASSERT_EQ(first[i], &list[i]) << i;
    ASSERT_EQ(list[i].Number, i);
    ASSERT_EQ(list[i].Name, "record " + std::to_string(i));
  }
  list.Free();
  std::set<TNamed*> before(first.begin(), first.end());
  for (int i = 0; i < 1500; ++i) {
    TNamed& r = list.Add(TNamed{-i, std::string(40, 'x')});
    ASSERT_TRUE(before.count(&r)) << i;
  }
  EXPECT_EQ(list[1499].Number, -1499);

  TRecordList<TNamed> moved(std::move(list));
  EXPECT_EQ(moved.Count(), 1500u);
  EXPECT_EQ(moved[7].Name, std::string(40, 'x'));
  EXPECT_TRUE(list.Empty());  // NOLINT: a moved-from list is empty and usable
  list.Add(TNamed{3, "after"});
  ASSERT_EQ(list.Count(), 1u);
  EXPECT_EQ(list[0].Name, "after");
  list = std::move(moved);
  EXPECT_EQ(list.Count(), 1500u);
  EXPECT_EQ(list[0].Number, 0);
}

}  // namespace
}  // namespace vorn
