/*
 * Pins the byte layout of the calculation records, because they are saved to disk as raw memory.
 * Records are filled with a known pattern, cleared or sent through a file, and then compared byte
 * for byte, padding included. The remaining tests check the limits of the numbered totals and of
 * the additional lines, where a number out of range must throw before anything is written to a
 * neighbouring field.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "calc/core/calc_errors.h"
#include "calc/core/calc_records.h"
#include "calc/core/current_records.h"
#include "platform/fs/record_stream.h"
#include "support/temp_folder.h"

namespace vorn {
namespace {

namespace fs = platform::fs;

std::string Bytes(const void* p, std::size_t n) { return std::string(static_cast<const char*>(p), n); }

TEST(CalcLineClear, ClearInitZeroesAllButTheNoQuantityResults) {
  // A nonzero fill makes every byte that the clear misses show up in the comparison.
  std::memset(&CurCalcLine, 0x5A, sizeof CurCalcLine);
  CalcLine_ClearInit();

  TCalcLineRec expected{};
  std::memset(&expected, 0, sizeof expected);
  // The string is stored as a length byte and its characters, so five bytes are copied and no
  // terminator. The literal is split because the hex escape would otherwise take in the following
  // 0.
  const char zero[] = "\x04" "0.00";
  for (std::size_t offset : {234u, 16874u, 33388u + 122u, 33654u + 122u, 33787u + 122u})
    std::memcpy(reinterpret_cast<char*>(&expected) + offset, zero, 5);
  // Seven results lie 11 bytes apart, from offset 34907 to 34907 + 66 = 34973.
  for (int i = 0; i < 7; ++i)
    std::memcpy(reinterpret_cast<char*>(&expected) + 34907 + 11 * i, zero, 5);
  EXPECT_EQ(Bytes(&CurCalcLine, sizeof CurCalcLine), Bytes(&expected, sizeof expected));

  // The plain clear leaves no "0.00" behind, unlike the initial one.
  CalcLine_Clear();
  EXPECT_EQ(Bytes(&CurCalcLine, sizeof CurCalcLine), std::string(sizeof CurCalcLine, '\0'));
}

// The literal lengths also pin the record sizes: a field added to either record fails here even if
// it is cleared properly.
TEST(CalcLineClear, SubAndBuzaiClearZeroEveryByte) {
  std::memset(&CurSubRec, 0x33, sizeof CurSubRec);
  std::memset(&CurBuzaiRec, 0x33, sizeof CurBuzaiRec);
  SubRec_Clear();
  BuzaiRec_Clear();
  EXPECT_EQ(Bytes(&CurSubRec, sizeof CurSubRec), std::string(402, '\0'));
  EXPECT_EQ(Bytes(&CurBuzaiRec, sizeof CurBuzaiRec), std::string(7868, '\0'));
}

TEST(CalcLineRecFile, RoundTripKeepsEveryByteIncludingPadding) {
  test::TempFolder dir;
  std::vector<TCalcLineRec> blocks(2);
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    auto* bytes = reinterpret_cast<unsigned char*>(&blocks[b]);
    // The values wrap at 256, and b makes the two blocks differ at every offset, so a shifted or
    // swapped block cannot pass. Byte 37 is 259, stored as 3 in the first block and 4 in the
    // second.
    for (std::size_t i = 0; i < sizeof(TCalcLineRec); ++i) bytes[i] = static_cast<unsigned char>(i * 7 + b);
  }
  std::string path = dir / "S-Level1Z1_1.vrn";
  fs::WriteCountedFile(path, blocks);
  auto back = fs::ReadCountedFile<TCalcLineRec>(path, 10);
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(test::ReadBytes(path).size(), 4u + 2u * 62940u);
  for (std::size_t b = 0; b < blocks.size(); ++b)
    EXPECT_EQ(Bytes(&back[b], sizeof back[b]), Bytes(&blocks[b], sizeof blocks[b]));
}

// Each checked accessor reaches exactly the documented offset of its first and
// last number, and refuses the numbers around them.
TEST(BuzaiTotals, CheckedAccessorsHitTheDocumentedOffsets) {
  struct Case {
    ShortString<20>& (*of)(TBuzaiRec&, int);
    int first, last;
    std::size_t firstOffset;
  };
  const Case cases[] = {
      {ConTotalOf, 0, 99, 12},   {KataTotalOf, 0, 99, 2112}, {BarTotalOf, 1, 100, 4422},
      {WeldTotalOf, 1, 57, 6522}, {SubBaseTotalOf, 4, 10, 7719},
  };
  TBuzaiRec rec{};
  rec.Name = "C1";
  auto base = reinterpret_cast<char*>(&rec);
  for (const Case& c : cases) {
    EXPECT_EQ(reinterpret_cast<char*>(&c.of(rec, c.first)) - base, static_cast<long>(c.firstOffset));
    // Entries are 21 bytes each, a length byte and 20 characters. Bar 100 sits at 4422 + 21 x 99 =
    // 6501 and ends at 6522, exactly where weld 1 begins.
    EXPECT_EQ(reinterpret_cast<char*>(&c.of(rec, c.last)) - base,
              static_cast<long>(c.firstOffset + 21 * (c.last - c.first)));
    EXPECT_THROW(c.of(rec, c.first - 1), TCalcCapacityError);
    EXPECT_THROW(c.of(rec, c.last + 1), TCalcCapacityError);
  }
}

// A weld table that is full gives entry 0; counting welds there must not land
// in the last bar row, which lies just before the weld totals.
TEST(BuzaiTotals, WeldEntryZeroIsRefusedNamingTheMemberAndKeepsBarRow100) {
  TBuzaiRec rec{};
  rec.Name = "C12";
  // Element 99 is bar number 100, the 21 bytes that an unchecked weld 0 would reach at 6522 - 21 =
  // 6501.
  rec.BarTotal[99] = "12.50";
  try {
    WeldTotalOf(rec, 0) = "3.00";
    FAIL() << "entry 0 accepted";
  } catch (const TCalcCapacityError& e) {
    EXPECT_EQ(std::string(e.what()), "部材 C12 の圧接径の組み合わせが上限の57種類を超えました。");
  }
  EXPECT_EQ(rec.BarTotal[99].str(), "12.50");
}

// Lines count from 0, so 109 is the 110th and last; the name is passed in for the message.
TEST(CalcLineCapacity, AdditionalLinesEndAt109) {
  EXPECT_NO_THROW(CheckAddLine(0, "G1"));
  EXPECT_NO_THROW(CheckAddLine(109, "G1"));
  EXPECT_THROW(CheckAddLine(-1, "G1"), TCalcCapacityError);
  try {
    CheckAddLine(110, "G1");
    FAIL() << "line 110 accepted";
  } catch (const TCalcCapacityError& e) {
    EXPECT_EQ(std::string(e.what()), "部材 G1 の追加行が上限の110行を超えました。");
  }
}

}  // namespace
}  // namespace vorn
