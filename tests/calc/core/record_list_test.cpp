#include "calc/core/record_list.h"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace vorn
