#include "calc/core/record_list.h"
#include "calc/core/packed_record_list.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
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

// Records of 1,000 bytes (15 whole pieces of 64 bytes and a short last one of
// 40) with the non-zero bytes in chosen places: the first and last byte of a
// piece, the short last piece, nothing at all, everything, and random sparse
// and dense fillings. Every record read back, through the working copy (which
// is only patched from record to record) and as a whole copy, equals the one
// added byte for byte, also after Free and refilling.
TEST(PackedRecordList, RecordsComeBackByteForByteWhateverTheirZeroPieces) {
  struct TBig {
    unsigned char Bytes[1000];
  };
  static_assert(sizeof(TBig) % 64 != 0);
  std::mt19937 random(101);
  const auto make = [&](int kind) {
    TBig b;
    std::memset(b.Bytes, 0, sizeof b.Bytes);
    switch (kind % 8) {
      case 0: break;                                            // all zero
      case 1: std::memset(b.Bytes, 0xA5, sizeof b.Bytes); break;  // nothing zero
      case 2: b.Bytes[0] = 1, b.Bytes[63] = 2, b.Bytes[64] = 3; break;  // piece edges
      case 3: b.Bytes[959] = 4, b.Bytes[960] = 5, b.Bytes[999] = 6; break;  // the short last piece
      case 4: b.Bytes[127] = 0xFF; break;
      default: {
        const int fill = kind % 8 == 5 ? 3 : kind % 8 == 6 ? 60 : 600;
        for (int k = 0; k < fill; ++k) b.Bytes[random() % sizeof b.Bytes] = static_cast<unsigned char>(1 + random() % 255);
      }
    }
    return b;
  };
  TPackedRecordList<TBig> list;
  for (int round = 0; round < 3; ++round) {
    std::vector<TBig> added;
    for (int i = 0; i < 120 + round * 7; ++i) {
      added.push_back(make(i * (round + 3)));
      list.Add(added.back());
    }
    ASSERT_EQ(list.Count(), added.size());
    std::size_t i = 0;
    list.ForEach([&](const TBig& b) {
      EXPECT_EQ(std::memcmp(b.Bytes, added[i].Bytes, sizeof b.Bytes), 0) << "round " << round << " record " << i;
      ++i;
    });
    EXPECT_EQ(i, added.size());
    for (std::size_t k = added.size(); k-- > 0;)
      EXPECT_EQ(std::memcmp(list[k].Bytes, added[k].Bytes, sizeof(TBig)), 0) << "round " << round << " record " << k;
    i = 0;
    for (const TBig& b : list) EXPECT_EQ(std::memcmp(b.Bytes, added[i++].Bytes, sizeof(TBig)), 0);
    list.Free();
    EXPECT_TRUE(list.Empty());
  }
}

}  // namespace
}  // namespace vorn
