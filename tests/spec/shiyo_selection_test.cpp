/*
 * Checks the lookups that turn typed text, or a part and a floor, into an index into the
 * specification tables. The first two tests fill a TShiyoData through its accessors and search it
 * by name. The last one writes raw bytes into a zeroed TShiyoTypeRec, so the record's layout is
 * checked along with the lookup.
 */
#include "spec/shiyo_selection.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using namespace vorn;

namespace {

TEST(ShiyoSelection, SubPageIsTheLongestDesignatedNameTheMemberNameBeginsWith) {
  auto data = std::make_unique<TShiyoData>();
  data->DesignatedName(kShiyoPageF, 2, 3) = "F1";
  data->DesignatedName(kShiyoPageF, 2, 7) = "F12";
  data->DesignatedName(kShiyoPageF, 2, 8) = " G5 ";     // compared trimmed
  data->DesignatedName(kShiyoPageC, 2, 4) = "F123";  // another page
  struct Case {
    const char* member;
    int subPage;
  } cases[] = {{"F123", 7}, {"F13", 3}, {"F1", 3}, {"G1", 0}, {"f123", 0}, {" F12 ", 7}, {"G51", 8}, {"", 0}};
  // F123 begins with both F1 and F12, and the longer name wins, giving 7; F13 begins with F1
  // alone, giving 3. Case counts, and no match gives 0.
  for (const Case& c : cases) EXPECT_EQ(FindSubPage(*data, kShiyoPageF, 2, c.member), c.subPage) << c.member;
  EXPECT_EQ(FindSubPage(*data, kShiyoPageF, 1, "F123"), 0);  // another specification
}

TEST(ShiyoSelection, GradeColumnByGradeName) {
  auto data = std::make_unique<TShiyoData>();
  data->Cell(0, 1, 2).G.GradeName = "SD295";  // column 0's name is not used
  data->Cell(3, 1, 2).G.GradeName = "SD345";
  data->Cell(5, 1, 2).G.GradeName = "SD390";
  // Same cell as SD390 but on page F, so each page must find its own name.
  data->Cell(5, 1, 2).F.GradeName = "SD490";
  EXPECT_EQ(FindGradeColumn(*data, kShiyoPageG, 1, 2, "SD345 "), 3);
  EXPECT_EQ(FindGradeColumn(*data, kShiyoPageG, 1, 2, "SD390"), 5);
  EXPECT_EQ(FindGradeColumn(*data, kShiyoPageG, 1, 2, ""), 0);
  EXPECT_EQ(FindGradeColumn(*data, kShiyoPageG, 1, 2, "  "), 0);
  EXPECT_EQ(FindGradeColumn(*data, kShiyoPageG, 1, 2, "SD295"), kNoGradeColumn);
  EXPECT_EQ(FindGradeColumn(*data, kShiyoPageG, 1, 2, "SD490"), kNoGradeColumn);
  EXPECT_EQ(FindGradeColumn(*data, kShiyoPageF, 1, 2, "SD490"), 5);
}

TEST(ShiyoSelection, SpecNoOfPartAndFloorIsReadAtItsDocumentedOffset) {
  TShiyoTypeRec types{};
  const std::int32_t three = 3;
  // Part 5 (梁), floor 7: 4308 + 400 * 4 + 4 * 6.
  std::memcpy(reinterpret_cast<char*>(&types) + 4308 + 400 * 4 + 24, &three, 4);
  // Floors are four bytes each and parts 400 bytes apart, so the 3 lies at byte 5932.
  EXPECT_EQ(SpecNoOf(types, kShiyoPartGirder, 7), 3);
  EXPECT_EQ(SpecNoOf(types, kShiyoPartGirder, 6), 0);
}

}  // namespace
